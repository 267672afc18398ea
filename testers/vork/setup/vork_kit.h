// The test class of the VORK kits: the frame on VorkRig with a kit's table,
// and the tests that run alike in every kit on the shared configuration
// dialogs (the setup with its result lines, the configuration view), each
// kit's messages and setup table in its VorkKitTable.  The module test, the
// manual reading and the offline editor are each kit's own.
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

struct VorkKitTable
{
    const VorkSetupTable& setup;
    // The setup's title (its "%s" the module), configuration line, and the
    // lines of its three endings.
    unsigned int nSetupTitle, nSetupLine, nSetupDone, nSetupBreak, nSetupError;
};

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

protected:
    // A title line: message nMessage with its "%s" the module's name.
    void ModuleTitle(void* hWnd, unsigned int nMessage)
    {
        FrameSubstitute(this->m_sAnswer, this->GetMessageA(nMessage), Table.pModuleName);
        this->TitleLine(hWnd, this->m_sAnswer.GetString());
    }
};
