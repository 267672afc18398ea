#include "app/quillan/about.h"

#include <shellapi.h>

#include "app/quillan/aboutres.h"
#include "window/dynstring/dynstring.h"

namespace {

// The maker's web address; [ABOUT] WEB of the program's settings file
// replaces it.
const char kDefaultWebAddress[] = "http://www.example.com/";

}  // namespace

CAboutDialog::CAboutDialog(HWND hOwner, const char* pTitle, const char* pVersionText, CMyIniFile* pSettings)
    : CMyDialog(IDD_ABOUT, nullptr, hOwner),
      m_pTitle(pTitle),
      m_pVersionText(pVersionText),
      m_pSettings(pSettings),
      m_hVersion(nullptr),
      m_hBold(nullptr),
      m_hHand(nullptr)
{}

CAboutDialog::~CAboutDialog()
{
    DetachAndDestroy();
    if (m_hBold) DeleteObject(m_hBold);
}

int CAboutDialog::OnInitDialog()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    SetWindowTextA(m_pTitle);
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hDlg, WM_GETFONT, 0, 0));
    LOGFONTA lf;
    if (hFont && GetObjectA(hFont, sizeof(lf), &lf))
    {
        lf.lfWeight = FW_BOLD;
        m_hBold = CreateFontIndirectA(&lf);
    }
    HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hDlg, GWLP_HINSTANCE));
    m_hVersion = CreateWindowExA(0, "STATIC", m_pVersionText, WS_CHILD | WS_VISIBLE, 105, 15, 135, 35, hDlg,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_ABOUT_VERSION)), hInstance, nullptr);
    if (m_hVersion && m_hBold) ::SendMessageA(m_hVersion, WM_SETFONT, reinterpret_cast<WPARAM>(m_hBold), FALSE);
    m_hHand = ::LoadCursorA(hInstance, MAKEINTRESOURCEA(IDC_HAND_LINK));
    return 1;
}

int CAboutDialog::OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam)
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    if (nMsg == WM_CTLCOLORSTATIC && m_hVersion && reinterpret_cast<HWND>(lParam) == m_hVersion)
    {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        SetTextColor(hdc, RGB(0, 128, 255));
        SetBkMode(hdc, TRANSPARENT);
        return static_cast<int>(reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE)));
    }
    if (nMsg == WM_SETCURSOR && m_hHand && reinterpret_cast<HWND>(wParam) == ::GetDlgItem(hDlg, IDC_ABOUT_LOGO))
    {
        SetCursor(m_hHand);
        SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, TRUE);
        return 1;
    }
    return 0;
}

void CAboutDialog::OpenWebAddress()
{
    char temp[MAX_PATH + 1];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH - 16) return;
    CDynString path;
    if (!path.Format("%s%s$_$_$_$.htm", temp, temp[n - 1] == '\\' ? "" : "\\")) return;
    HANDLE h = CreateFileA(path.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(h, "<HTML></HTML>", 13, &written, nullptr);
    CloseHandle(h);
    // Copied: the settings object's value lives only until its next read.
    CDynString address;
    const char* setting = m_pSettings && m_pSettings->ReadKey("ABOUT", "WEB") ? m_pSettings->GetValue() : nullptr;
    address.InitBuffer(setting ? setting : kDefaultWebAddress);
    char browser[MAX_PATH + 1];
    browser[0] = 0;
    if (reinterpret_cast<INT_PTR>(FindExecutableA(path.GetString(), nullptr, browser)) > 32 && browser[0])
        ShellExecuteA(static_cast<HWND>(m_hWnd), "open", browser, address.GetString(), nullptr, SW_SHOWNORMAL);
    DeleteFileA(path.GetString());
}

int CAboutDialog::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    switch (LOWORD(wParam))
    {
        case IDOK: EndDialog(1); return 1;
        case IDCANCEL: EndDialog(2); return 1;
        case IDC_ABOUT_LOGO:
            if (HIWORD(wParam) == STN_CLICKED) OpenWebAddress();
            return 1;
    }
    return 0;
}
