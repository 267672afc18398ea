// Quillan: the program the operator runs at the test station.
#include <windows.h>
#include <commctrl.h>
#include <string.h>

#include "app/quillan/apprun.h"
#include "app/quillan/resource.h"
#include "app/quillan/testerapp.h"

// ---------------------------------------------------------------------------
// CTesterApp

CTesterApp::CTesterApp() : m_pTesterData(new CTesterData), m_pMainView(new CMainView) {}

CTesterApp::~CTesterApp()
{
    delete m_pTesterData;
    m_pTesterData = nullptr;
    delete m_pMainView;
    m_pMainView = nullptr;
    ControlUnsubclass(m_hAppInstance);
}

int CTesterApp::CreateMainWindow()
{
    if (!m_pMainView) return 0;
    ControlSubclass(m_hAppInstance);
    RECT rc = {100, 100, 500, 400};
    if (!m_pMainView->Create("Tester", 0x10CF0000, nullptr, IDR_MAIN_MENU, IDI_TESTER, IDI_TESTER_SMALL, &rc)) return 0;
    m_pMainView->Show(SW_SHOW);
    return 1;
}

CMyData* CTesterApp::InitData() { return m_pTesterData; }

CMyWindow* CTesterApp::InitWindow()
{
    if (!m_pMainView) return nullptr;
    m_pMainView->SetData(m_pTesterData);
    m_pMainView->GetScratch().InitBuffer(261);
    return m_pMainView;
}

// ---------------------------------------------------------------------------
// the entry function

namespace {

CTesterApp g_App;

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR pCmdLine, int nCmdShow)
{
    (void)hPrevInstance;
    (void)nCmdShow;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);

    g_App.Inicialization(hInstance);
    CTesterData* pData = g_App.GetTesterData();
    int located = pData ? pData->Locate(0) : -1;
    if (located != 1)
    {
        ShowLocateError(located, "Tester");
        return -1;
    }
    pData->ReadLanguageSettings();
    const char* cmd = GetCommandLineA();
    if ((cmd && strstr(cmd, "_Tester_Version_")) || (pCmdLine && strstr(pCmdLine, "_Tester_Version_"))) return 7;
    if (!g_App.CreateMainWindow()) return -2;

    int code = RunMessageLoop(hInstance, IDR_ACCELERATORS, static_cast<HWND>(g_App.GetSaveWindow()->GetSafeHandle()));
    g_App.ControlUnsubclass(hInstance);
    return code;
}
