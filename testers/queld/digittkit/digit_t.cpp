// CQueldDigitTKit's test operations: see digit_t.h.
#include "testers/queld/digittkit/digit_t.h"

#include <windows.h>

#include "testers/frame/frametext.h"
#include "testers/queld/digittkit/digit_dialogs.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {
// The /T displays run with even parity, whatever the command's byte says.
const char kEven[] = "sudá (EVEN)";
}  // namespace

int QueldDigitCount(int nStored) { return nStored == 0 ? DISPLAY_COUNT_ZERO_MEANS : nStored; }

const char* CQueldDigitTKit::Message(int i)
{
    const unsigned int id = g_QueldDigitTVariant.aMessages[i];
    return id ? GetMessageA(id) : "";
}

int CQueldDigitTKit::Box(void* hWnd, int nMessage, unsigned int nType)
{
    return ::MessageBoxA(static_cast<HWND>(hWnd), Message(nMessage), g_QueldDigitTVariant.pModule, nType);
}

int CQueldDigitTKit::Autotest(void* hWnd)
{
    TitleLine(hWnd, Message(QDT_MSG_FULL));
    if (DisplaySetup(hWnd) == QUELD_SETUP_DONE) TestDisplay(hWnd);
    return QUELD_DONE;
}

int CQueldDigitTKit::DisplaySetup(void* hWnd)
{
    FrameSubstitute(m_sAnswer, Message(QDT_MSG_SETUP_TITLE), g_QueldDigitTVariant.pModule);
    TitleLine(hWnd, m_sAnswer.GetString());
    CDigitSetupDialog dialog(hWnd, GetInstanceDLL(), this);
    const int r = dialog.Show(-1);
    if (r != 1)
    {
        TextLine(hWnd, Message(r == 7 ? QDT_MSG_SETUP_ERROR : QDT_MSG_SETUP_BREAK), RESULT_ERROR);
        return QUELD_DONE;
    }
    // The number the line calls the address is the command's digit-count
    // field (0 for 16 digits).
    char address[16], baud[16];
    wsprintfA(address, "%d", dialog.Model().GetAddress());
    wsprintfA(baud, "%ld", RaskBaudOfCode(dialog.Model().GetSpeed()));
    const _RASK_FIELD fields[] = {{"%d", address}, {"%d", baud}, {"%s", kEven}};
    _RASK_FIELD ordered[3];
    for (int i = 0; i < 3; ++i) ordered[i] = fields[g_QueldDigitTVariant.aFill[i]];
    RaskFill(m_sAnswer, Message(QDT_MSG_SETUP_CONFIG), ordered, 3);
    TextLine(hWnd, m_sAnswer.GetString(), RESULT_CONFIG);
    TextLine(hWnd, Message(QDT_MSG_SETUP_DONE), RESULT_SUCCESS);
    return QUELD_SETUP_DONE;
}

int CQueldDigitTKit::ShowConfigure(void* hWnd)
{
    CDigitShowDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueldDigitTKit::TestDisplay(void* hWnd)
{
    TitleLine(hWnd, Message(QDT_MSG_TEST_TITLE));
    CDigitTestDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    TextLine(hWnd, Message(QDT_MSG_TEST_END), RESULT_INFO);
    return QUELD_DONE;
}

int CQueldDigitTKit::ManualText(void* hWnd)
{
    if (!g_QueldDigitTVariant.sDialogs.nManual) return QUELD_NOT_SUPPORTED;
    CDigitManualDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueldDigitTKit::OfflineConfig(void* hWnd)
{
    FrameSubstitute(m_sAnswer, Message(QDT_MSG_OFFLINE_TITLE), g_QueldDigitTVariant.pModule);
    TitleLine(hWnd, m_sAnswer.GetString());
    CDigitOfflineDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    TextLine(hWnd, Message(QDT_MSG_OFFLINE_END), RESULT_INFO);
    return QUELD_DONE;
}
