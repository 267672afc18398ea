// The test class of the VORK kits: the frame on VorkRig with a kit's table,
// and the tests that run alike in every kit on the shared configuration
// dialogs (the setup with its result lines, the configuration view, the
// offline editor), each kit's messages and setup table in its VorkKitTable.
// The module test and the manual reading are each kit's own.
#pragma once

#include "testers/frame/frametext.h"
#include "testers/frame/testframe.h"
#include "testers/vork/builder/command_text.h"
#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vorkrig/vorkrig.h"

// Dialog results of the kits' dialogs.
enum
{
    VORK_DIALOG_OK = 1,
    VORK_DIALOG_CANCEL = 2,
    VORK_DIALOG_FAILED = 7,
};

// The kits' message identifiers that run alike from a base M in each kit's
// block, P the kit's prefix (VORK02 names VORK02_MSG_SETUP_TITLE and so on).
//
// The setup's title (its "%s" the module), its configuration line and the
// lines of its three endings.
#define VORK_SETUP_MESSAGE_IDS(P, M)                                                       \
    P##_MSG_SETUP_TITLE = (M), P##_MSG_SETUP_LINE = (M) + 1, P##_MSG_SETUP_DONE = (M) + 2, \
    P##_MSG_SETUP_BREAK = (M) + 3, P##_MSG_SETUP_ERROR = (M) + 4
// The module test's title and its two endings (the kits with counter modes).
#define VORK_TEST_MESSAGE_IDS(P, M) \
    P##_MSG_TEST_TITLE = (M), P##_MSG_TEST_PASSED = (M) + 1, P##_MSG_TEST_FAILED = (M) + 2
// The builder's refusals of the kits with counter modes: a high and a low
// width per counting block (BLOCKS of them), then the watchdog time and the
// pause.
#define VORK_COUNTER_MESSAGE_IDS(P, M, BLOCKS)                                    \
    P##_MSG_WIDTH_FIRST = (M), P##_MSG_BAD_WATCHDOG_COMMAND = (M) + 2 * (BLOCKS), \
    P##_MSG_BAD_PAUSE = (M) + 2 * (BLOCKS) + 1
// The offline editor's title (its "%s" the module) and the boxes of the
// editor of the kits with counter modes.
#define VORK_OFFLINE_MESSAGE_IDS(P, M)                                                                \
    P##_MSG_OFFLINE_TITLE = (M), P##_MSG_WRITE_ERROR = (M) + 1, P##_MSG_TOO_LONG = (M) + 2,           \
    P##_MSG_BAD_ADDRESS = (M) + 3, P##_MSG_BAD_DELAY = (M) + 4, P##_MSG_BAD_WATCHDOG = (M) + 5,       \
    P##_MSG_BAD_COUNTERS = (M) + 6, P##_MSG_BAD_INIT = (M) + 7, P##_MSG_BAD_AFTER_WATCHDOG = (M) + 8, \
    P##_MSG_CREATE_ERROR = (M) + 9, P##_MSG_SAVED = (M) + 10, P##_MSG_OPEN_ERROR = (M) + 11,          \
    P##_MSG_READ_ERROR = (M) + 12
// The view's words for a used and an unused setting and a module without
// response.
#define VORK_VIEW_MESSAGE_IDS(P, M) P##_MSG_USED = (M), P##_MSG_UNUSED = (M) + 1, P##_MSG_NO_ANSWER = (M) + 2

struct VorkKitTable
{
    const VorkSetupTable& setup;
    // The setup's title (its "%s" the module), configuration line, and the
    // lines of its three endings; the offline editor's title.
    unsigned int nSetupTitle, nSetupLine, nSetupDone, nSetupBreak, nSetupError, nOfflineTitle;
};

// The VorkKitTable of the kit with prefix P and setup table SETUP.
#define VORK_KIT_TABLE(P, SETUP)                                                                                      \
    {                                                                                                                 \
        SETUP, P##_MSG_SETUP_TITLE, P##_MSG_SETUP_LINE, P##_MSG_SETUP_DONE, P##_MSG_SETUP_BREAK, P##_MSG_SETUP_ERROR, \
            P##_MSG_OFFLINE_TITLE                                                                                     \
    }

template <const _TEST_FRAME_TABLE& Table, const VorkKitTable& Kit>
class CVorkKit : public CTestFrame<CVorkRig, Table>
{
public:
    explicit CVorkKit(void* hInstance) : CTestFrame<CVorkRig, Table>(hInstance) {}

    int ModuleSetup(void* hWnd) override
    {
        ModuleTitle(hWnd, Kit.nSetupTitle);
        CSetupVORKDialog dlg(Kit.setup, this, hWnd);
        switch (dlg.Show(-1))
        {
            case VORK_DIALOG_OK:
                this->m_sAnswer.InitBuffer(builder::ConfigLine(this->GetMessageA(Kit.nSetupLine), dlg.GetConfig(),
                                                               dlg.GetAddress(), dlg.GetBaudRate())
                                               .c_str());
                this->TextLine(hWnd, this->m_sAnswer.GetString(), RESULT_CONFIG);
                this->TextLine(hWnd, this->GetMessageA(Kit.nSetupDone), RESULT_SUCCESS);
                return VORK_SETUP_DONE;
            case VORK_DIALOG_CANCEL: this->TextLine(hWnd, this->GetMessageA(Kit.nSetupBreak), RESULT_ERROR); break;
            case VORK_DIALOG_FAILED: this->TextLine(hWnd, this->GetMessageA(Kit.nSetupError), RESULT_ERROR); break;
            default: break;
        }
        return VORK_DONE;
    }

    int ShowConfigure(void* hWnd) override
    {
        CShowConfigureDialog dlg(Kit.setup, this, hWnd);
        dlg.Show(-1);
        return VORK_DONE;
    }

    // The offline editor; its end is the user's break.
    int OfflineConfig(void* hWnd) override
    {
        ModuleTitle(hWnd, Kit.nOfflineTitle);
        return ShowUntilBreak<COfflineVORKDialog>(hWnd, Kit.setup);
    }

protected:
    // A title line: message nMessage with its "%s" the module's name.
    void ModuleTitle(void* hWnd, unsigned int nMessage)
    {
        FrameSubstitute(this->m_sAnswer, this->GetMessageA(nMessage), Table.pModuleName);
        this->TitleLine(hWnd, this->m_sAnswer.GetString());
    }

    // A dialog of type TDialog (args, the kit and the owner) shown until it
    // ends, then the user's break line.
    template <class TDialog, class... TArgs>
    int ShowUntilBreak(void* hWnd, const TArgs&... args)
    {
        TDialog dlg(args..., this, hWnd);
        dlg.Show(-1);
        this->TextLine(hWnd, this->GetMessageA(VORK_MSG_USER_BREAK), RESULT_INFO);
        return VORK_DONE;
    }
};
