// Version: shows the installed tester and test libraries, the fixtures on
// the ports and what each library supports.
#include <windows.h>
#include <commctrl.h>

#include "app/quillan/apprun.h"
#include "app/version/mainview.h"
#include "app/version/resource.h"
#include "app/version/versiondata.h"
#include "window/app/myapplication.h"
#include "window/gdi/mygdiobject.h"

// The shared font of the view, referenced while the view exists.
CMyResidentFont g_ViewFont(8, "Fixedsys", 400, 0, 0, 0);

namespace {

const char kTitle[] = "T-versi.o0";

class CTesterApp : public CMyApplication
{
public:
    CTesterApp() : m_pMainView(new CMainView), m_pTesterData(new CTesterData) {}
    // The main window goes first: its view stops and waits for the
    // discovery thread, which walks the libraries of the data.
    ~CTesterApp() override
    {
        delete m_pMainView;
        m_pMainView = nullptr;
        delete m_pTesterData;
        m_pTesterData = nullptr;
        ControlUnsubclass(m_hAppInstance);
    }

    int CreateMainWindow() override
    {
        if (!m_pMainView) return 0;
        ControlSubclass(m_hAppInstance);
        RECT rc = {100, 100, 500, 400};
        if (!m_pMainView->Create(kTitle, 0x10CF0000, nullptr, 0, IDI_TESTER, IDI_TESTER_SMALL, &rc)) return 0;
        m_pMainView->Show(SW_SHOW);
        return 1;
    }
    CMyData* InitData() override { return m_pTesterData; }
    CMyWindow* InitWindow() override
    {
        if (!m_pMainView) return nullptr;
        m_pMainView->SetData(m_pTesterData);
        return m_pMainView;
    }

    CTesterData* GetTesterData() { return m_pTesterData; }

private:
    CMainView* m_pMainView;
    CTesterData* m_pTesterData;
};

CTesterApp g_App;

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR pCmdLine, int nCmdShow)
{
    (void)hPrevInstance;
    (void)pCmdLine;
    (void)nCmdShow;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);

    g_App.Inicialization(hInstance);
    CTesterData* pData = g_App.GetTesterData();
    int located = pData ? pData->Locate() : -1;
    if (located != 1)
    {
        ShowLocateError(located, kTitle);
        return -1;
    }
    if (!g_App.CreateMainWindow()) return -2;

    int code = RunMessageLoop(hInstance, IDR_ACCELERATORS, static_cast<HWND>(g_App.GetSaveWindow()->GetSafeHandle()));
    g_App.ControlUnsubclass(hInstance);
    return code;
}
