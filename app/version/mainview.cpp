#include "app/version/mainview.h"

#include "app/quillan/about.h"
#include "app/quillan/pathjoin.h"
#include "app/version/resource.h"
#include "app/version/versiondata.h"

namespace {

const char kTitle[] = "T-versi.o0";

}  // namespace

CMainView::CMainView() : CViewHostWindow("MainViewClass", &m_View), m_pData(nullptr) {}

CMainView::~CMainView() { DetachAndDestroy(); }

int CMainView::OnCreate(tagCREATESTRUCTA* pCreate)
{
    (void)pCreate;
    if (!m_pData) return -1;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    m_View.SetData(m_pData);
    RECT rcDesk;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcDesk, 0);
    RECT rc;
    m_pData->GetMainWindowRect(rcDesk, &rc);
    RECT rcView = rc;
    if (!m_View.CreateEx("", 0x50000000, WS_EX_CLIENTEDGE, hWnd, 0, 0, 0, &rcView)) return -2;
    ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER);
    LayOut();
    ::SetWindowTextA(hWnd, kTitle);
    ::SetFocus(hWnd);
    return 0;
}

int CMainView::OnClose()
{
    RECT rc;
    if (::GetWindowRect(static_cast<HWND>(m_hWnd), &rc)) m_pData->StoreMainWindowRect(rc);
    ::DestroyWindow(static_cast<HWND>(m_hWnd));
    return 0;
}

int CMainView::OnDestroy()
{
    PostQuitMessage(0);
    return 0;
}

int CMainView::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    switch (LOWORD(wParam))
    {
        case ID_ABOUT:
        {
            // Version's title is fixed, not taken from a language file.
            CAboutDialog about(static_cast<HWND>(m_hWnd), "O programu", "Tester - verze 1.1", m_pData->GetSettings());
            about.ShowModalDialog();
            break;
        }
        case ID_APP_HELP:
        {
            CDynString path;
            if (JoinPath(path, m_pData->GetStartFolder(), "Tester.hlp"))
                ::WinHelpA(static_cast<HWND>(m_hWnd), path.GetString(), HELP_CONTENTS, 0);
            break;
        }
        default:
            // F2 to F12: Version holds no test objects and runs no tests.
            break;
    }
    return 0;
}
