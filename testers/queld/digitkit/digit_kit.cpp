// CQueldDigitKit's test operations: see digit_kit.h.
#include "testers/queld/digitkit/digit_kit.h"

#include <windows.h>

#include <string>

#include "testers/frame/frametext.h"
#include "testers/queld/digitkit/digit_dialogs.h"
#include "testers/vork/builder/command_text.h"

int QueldDigitShowCount(CDisplayEEPROM& model) { return model.GetCount(); }

const char* CQueldDigitKit::Message(int i)
{
    const unsigned int id = g_QueldDigitVariant.aMessages[i];
    return id ? GetMessageA(id) : "";
}

int CQueldDigitKit::Box(void* hWnd, int nMessage, unsigned int nType)
{
    return ::MessageBoxA(static_cast<HWND>(hWnd), Message(nMessage), g_QueldDigitVariant.pModule, nType);
}

int CQueldDigitKit::Autotest(void* hWnd)
{
    TitleLine(hWnd, Message(QD_MSG_FULL));
    if (DisplaySetup(hWnd) == QUELD_SETUP_DONE) TestDisplay(hWnd);
    return QUELD_DONE;
}

int CQueldDigitKit::DisplaySetup(void* hWnd)
{
    FrameSubstitute(m_sAnswer, Message(QD_MSG_SETUP_TITLE), g_QueldDigitVariant.pModule);
    TitleLine(hWnd, m_sAnswer.GetString());
    CDigitConfigDialog dialog(g_QueldDigitVariant.sSetup, 1, hWnd, GetInstanceDLL(), this);
    const int r = dialog.Show(-1);
    if (r != 1)
    {
        TextLine(hWnd, Message(r == 7 ? QD_MSG_SETUP_ERROR : QD_MSG_SETUP_BREAK), RESULT_ERROR);
        return QUELD_DONE;
    }
    // The configuration just written, as the dialog's model holds it.
    CDisplayEEPROM& m = dialog.GetModel();
    const std::string line = builder::ConfigLine(Message(QD_MSG_SETUP_CONFIG), static_cast<unsigned>(m.GetConfig()),
                                                 static_cast<unsigned>(m.GetAddress()), m.GetSpeed());
    TextLine(hWnd, line.c_str(), RESULT_CONFIG);
    TextLine(hWnd, Message(QD_MSG_SETUP_DONE), RESULT_SUCCESS);
    return QUELD_SETUP_DONE;
}

int CQueldDigitKit::ShowConfigure(void* hWnd)
{
    CQueldShowDialog dialog(g_QueldDigitVariant.sShow, hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueldDigitKit::TestDisplay(void* hWnd)
{
    TitleLine(hWnd, Message(QD_MSG_TEST_TITLE));
    CDigitTestDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    TextLine(hWnd, Message(QD_MSG_TEST_END), RESULT_INFO);
    return QUELD_DONE;
}

int CQueldDigitKit::ManualText(void* hWnd)
{
    CDigitManualDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueldDigitKit::OfflineConfig(void* hWnd)
{
    FrameSubstitute(m_sAnswer, Message(QD_MSG_OFFLINE_TITLE), g_QueldDigitVariant.pModule);
    TitleLine(hWnd, m_sAnswer.GetString());
    CDigitConfigDialog dialog(g_QueldDigitVariant.sOffline, 0, hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    TextLine(hWnd, Message(QD_MSG_OFFLINE_END), RESULT_INFO);
    return QUELD_DONE;
}
