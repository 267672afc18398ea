// The exports of a tester library, on its static tester object and the
// frame state behind it.  Every text returned lives in the state's
// description string and is overwritten by the next call.
#include "testers/frame/frameexports.h"

#include <cstdio>

#include "testers/frame/frametext.h"
#include "testers/frame/initdialog.h"
#include "testers/frame/testerframe.h"
#include "window/inifile/myinifile.h"

namespace {

CTesterFrame& Tester() { return *g_TesterLibrary.pTester; }

CTesterFrameState& State() { return g_TesterLibrary.pTester->GetFrame(); }

// The tester's section in "tester.ini": its ID in decimal.
void SectionName(char (&sSection)[16])
{
    snprintf(sSection, sizeof(sSection), "%u", static_cast<unsigned int>(State().m_pTable->nTesterID));
}

}  // namespace

extern "C" short GetTesterID(int* pVersion, CMyIniFile* pSettings)
{
    if (pVersion) *pVersion = TESTER_INTERFACE_VERSION;
    CTesterFrame& tester = Tester();
    State().m_pSettings = pSettings;
    tester.LanguageFileClose();
    if (pSettings)
    {
        int bLang = pSettings->ReadKey("TEST", "LANG");
        tester.SetLanguage(bLang ? pSettings->GetValue() : "");
        int bFile = pSettings->ReadKey("TEST", "LANG_FILE");
        // A name with folder parts is no language file of this library.
        if (bFile && !tester.SetLanguageFile(pSettings->GetValue())) bFile = 0;
        if (!bFile) tester.SetLanguageFile("");
        tester.InitLanguage();
        if (bLang && bFile) tester.LanguageFileOpen();
    }
    return static_cast<short>(State().m_pTable->nTesterID);
}

extern "C" char* GetTesterDescription(int)
{
    CTesterFrameState& s = State();
    const _TESTER_FRAME_TABLE& t = *s.m_pTable;
    FrameSubstitute(s.m_sDescription, t.pDescription, Tester().GetMessageA(0));
    return s.m_sDescription.GetString();
}

extern "C" short GetTesterTestCount(int) { return static_cast<short>(State().m_pTable->nTestCount); }

extern "C" TBADDBITMAP* GetTesterToolbar(int) { return &State().m_Toolbar; }

extern "C" int GetTesterMenuStringID(int) { return static_cast<int>(State().m_pTable->nMenuStringID); }

extern "C" int EditTesterSetting(CMyIniFile* pSettings)
{
    CTesterFrameState& s = State();
    const _TESTER_PORT_DIALOG& port = s.m_pTable->sPort;
    switch (port.nForm)
    {
        case TESTER_PORT_KEEP_GOING:
        case TESTER_PORT_REFUSE:
        {
            CInitDialog dialog(&Tester(), pSettings, GetActiveWindow());
            dialog.ShowModalDialog();
            return 1;
        }
        case TESTER_PORT_INFO_BOX:
            MessageBoxA(GetActiveWindow(), Tester().GetMessageA(port.nInfoMessage),
                        port.pInfoCaption ? port.pInfoCaption : s.m_pTable->pModuleName, MB_OK | MB_ICONINFORMATION);
            return 1;
        default: return 0;
    }
}

extern "C" char* GetTesterSetting(CMyIniFile* pSettings)
{
    CTesterFrameState& s = State();
    const _TESTER_FRAME_TABLE& t = *s.m_pTable;
    if (!t.pSettings)
    {
        s.m_sDescription.InitBuffer(Tester().GetMessageA(t.nSettingsMessage));
        return s.m_sDescription.GetString();
    }
    const char* pPort = nullptr;
    char sSection[16];
    SectionName(sSection);
    if (pSettings && pSettings->ReadKey(sSection, "PORT_NAME")) pPort = pSettings->GetValue();
    FrameSubstitute(s.m_sDescription, t.pSettings, pPort ? pPort : "COM1");
    return s.m_sDescription.GetString();
}

extern "C" void* GetTesterTooltipInstance(int) { return State().m_hInstanceDLL; }

extern "C" int GetTesterTooltipID(int) { return static_cast<int>(State().m_pTable->nTooltipID); }
