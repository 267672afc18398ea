// CQueld12TKit's test operations: see queld12t.h.
#include "testers/queld/queld12tkit/queld12t.h"

#include <windows.h>

#include "testers/frame/frametext.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {
// The parity of the line the /T indicators run on.
const char kEven[] = "sudá (EVEN)";
}  // namespace

void CQueld12TKit::Title(void* hWnd, unsigned int nMessage, int bModule)
{
    if (bModule)
    {
        FrameSubstitute(m_sAnswer, Message(nMessage), g_Queld12TVariant.pModule);
        TitleLine(hWnd, m_sAnswer.GetString());
    }
    else
        TitleLine(hWnd, Message(nMessage));
}

void CQueld12TKit::Text(void* hWnd, const char* pText, unsigned char nColour) { TextLine(hWnd, pText, nColour); }

int CQueld12TKit::Box(void* hWnd, unsigned int nMessage, unsigned int nType)
{
    return ::MessageBoxA(static_cast<HWND>(hWnd), Message(nMessage), g_Queld12TVariant.pModule, nType);
}

int CQueld12TKit::Autotest(void* hWnd)
{
    Title(hWnd, QUELD_12T_MSG_FULL, 0);
    if (DisplaySetup(hWnd) == QUELD_SETUP_DONE) TestDisplay(hWnd);
    return QUELD_DONE;
}

int CQueld12TKit::DisplaySetup(void* hWnd)
{
    Title(hWnd, QUELD_12T_MSG_SETUP_TITLE, 1);
    CQueld12TSetupDialog dialog(hWnd, GetInstanceDLL(), this);
    const int r = dialog.Show(-1);
    if (r == 1)
    {
        char baud[16];
        wsprintfA(baud, "%ld", RaskBaudOfCode(dialog.GetSpeed()));
        const _RASK_FIELD fields[] = {{"%d", baud}, {"%s", kEven}};
        RaskFill(m_sAnswer, Message(QUELD_12T_MSG_SETUP_CONFIG), fields, 2);
        Text(hWnd, m_sAnswer.GetString(), RESULT_CONFIG);
        Text(hWnd, Message(QUELD_12T_MSG_SETUP_DONE), RESULT_SUCCESS);
        return QUELD_SETUP_DONE;
    }
    Text(hWnd, Message(r == 7 ? QUELD_12T_MSG_SETUP_ERROR : QUELD_12T_MSG_SETUP_BREAK), RESULT_ERROR);
    return QUELD_DONE;
}

int CQueld12TKit::ShowConfigure(void* hWnd)
{
    CQueld12TShowDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueld12TKit::TestDisplay(void* hWnd)
{
    Title(hWnd, QUELD_12T_MSG_TEST_TITLE, 0);
    CQueld12TTestDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    Text(hWnd, Message(QUELD_12T_MSG_TEST_END), RESULT_INFO);
    return QUELD_DONE;
}

int CQueld12TKit::ManualText(void* hWnd)
{
    CQueld12TManualDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueld12TKit::OfflineConfig(void* hWnd)
{
    Title(hWnd, QUELD_12T_MSG_OFFLINE_TITLE, 1);
    COfflineDisplayDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    Text(hWnd, Message(QUELD_12T_MSG_OFFLINE_END), RESULT_INFO);
    return QUELD_DONE;
}
