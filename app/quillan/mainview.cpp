#include "app/quillan/mainview.h"

#include <shellapi.h>
#include <string.h>

#include "app/kitbase/ctest.h"
#include "app/quillan/about.h"
#include "app/quillan/pathjoin.h"
#include "app/quillan/resource.h"
#include "app/quillan/selection.h"
#include "app/quillan/settingdlg.h"
#include "app/quillan/testerdata.h"
#include "app/quillan/texts.h"

namespace {

// Posted WM_RUN_TEST messages carry no sender: their data pointer cannot
// be trusted, so it is dropped before the message is dispatched.
HWND g_hRequestWindow = nullptr;

LRESULT CALLBACK RequestHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && lParam)
    {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        if (msg->message == WM_RUN_TEST && msg->hwnd == g_hRequestWindow) msg->lParam = 0;
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The commands whose texts the language applies, in menu order.
const unsigned int kMenuCommands[] = {ID_SAVE_RESULTS, ID_SAVE_RESULTS_AS, ID_PRINT_RESULTS, ID_CLEAR_RESULTS,
                                      ID_EXIT,         ID_TOOLBAR,         ID_STATUSBAR,     ID_TESTER_SELECTION,
                                      ID_VERSION,      ID_SETTINGS,        ID_APP_HELP,      ID_TESTER_HELP,
                                      ID_ABOUT};

}  // namespace

CMainView::CMainView()
    : CViewHostWindow("MainViewClass", &m_View),
      m_nTestCount(0),
      m_hStringModule(nullptr),
      m_nTooltipID(0),
      m_nLastTestID(0),
      m_nLanguageCount(0),
      m_pData(nullptr),
      m_bRunning(0),
      m_bHaveMenuStrings(0),
      m_nMenuStringID(0),
      m_nLogFilter(31),
      m_hRequestHook(nullptr)
{
    m_sScratch.InitBuffer(261);
    m_sProduct.InitBuffer(64);
}

CMainView::~CMainView()
{
    if (m_hRequestHook) UnhookWindowsHookEx(m_hRequestHook);
    m_hRequestHook = nullptr;
    g_hRequestWindow = nullptr;
    DetachAndDestroy();
}

// ---------------------------------------------------------------------------
// start-up

int CMainView::OnCreate(tagCREATESTRUCTA* pCreate)
{
    (void)pCreate;
    if (!m_pData) return -1;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    HINSTANCE hInstance = static_cast<HINSTANCE>(GetSafeInstance());
    m_Toolbar.SetParentWindow(hWnd);
    m_Statusbar.SetParentWindow(hWnd);
    m_SelectDLL.SetData(m_pData);
    m_SelectDLL.SetOwner(hWnd);
    // The language stored in the settings is used when its file is found.
    if (m_pData->GetLanguage().Scan() == 1) m_pData->GetLanguage().OpenCurrentFile();
    {
        CTesterSelectionDialog selection(hInstance, m_pData, 0);
        selection.SetParent(nullptr);
        if (selection.ShowModalDialog() != 1) return -1;
    }
    BuildTestsMenu();
    ApplyMenuTexts();
    m_View.SetBuffer(m_pData->GetBuffer());

    RECT rcDesk;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcDesk, 0);
    RECT rc;
    m_pData->GetMainWindowRect(rcDesk, &rc);
    RECT rcView = {0, 0, 10, 10};
    if (!m_View.CreateEx("", 0x50300000, WS_EX_CLIENTEDGE, hWnd, 0, 0, 0, &rcView)) return -2;

    ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER);
    LayOut();
    SetStatusTexts();
    ::SetWindowTextA(hWnd, "Tester");
    ::SetFocus(hWnd);

    g_hRequestWindow = hWnd;
    m_hRequestHook = SetWindowsHookExA(WH_GETMESSAGE, RequestHookProc, nullptr, GetCurrentThreadId());
    return 0;
}

void CMainView::SetStatusTexts()
{
    m_Statusbar.SetText(0, m_pData->GetTesterText());
    m_Statusbar.SetText(1, m_pData->GetUserNameA());
}

// ---------------------------------------------------------------------------
// Tests menu and toolbar

void CMainView::BuildTestsMenu()
{
    CTesterLibraries& libraries = m_pData->GetLibraries();
    CMyIniFile* pSettings = m_pData->GetTesterSettings();
    unsigned short wanted = m_pData->GetTesterID();
    m_nTestCount = 0;
    m_Toolbar.SetBitmap(nullptr);
    m_Toolbar.SetButtonCount(0);
    int stopped = 0;
    for (int ok = libraries.First(); ok; ok = libraries.Next(1))
    {
        unsigned short id = 0;
        if (!QueryTesterID(libraries, pSettings, &id) || id != wanted) continue;
        PFN_GET_TESTER_TEST_COUNT pCount = libraries.LookUpAs<PFN_GET_TESTER_TEST_COUNT>("GetTesterTestCount");
        unsigned short count = pCount ? static_cast<unsigned short>(pCount(0)) : 0;
        PFN_GET_TESTER_TOOLBAR pToolbar = libraries.LookUpAs<PFN_GET_TESTER_TOOLBAR>("GetTesterToolbar");
        void* record = pToolbar ? pToolbar(0) : nullptr;
        if (record)
        {
            m_nTestCount = count;
            m_Toolbar.SetBitmap(record);
            m_Toolbar.SetButtonCount(count);
            stopped = 1;
            break;  // this library stays loaded
        }
    }
    m_Toolbar.CreateBar(static_cast<HWND>(m_hWnd));
    m_Statusbar.CreateBar(static_cast<HWND>(m_hWnd));

    HMENU hMenu = ::GetMenu(static_cast<HWND>(m_hWnd));
    static const char* const czech[] = {"Soubor", "Testy", "Zobrazit", "Nástroje", "Nápověda"};
    for (UINT i = 0; i < 5; ++i)
    {
        HMENU sub = GetSubMenu(hMenu, i);
        ModifyMenuA(hMenu, i, MF_BYPOSITION | MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), czech[i]);
    }
    ModifyMenuA(hMenu, ID_EXIT, MF_BYCOMMAND | MF_STRING, ID_EXIT, "Konec");
    ModifyMenuA(hMenu, ID_STATUSBAR, MF_BYCOMMAND | MF_STRING | MF_CHECKED, ID_STATUSBAR, "Stavový řádek");
    ModifyMenuA(hMenu, ID_TOOLBAR, MF_BYCOMMAND | MF_STRING | MF_CHECKED, ID_TOOLBAR, "Příkazový řádek");
    ModifyMenuA(hMenu, ID_ABOUT, MF_BYCOMMAND | MF_STRING, ID_ABOUT, "O aplikaci...");

    m_bHaveMenuStrings = 0;
    m_hStringModule = nullptr;
    if (stopped && m_nTestCount != 0)
    {
        PFN_GET_TESTER_TOOLTIP_INSTANCE pInst =
            libraries.LookUpAs<PFN_GET_TESTER_TOOLTIP_INSTANCE>("GetTesterTooltipInstance");
        if (pInst) m_hStringModule = pInst(0);
        PFN_GET_TESTER_TOOLTIP_ID pTip = libraries.LookUpAs<PFN_GET_TESTER_TOOLTIP_ID>("GetTesterTooltipID");
        if (pTip) m_nTooltipID = pTip(0);
    }
    PFN_GET_TESTER_MENU_STRING_ID pMenuID =
        stopped ? libraries.LookUpAs<PFN_GET_TESTER_MENU_STRING_ID>("GetTesterMenuStringID") : nullptr;
    HMENU hTests = GetSubMenu(hMenu, 1);
    if (pMenuID && hTests)
    {
        m_nMenuStringID = pMenuID(0);
        m_bHaveMenuStrings = 1;
        for (unsigned int i = 0; i < m_nTestCount; ++i)
        {
            char text[262];
            text[0] = 0;
            if (m_hStringModule) LoadStringA(static_cast<HINSTANCE>(m_hStringModule), m_nMenuStringID + i, text, 261);
            m_sScratch.InitBuffer(text);
            InsertMenuA(hTests, ID_TEST_PLACEHOLDER, MF_BYCOMMAND | MF_STRING, ID_TEST_FIRST + i,
                        m_sScratch.GetString());
        }
    }
    if (!stopped) m_nTestCount = 0;
    DeleteMenu(hMenu, ID_TEST_PLACEHOLDER, MF_BYCOMMAND);
    DrawMenuBar(static_cast<HWND>(m_hWnd));
}

void CMainView::ClearTestsMenu()
{
    HMENU hMenu = ::GetMenu(static_cast<HWND>(m_hWnd));
    HMENU hTests = GetSubMenu(hMenu, 1);
    if (hTests)
    {
        // The placeholder goes before the first test item, or at the end of an
        // empty Tests popup.
        if (m_nTestCount > 0 && GetMenuState(hTests, ID_TEST_FIRST, MF_BYCOMMAND) != static_cast<UINT>(-1))
            InsertMenuA(hTests, ID_TEST_FIRST, MF_BYCOMMAND | MF_STRING, ID_TEST_PLACEHOLDER, "dummy");
        else
            AppendMenuA(hTests, MF_STRING, ID_TEST_PLACEHOLDER, "dummy");
        for (unsigned int i = 0; i < m_nTestCount; ++i) DeleteMenu(hTests, ID_TEST_FIRST + i, MF_BYCOMMAND);
        // Items a tester left beyond its count (none normally).
        while (GetMenuItemCount(hTests) > 1)
        {
            UINT id = GetMenuItemID(hTests, 0);
            if (id == ID_TEST_PLACEHOLDER)
                DeleteMenu(hTests, 1, MF_BYPOSITION);
            else
                DeleteMenu(hTests, 0, MF_BYPOSITION);
        }
    }
    m_nTestCount = 0;
    m_Toolbar.Destroy();
    m_Statusbar.Destroy();
}

void CMainView::ApplyMenuTexts()
{
    HMENU hMenu = ::GetMenu(static_cast<HWND>(m_hWnd));
    if (!hMenu) return;
    HMENU hTests = GetSubMenu(hMenu, 1);
    if (m_bHaveMenuStrings && hTests && m_hStringModule)
    {
        for (unsigned int i = 0; i < m_nTestCount; ++i)
        {
            char text[262];
            text[0] = 0;
            LoadStringA(static_cast<HINSTANCE>(m_hStringModule), m_nMenuStringID + i, text, 261);
            UINT id = GetMenuItemID(hTests, i);
            ModifyMenuA(hTests, i, MF_BYPOSITION | MF_STRING, id, text);
        }
    }
    for (UINT i = 0; i < 5; ++i)
    {
        HMENU sub = GetSubMenu(hMenu, i);
        ModifyMenuA(hMenu, i, MF_BYPOSITION | MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                    BuiltInPopupText(i));
    }
    for (unsigned int id : kMenuCommands) ModifyMenuA(hMenu, id, MF_BYCOMMAND | MF_STRING, id, BuiltInMenuText(id));
    // The language file's texts over the built-in ones, so that an item the
    // file leaves out keeps its English text; then the tester's own.
    m_pData->GetLanguage().ApplyMainMenu(hMenu, m_pData->GetTestObjects().GetFirstObject());
    CheckMenuItem(ID_STATUSBAR, static_cast<unsigned int>(m_Statusbar.GetHeight() ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(ID_TOOLBAR, static_cast<unsigned int>(m_Toolbar.GetHeight() ? MF_CHECKED : MF_UNCHECKED));
    DrawMenuBar(static_cast<HWND>(m_hWnd));
}

// ---------------------------------------------------------------------------
// layout and plain handlers

void CMainView::LayOut()
{
    RECT rc;
    ::GetClientRect(static_cast<HWND>(m_hWnd), &rc);
    m_Toolbar.ResizeBar();
    m_Statusbar.ResizeBar();
    int top = m_Toolbar.GetHeight();
    int height = (rc.bottom - rc.top) - top - m_Statusbar.GetHeight();
    if (height < 0) height = 0;
    HWND hView = static_cast<HWND>(m_View.GetSafeHandle());
    if (hView) ::SetWindowPos(hView, nullptr, 0, top, rc.right - rc.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CMainView::OnClose()
{
    RECT rc;
    if (::GetWindowRect(static_cast<HWND>(m_hWnd), &rc)) m_pData->StoreMainWindowRect(rc);
    m_pData->StoreLanguageSettings();
    ::DestroyWindow(static_cast<HWND>(m_hWnd));
    return 0;
}

int CMainView::OnNotify(unsigned int wParam, long lParam)
{
    (void)wParam;
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr) return 0;
    if (hdr->code != TTN_NEEDTEXTA && hdr->code != TTN_NEEDTEXTW) return 0;
    unsigned int cmd = static_cast<unsigned int>(hdr->idFrom);
    CTest* first = m_pData->GetTestObjects().GetFirstObject();
    if (cmd < ID_TEST_FIRST || cmd >= ID_TEST_FIRST + static_cast<unsigned int>(m_nTestCount) || !first) return 0;
    const char* tip = first->GetMenuTooltip(1, cmd - ID_TEST_FIRST);
    if (hdr->code == TTN_NEEDTEXTA)
    {
        NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        info->hinst = nullptr;
        lstrcpynA(info->szText, tip ? tip : "", sizeof(info->szText));
        info->lpszText = info->szText;
    }
    else
    {
        NMTTDISPINFOW* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        info->hinst = nullptr;
        info->szText[0] = 0;
        if (tip) MultiByteToWideChar(CP_ACP, 0, tip, -1, info->szText, sizeof(info->szText) / sizeof(WCHAR));
        info->szText[sizeof(info->szText) / sizeof(WCHAR) - 1] = 0;
        info->lpszText = info->szText;
    }
    return 0;
}

int CMainView::OnContextMenu(void* hWnd, int x, int y)
{
    (void)hWnd;
    HMENU hMenu = ::LoadMenuA(static_cast<HINSTANCE>(GetSafeInstance()), MAKEINTRESOURCEA(IDR_CONTEXT_MENU));
    if (!hMenu) return 0;
    HMENU hPopup = GetSubMenu(hMenu, 0);
    if (hPopup)
    {
        m_pData->GetLanguage().ApplyContextMenu(hPopup);
        if (x == -1 && y == -1)
        {
            POINT pt;
            GetCursorPos(&pt);
            x = pt.x;
            y = pt.y;
        }
        TrackPopupMenu(hPopup, TPM_LEFTBUTTON, x, y, 0, static_cast<HWND>(m_hWnd), nullptr);
    }
    DestroyMenu(hMenu);
    return 0;
}

void CMainView::ToggleBar(CMyBar& bar, unsigned int nCommand)
{
    bar.ChangeViewStatus();
    LayOut();
    int shown = nCommand == ID_TOOLBAR ? m_Toolbar.GetHeight() != 0 : m_Statusbar.GetHeight() != 0;
    CheckMenuItem(nCommand, static_cast<unsigned int>(shown ? MF_CHECKED : MF_UNCHECKED));
}

void CMainView::ShowAppHelp(unsigned int nCommand, unsigned long nData)
{
    if (!JoinPath(m_sScratch, m_pData->GetStartFolder(), "Tester.hlp")) return;
    ::WinHelpA(static_cast<HWND>(m_hWnd), m_sScratch.GetString(), nCommand, nData);
}

void CMainView::StartVersion()
{
    // By full path from the start folder, never through a search of the path.
    CDynString path;
    if (!JoinPath(path, m_pData->GetStartFolder(), "Version.exe")) return;
    ShellExecuteA(static_cast<HWND>(m_hWnd), nullptr, path.GetString(), nullptr, m_pData->GetStartFolder(),
                  SW_SHOWNORMAL);
}

int CMainView::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    unsigned int cmd = LOWORD(wParam);
    if (cmd >= ID_TEST_FIRST && cmd < ID_TEST_FIRST + static_cast<unsigned int>(m_nTestCount))
    {
        RunTest(cmd - ID_TEST_FIRST, 0, nullptr);
        return 0;
    }
    switch (cmd)
    {
        case ID_EXIT: PostQuitMessage(0); break;
        case ID_ABOUT:
        {
            CAboutDialog about(static_cast<HWND>(m_hWnd), m_pData->GetLanguage().GetDialogName(IDD_ABOUT),
                               "Tester - verze 1.3", m_pData->GetAppSettings());
            about.ShowModalDialog();
            break;
        }
        case ID_STATUSBAR: ToggleBar(m_Statusbar, ID_STATUSBAR); break;
        case ID_TOOLBAR: ToggleBar(m_Toolbar, ID_TOOLBAR); break;
        case ID_SAVE_RESULTS: SaveResults(0); break;
        case ID_SAVE_RESULTS_AS: SaveResults(1); break;
        case ID_PRINT_RESULTS: PrintResults(); break;
        case ID_CLEAR_RESULTS: m_pData->GetBuffer()->ClearBuffer(); break;
        case ID_TESTER_SELECTION: ChooseTesterAgain(); break;
        case ID_APP_HELP: ShowAppHelp(HELP_CONTENTS, 0); break;
        case ID_TESTER_HELP:
        {
            CTest* first = m_pData->GetTestObjects().GetFirstObject();
            if (first) first->ShowHelp(m_hWnd, 3, 0);
            break;
        }
        case ID_VERSION: StartVersion(); break;
        case ID_SETTINGS:
        {
            CSettingDialog settings(static_cast<HWND>(m_hWnd), m_pData);
            if (settings.ShowModalDialog() == 1) ApplyMenuTexts();
            break;
        }
        default: return 0;
    }
    return 0;
}

void CMainView::ChooseTesterAgain()
{
    if (m_bRunning) return;
    CTesterSelectionDialog selection(GetSafeInstance(), m_pData, 1);
    selection.SetParent(m_hWnd);
    m_pData->ReleaseAll();
    int r = selection.ShowModalDialog();
    if (r != 1) return;
    static const char kRule[] = "-------------------------------------------------------------------------------";
    WriteResult(RESULT_INFO, "\n\n", 0);
    WriteResult(RESULT_INFO, kRule, 0);
    m_sScratch.Format("\n %s\n", m_pData->GetTesterText());
    WriteResult(RESULT_INFO, m_sScratch.GetString(), 0);
    WriteResult(RESULT_INFO, kRule, 1);
    WriteResult(RESULT_INFO, "\n", 1);
    ClearTestsMenu();
    BuildTestsMenu();
    ApplyMenuTexts();
    LayOut();
    SetStatusTexts();
    ::SetFocus(static_cast<HWND>(m_hWnd));
}

// ---------------------------------------------------------------------------
// private messages: result lines and run requests

int CMainView::OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam)
{
    if (nMsg == WM_TEST_RESULT) return OnTestResult(wParam, lParam);
    if (nMsg == WM_RUN_TEST) return OnRunRequest(wParam, lParam);
    return CMyWindow::OnOtherMessage(nMsg, wParam, lParam);
}

void CMainView::WriteResult(unsigned char nColor, const char* pText, int bScroll)
{
    if (!pText) return;
    CStdBuffer* buffer = m_pData->GetBuffer();
    buffer->SetCurrentColor(nColor);
    for (const char* p = pText; *p; ++p) buffer->WriteCharCont(*p, 0, 0);
    if (bScroll)
    {
        ::SendMessageA(static_cast<HWND>(m_hWnd), WM_VSCROLL,
                       MAKEWPARAM(CTesterView::SCROLL_SHOW_ROW, buffer->GetCurrentRow()), 0);
    }
}

int CMainView::OnTestResult(unsigned int wParam, long lParam)
{
    const TEST_RESULT_TEXTS* texts = reinterpret_cast<const TEST_RESULT_TEXTS*>(lParam);
    if (!texts) return 0;
    unsigned char color = static_cast<unsigned char>((wParam >> 24) & 0xFF);
    const char* title = texts->m_pResultTitle;
    const char* text = texts->m_pResultText;
    if (title && strlen(title) > 1)
    {
        WriteResult(color, "\n", 0);
        WriteResult(color, title, 0);
        WriteResult(color, ":", 1);
    }
    if (text && strlen(text) > 1)
    {
        WriteResult(color, "\n\t", 0);
        WriteResult(color, text, 1);
    }
    return 1;
}

int CMainView::OnRunRequest(unsigned int wParam, long lParam)
{
    void* pData = reinterpret_cast<void*>(lParam);
    // A pointer is only meaningful in this process: a request sent from
    // another thread (possibly another process) passes NULL on.
    if (pData && (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK))) pData = nullptr;
    if (m_bRunning) return 0;
    unsigned int test = LOWORD(wParam);
    if (test >= m_nTestCount) return 0;
    return RunTest(test, HIWORD(wParam), pData);
}

// ---------------------------------------------------------------------------
// the road of one test

void CMainView::WriteMessageLine(unsigned int nMessage, const char* pValue)
{
    CDynString line;
    CDynString text;
    if (!SubstituteFirst(text, m_pData->GetLanguage().GetMessageText(nMessage), pValue)) return;
    if (!line.InitBuffer("\n") || !line.Append(text.GetString())) return;
    WriteResult(RESULT_ERROR, line.GetString(), 1);
}

char* CMainView::IdentifyProduct(unsigned int nTest)
{
    CListDLL& objects = m_pData->GetTestObjects();
    CTest* first = objects.GetFirst();
    if (!first) return nullptr;
    CDynString port;
    const char* p = m_pData->GetChosenPortName();
    if (p) port.InitBuffer(p);
    char* answer = first->GetProductName(m_hWnd, p ? port.GetString() : nullptr, nTest);
    if (answer)
    {
        if (!*answer) return nullptr;
        if (!m_sProduct.InitBuffer(answer)) return nullptr;
        return m_sProduct.GetString();
    }
    if (m_SelectDLL.ShowModalDialog() != 1) return nullptr;
    if (!*m_SelectDLL.GetModuleName() || !m_sProduct.InitBuffer(m_SelectDLL.GetModuleName())) return nullptr;
    return m_sProduct.GetString();
}

int CMainView::RunTest(unsigned int nTest, unsigned short wMode, void* pData)
{
    if (m_bRunning) return 0;
    m_bRunning = 1;
    char* product = IdentifyProduct(nTest);
    if (!product)
    {
        WriteMessageLine(MSG_IDENTIFICATION_FAILED, nullptr);
        m_bRunning = 0;
        return 1;
    }
    if (!lstrcmpiA(product, "notest"))
    {
        m_bRunning = 0;
        return 1;
    }
    CListDLL& objects = m_pData->GetTestObjects();
    CTest* chosen = nullptr;
    for (CTest* p = objects.GetFirst(); p; p = objects.GetNext())
    {
        if (p->IsSupportedTest(product))
        {
            chosen = p;
            break;
        }
    }
    if (!chosen)
    {
        WriteMessageLine(MSG_NO_LIBRARY_SUPPORTS, product);
        m_bRunning = 0;
        return 1;
    }
    if (chosen->GetTestID(nTest, 0) != m_nLastTestID) chosen->Prepare4Test(nTest, m_hWnd, wMode, pData);
    int result = chosen->Test(nTest, m_hWnd, wMode, pData);
    if (result != 0 && chosen->GetTestID(nTest, 0) != m_nLastTestID) chosen->AfterTest(nTest, m_hWnd, wMode, pData);
    if (result == 0)
    {
        CDynString name;
        const char* module = chosen->GetModuleName();
        name.InitBuffer(module ? module : "");
        WriteMessageLine(MSG_NOT_SUPPORTED, name.GetString());
    }
    m_nLastTestID = chosen->GetTestID(nTest, 0);
    m_bRunning = 0;
    return 1;
}
