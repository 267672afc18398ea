#include "app/quillan/selection.h"

#include <commctrl.h>
#include <string.h>

#include "app/quillan/fixtureprobe.h"
#include "app/quillan/pathjoin.h"
#include "app/quillan/resource.h"
#include "app/quillan/testerdata.h"
#include "app/quillan/texts.h"
#include "comm/connect/connection.h"

namespace {

enum
{
    FIRST_PORT = 1,
    LAST_PORT = 15,
    // The progress bar runs over the folders, the scan, the libraries and
    // the fifteen ports.
    PROGRESS_STEPS_BEYOND_FOLDERS = 18
};

// How long a press waits for the discovery thread to leave once it has
// released the dialog.
const DWORD kLeaveMs = 5000;

void SetProgress(HWND hDlg, int nPos) { ::SendDlgItemMessageA(hDlg, IDC_SEL_PROGRESS, PBM_SETPOS, nPos, 0); }

int GetItemText(HWND hList, int nItem, int nColumn, char* pText, int nSize)
{
    LVITEMA item;
    memset(&item, 0, sizeof(item));
    item.iSubItem = nColumn;
    item.pszText = pText;
    item.cchTextMax = nSize;
    pText[0] = 0;
    return static_cast<int>(::SendMessageA(hList, LVM_GETITEMTEXTA, nItem, reinterpret_cast<LPARAM>(&item)));
}

void SetItemText(HWND hList, int nItem, int nColumn, const char* pText)
{
    LVITEMA item;
    memset(&item, 0, sizeof(item));
    item.iSubItem = nColumn;
    item.pszText = const_cast<char*>(pText);
    ::SendMessageA(hList, LVM_SETITEMTEXTA, nItem, reinterpret_cast<LPARAM>(&item));
}

int GetItemData(HWND hList, int nItem, LPARAM* pData)
{
    LVITEMA item;
    memset(&item, 0, sizeof(item));
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    if (!::SendMessageA(hList, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return 0;
    *pData = item.lParam;
    return 1;
}

void FitColumn(HWND hList, int nColumn, int nMargin)
{
    int width = static_cast<int>(::SendMessageA(hList, LVM_GETCOLUMNWIDTH, nColumn, 0));
    int content = 0;
    int n = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
    char text[512];
    for (int i = 0; i < n; ++i)
    {
        GetItemText(hList, i, nColumn, text, sizeof(text));
        int w = static_cast<int>(::SendMessageA(hList, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
        if (w > content) content = w;
    }
    int wanted = nMargin + (content > nMargin ? content : nMargin);
    if (wanted > width) width = wanted;
    ::SendMessageA(hList, LVM_SETCOLUMNWIDTH, nColumn, width);
}

void SetColumnTitle(HWND hList, int nColumn, const char* pText)
{
    LVCOLUMNA col;
    memset(&col, 0, sizeof(col));
    col.mask = LVCF_TEXT;
    col.pszText = const_cast<char*>(pText);
    ::SendMessageA(hList, LVM_SETCOLUMNA, nColumn, reinterpret_cast<LPARAM>(&col));
}

}  // namespace

// ---------------------------------------------------------------------------
// CFillTesterThread

CFillTesterThread::CFillTesterThread() : m_nFixtureNames(0) { m_sScratch.InitBuffer(MAX_PATH); }

CFillTesterThread::~CFillTesterThread() {}

void CFillTesterThread::AddItem(HWND hList, const char* pText, LPARAM nData, const char* pSetting)
{
    LVITEMA item;
    memset(&item, 0, sizeof(item));
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<char*>(pText);
    item.lParam = nData;
    int at = static_cast<int>(::SendMessageA(hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (at >= 0) SetItemText(hList, at, 1, pSetting ? pSetting : "");
}

namespace {

// Asks COM1 to COM15 for a fixture on a thread of its own, which has ended
// (joined) before the discovery goes on.  Under Wine a library load races
// with the exit of a thread that has waited for serial port events, and can
// hang in the loader; the thread that asks the ports therefore does nothing
// else, and no other thread loads a library until it has gone.
class CPortProbeThread : public CMyThread
{
public:
    CPortProbeThread() { memset(m_Types, 0, sizeof(m_Types)); }
    // Parameters: the dialog window, the folder count (progress positions).
    int Run() override
    {
        HWND hDlg = static_cast<HWND>(m_pParam1);
        int nFolders = static_cast<int>(reinterpret_cast<INT_PTR>(m_pParam2));
        CSafeConnection connection;
        for (int j = FIRST_PORT; j <= LAST_PORT; ++j)
        {
            SetProgress(hDlg, j + nFolders + 2);
            m_Types[j] = ProbeFixturePort(connection, j);
        }
        return 1;
    }
    unsigned short m_Types[LAST_PORT + 1];
};

}  // namespace

void CFillTesterThread::ProbePorts(CTesterData* pData, HWND hDlg, HWND hList, int nFolders)
{
    CPortProbeThread probe;
    probe.SetParam(hDlg, reinterpret_cast<void*>(static_cast<INT_PTR>(nFolders)), nullptr, nullptr);
    if (!probe.StartThread(0)) return;
    // The dialog's thread keeps serving the progress messages meanwhile; the
    // probe ends after at most 15 type queries.
    HANDLE h = probe.GetSafeHandle();
    if (h) WaitForSingleObject(h, INFINITE);
    for (int j = FIRST_PORT; j <= LAST_PORT; ++j)
    {
        unsigned short type = probe.m_Types[j];
        if (!type) continue;
        char port[16];
        wsprintfA(port, "COM%d", j);
        pData->StorePortName(type, port);
        // The first library that reported this tester ID (version 7) names
        // the fixture; its text was taken during the walk over the libraries.
        const FixtureName* known = nullptr;
        for (int k = 0; k < m_nFixtureNames; ++k)
        {
            if (m_FixtureNames[k].nID == type)
            {
                known = &m_FixtureNames[k];
                break;
            }
        }
        if (!known) continue;
        const char* name = known->bExtern ? known->sText.GetString() : pData->GetTesterName(type);
        if (!m_sScratch.Format("%s [COM%d]", name ? name : "", j)) continue;
        AddItem(hList, m_sScratch.GetString(), (static_cast<LPARAM>(j) << 16) | type,
                pData->GetLanguage().GetMessageText(MSG_NO_CUSTOMIZATION));
    }
}

void CFillTesterThread::NoteFixtureName(CTesterLibraries& libraries, unsigned short nID)
{
    for (int k = 0; k < m_nFixtureNames; ++k)
    {
        if (m_FixtureNames[k].nID == nID) return;
    }
    if (m_nFixtureNames >= MAX_FIXTURE_NAMES) return;
    FixtureName& f = m_FixtureNames[m_nFixtureNames++];
    f.nID = nID;
    PFN_GET_EXTERN_TESTER_DESCRIPTION pExtern =
        libraries.LookUpAs<PFN_GET_EXTERN_TESTER_DESCRIPTION>("GetExternTesterDescription");
    f.bExtern = pExtern != nullptr;
    const char* text = pExtern ? pExtern(0) : nullptr;
    f.sText.InitBuffer(text ? text : "");
}

void CFillTesterThread::PrepareList(HWND hDlg, HWND hList, int nFolders)
{
    EnableWindow(hList, FALSE);
    ::SendMessageA(hList, LVM_DELETEALLITEMS, 0, 0);
    HWND hProgress = GetDlgItem(hDlg, IDC_SEL_PROGRESS);
    ::SendMessageA(hProgress, PBM_SETRANGE32, 0, nFolders + PROGRESS_STEPS_BEYOND_FOLDERS);
    SetProgress(hDlg, 1);
    ShowWindow(hProgress, SW_SHOW);
}

void CFillTesterThread::ListTesters(CTesterData* pData, HWND hDlg, HWND hList)
{
    CTesterLibraries& libraries = pData->GetLibraries();
    CMyIniFile* pSettings = pData->GetTesterSettings();
    int items = 0;
    m_nFixtureNames = 0;
    for (int ok = libraries.First(); ok; ok = libraries.Next(1))
    {
        unsigned short id = 0;
        const char* desc = nullptr;
        if (!QueryTesterIdentity(libraries, pSettings, &id, &desc)) continue;
        // A fixture found on a port later is named by the first library of
        // its type.  The names are taken now: under Wine, a thread that has
        // probed the serial ports hangs in the loader at its next library
        // load, so no library is loaded after the probe.
        NoteFixtureName(libraries, id);
        if (!desc) continue;
        // Copy at once: the text belongs to the library.
        if (!m_sScratch.Format("%s [%s]", desc, libraries.GetCurrentFileName())) continue;
        PFN_GET_TESTER_SETTING pSetting = libraries.LookUpAs<PFN_GET_TESTER_SETTING>("GetTesterSetting");
        const char* setting = pSetting ? pSetting(pSettings) : nullptr;
        CDynString settingCopy;
        settingCopy.InitBuffer(CTesterSelectionDialog::SettingText(pData, pSettings, id, setting));
        AddItem(hList, m_sScratch.GetString(), id, settingCopy.GetString());
        ++items;
        SetProgress(hDlg, items + 2);
    }
}

void CFillTesterThread::SelectLastTester(CTesterData* pData, HWND hList)
{
    int count = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
    if (count <= 0) return;
    // The item whose text begins with the stored choice, else the first.
    int sel = 0;
    const char* last = pData->Read("TESTER", "Last");
    if (last)
    {
        LVFINDINFOA find;
        memset(&find, 0, sizeof(find));
        find.flags = LVFI_STRING | LVFI_PARTIAL;
        CDynString lastCopy;
        lastCopy.InitBuffer(last);
        find.psz = lastCopy.GetString();
        int at = static_cast<int>(
            ::SendMessageA(hList, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
        if (at >= 0) sel = at;
    }
    LVITEMA item;
    memset(&item, 0, sizeof(item));
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(hList, LVM_SETITEMSTATE, sel, reinterpret_cast<LPARAM>(&item));
    ::SendMessageA(hList, LVM_ENSUREVISIBLE, sel, FALSE);
}

void CFillTesterThread::ReleaseDialog(CTesterData* pData, HWND hDlg, HWND hList, int bFromMenu)
{
    int count = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
    EnableWindow(GetDlgItem(hDlg, IDOK), count > 0 ? TRUE : FALSE);
    // From the menu the dialog can only be left with a tester or by quitting.
    EnableWindow(GetDlgItem(hDlg, IDCANCEL), bFromMenu ? FALSE : TRUE);
    EnableWindow(GetDlgItem(hDlg, IDC_SEL_LANG), TRUE);
    EnableWindow(GetDlgItem(hDlg, IDC_SEL_UPDATE), TRUE);
    EnableWindow(GetDlgItem(hDlg, IDC_SEL_SETTING), TRUE);
    SetProgress(hDlg, 0);
    EnableWindow(hList, TRUE);
    // The close box comes back with the system menu.
    LONG style = GetWindowLongA(hDlg, GWL_STYLE);
    SetWindowLongA(hDlg, GWL_STYLE, style | WS_SYSMENU);
    SetWindowTextA(hDlg, pData->GetLanguage().GetDialogName(IDD_TESTER_SELECTION));
    SetWindowPos(hDlg, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

int CFillTesterThread::Run()
{
    CTesterData* pData = static_cast<CTesterData*>(m_pParam1);
    HWND hDlg = static_cast<HWND>(m_pParam2);
    int bFromMenu = m_pParam3 != nullptr;
    HWND hList = hDlg ? GetDlgItem(hDlg, IDC_SEL_LIST) : nullptr;
    if (!pData || !hList)
    {
        if (hDlg) EnableWindow(GetDlgItem(hDlg, IDCANCEL), TRUE);
        return -1;
    }
    pData->ReleaseAll();
    int nFolders = pData->GetLibraries().CountFolders();
    PrepareList(hDlg, hList, nFolders);

    pData->GetLibraries().Scan();
    SetProgress(hDlg, 2);
    // Every library's GetTesterID picks the language up from "tester.ini".
    pData->WriteTesterLanguage();
    ListTesters(pData, hDlg, hList);
    SetProgress(hDlg, nFolders + 2);
    ProbePorts(pData, hDlg, hList, nFolders);

    SelectLastTester(pData, hList);
    FitColumn(hList, 0, 10);
    FitColumn(hList, 1, 1);
    ReleaseDialog(pData, hDlg, hList, bFromMenu);
    return 1;
}

// ---------------------------------------------------------------------------
// CTesterSelectionDialog

CTesterSelectionDialog::CTesterSelectionDialog(void* hInstance, CTesterData* pData, int bFromMenu)
    : CMyDialog(IDD_TESTER_SELECTION, nullptr, nullptr),
      m_pData(pData),
      m_nSelected(-1),
      m_hProgramInstance(hInstance),
      m_bFromMenu(bFromMenu),
      m_hList(nullptr)
{
    m_sScratch.InitBuffer(MAX_PATH);
}

CTesterSelectionDialog::~CTesterSelectionDialog()
{
    // The dialog never closes while discovery runs; should its window be
    // gone anyway, wait for the thread before its object goes.
    HANDLE h = m_Thread.GetSafeHandle();
    if (h && m_Thread.IsRunning()) WaitForSingleObject(h, INFINITE);
}

const char* CTesterSelectionDialog::SettingText(CTesterData* pData, CMyIniFile* pSettings, unsigned short nID,
                                                const char* pLibraryText)
{
    (void)pSettings;
    if (pLibraryText) return pLibraryText;
    const char* port = pData->GetPortName(nID);
    return port ? port : "COM1";
}

void CTesterSelectionDialog::SetTexts()
{
    static const unsigned int controls[] = {IDOK,           IDCANCEL,        IDC_SEL_LABEL,
                                            IDC_SEL_UPDATE, IDC_SEL_SETTING, IDC_SEL_LANG_LABEL};
    for (unsigned int id : controls)
        SetDlgItemTextA(id, m_pData->GetLanguage().GetControlText(IDD_TESTER_SELECTION, id));
    if (m_hList)
    {
        SetColumnTitle(m_hList, 0, m_pData->GetLanguage().GetColumnTitle(IDD_TESTER_SELECTION, IDC_SEL_LIST, 0));
        SetColumnTitle(m_hList, 1, m_pData->GetLanguage().GetColumnTitle(IDD_TESTER_SELECTION, IDC_SEL_LIST, 1));
    }
}

void CTesterSelectionDialog::FillLanguageBox()
{
    m_pData->GetLanguage().FillLanguageBox(::GetDlgItem(static_cast<HWND>(m_hWnd), IDC_SEL_LANG));
}

void CTesterSelectionDialog::StartDiscovery()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    LONG style = GetWindowLongA(hDlg, GWL_STYLE);
    SetWindowLongA(hDlg, GWL_STYLE, style & ~WS_SYSMENU);
    SetWindowTextA(m_pData->GetLanguage().GetMessageText(MSG_LOOKING_FOR_TESTERS));
    ::SetWindowPos(hDlg, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    static const unsigned int controls[] = {IDOK, IDCANCEL, IDC_SEL_UPDATE, IDC_SEL_SETTING, IDC_SEL_LANG};
    for (unsigned int id : controls) ::EnableWindow(::GetDlgItem(hDlg, id), FALSE);
    m_Thread.SetParam(m_pData, hDlg, m_bFromMenu ? reinterpret_cast<void*>(1) : nullptr, nullptr);
    m_Thread.StartThread(0);
    m_nSelected = 0;
}

int CTesterSelectionDialog::OnInitDialog()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    HICON hIcon = ::LoadIconA(static_cast<HINSTANCE>(m_hProgramInstance), MAKEINTRESOURCEA(IDI_TESTER));
    if (hIcon) ::SendMessageA(hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    RECT rcDesk;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcDesk, 0);
    RECT rc;
    m_pData->GetSelectionRect(rcDesk, &rc);
    ::MoveWindow(hDlg, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    FillLanguageBox();

    m_hList = CreateWindowExA(
        WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_SORTASCENDING | LVS_SHOWSELALWAYS | LVS_REPORT | LVS_SINGLESEL, 0, 0,
        100, 100, hDlg, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_SEL_LIST)),
        static_cast<HINSTANCE>(m_hProgramInstance), nullptr);
    if (m_hList)
    {
        ::SendMessageA(m_hList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        LVCOLUMNA col;
        memset(&col, 0, sizeof(col));
        col.mask = LVCF_WIDTH | LVCF_TEXT;
        col.cx = 400;
        col.pszText = const_cast<char*>(m_pData->GetLanguage().GetColumnTitle(IDD_TESTER_SELECTION, IDC_SEL_LIST, 0));
        ::SendMessageA(m_hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
        col.cx = 250;
        col.pszText = const_cast<char*>(m_pData->GetLanguage().GetColumnTitle(IDD_TESTER_SELECTION, IDC_SEL_LIST, 1));
        ::SendMessageA(m_hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
    }
    SetTexts();
    SetDialogButtonIcon(IDC_SEL_HELP, IDI_HELP_BUTTON, m_hProgramInstance);
    SetDialogButtonFocusedIcon(IDC_SEL_HELP, IDI_HELP_BUTTON_HOT, m_hProgramInstance);
    RECT rcClient;
    ::GetClientRect(hDlg, &rcClient);
    PlaceControls(rcClient.right, rcClient.bottom);
    StartDiscovery();
    return 1;
}

void CTesterSelectionDialog::Confirm()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    char text[512];
    LPARAM data = 0;
    int sel = static_cast<int>(::SendMessageA(m_hList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (sel < 0) sel = m_nSelected;
    if (sel < 0 || !GetItemData(m_hList, sel, &data) || !GetItemText(m_hList, sel, 0, text, sizeof(text)))
    {
        ::MessageBoxA(hDlg, m_pData->GetLanguage().GetMessageText(MSG_CONNECTION_FAILED), "Tester", MB_OK);
        return;
    }
    m_pData->ChooseTester(static_cast<unsigned short> LOWORD(data), text);
    char* bracket = strchr(text, '[');
    if (bracket) *bracket = 0;
    m_pData->Write("TESTER", "Last", text);
    RECT rc;
    ::GetWindowRect(hDlg, &rc);
    m_pData->StoreSelectionRect(rc);
    EndDialog(1);
}

void CTesterSelectionDialog::ChangeSetting()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    int sel = static_cast<int>(::SendMessageA(m_hList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    LPARAM data = 0;
    int called = 0;
    int last = 0;
    if (sel >= 0 && GetItemData(m_hList, sel, &data))
    {
        unsigned short t = static_cast<unsigned short> LOWORD(data);
        CTesterLibraries& libraries = m_pData->GetLibraries();
        CMyIniFile* pSettings = m_pData->GetTesterSettings();
        for (int ok = libraries.First(); ok; ok = libraries.Next(1))
        {
            unsigned short id = 0;
            if (!QueryTesterID(libraries, pSettings, &id) || id != t) continue;
            PFN_EDIT_TESTER_SETTING pEdit = libraries.LookUpAs<PFN_EDIT_TESTER_SETTING>("EditTesterSetting");
            if (!pEdit) continue;
            last = pEdit(pSettings);
            called = 1;
            PFN_GET_TESTER_SETTING pSetting = libraries.LookUpAs<PFN_GET_TESTER_SETTING>("GetTesterSetting");
            const char* setting = pSetting ? pSetting(pSettings) : nullptr;
            CDynString copy;
            copy.InitBuffer(SettingText(m_pData, pSettings, t, setting));
            SetItemText(m_hList, sel, 1, copy.GetString());
        }
    }
    if (!called || last == 0)
    {
        ::MessageBoxA(hDlg, m_pData->GetLanguage().GetMessageText(MSG_NO_SETTING), "Tester",
                      MB_OK | MB_ICONINFORMATION);
    }
}

void CTesterSelectionDialog::ShowHelp()
{
    if (!JoinPath(m_sScratch, m_pData->GetStartFolder(), "Tester.hlp")) return;
    ::WinHelpA(static_cast<HWND>(m_hWnd), m_sScratch.GetString(), HELP_CONTEXT, 30);
}

int CTesterSelectionDialog::OnHelp(tagHELPINFO* pHelp)
{
    (void)pHelp;
    ShowHelp();
    return 1;
}

// The discovery's last step enables the buttons, and the thread is still
// leaving then: a press that comes in between waits for it to have left
// (handling what it still sends to the dialog) instead of being lost.
// 1 when the control may act.
int CTesterSelectionDialog::Released(unsigned int nId)
{
    if (!::IsWindowEnabled(::GetDlgItem(static_cast<HWND>(m_hWnd), static_cast<int>(nId)))) return 0;
    return m_Thread.JoinHandlingSent(kLeaveMs);
}

int CTesterSelectionDialog::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    switch (LOWORD(wParam))
    {
        case IDOK:
            // OK is enabled only by the discovery's last step, after its last
            // walk; the thread may still be leaving then, so its enabled state,
            // not the running flag, tells whether a choice can be made.
            if (::IsWindowEnabled(::GetDlgItem(static_cast<HWND>(m_hWnd), IDOK))) Confirm();
            return 1;
        case IDCANCEL:
            if (!m_bFromMenu && Released(IDCANCEL)) EndDialog(-1);
            return 1;
        case IDC_SEL_UPDATE:
            if (Released(IDC_SEL_UPDATE)) StartDiscovery();
            return 1;
        case IDC_SEL_SETTING:
            if (Released(IDC_SEL_SETTING)) ChangeSetting();
            return 1;
        case IDC_SEL_HELP: ShowHelp(); return 1;
        case IDC_SEL_LANG:
            if (HIWORD(wParam) == CBN_SELCHANGE && Released(IDC_SEL_LANG))
            {
                CTesterLanguage& language = m_pData->GetLanguage();
                language.Change(
                    CTesterLanguage::GetBoxSelection(::GetDlgItem(static_cast<HWND>(m_hWnd), IDC_SEL_LANG)));
                SetTexts();
                StartDiscovery();
            }
            return 1;
    }
    return 0;
}

int CTesterSelectionDialog::OnNotify(unsigned int wParam, long lParam)
{
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr || wParam != IDC_SEL_LIST) return 0;
    if (hdr->code == LVN_ITEMCHANGED)
    {
        NMLISTVIEW* lv = reinterpret_cast<NMLISTVIEW*>(lParam);
        if ((lv->uNewState & LVIS_SELECTED) && !(lv->uOldState & LVIS_SELECTED)) m_nSelected = lv->iItem;
    }
    else if (hdr->code == LVN_ITEMACTIVATE)
    {
        if (::IsWindowEnabled(::GetDlgItem(static_cast<HWND>(m_hWnd), IDOK))) Confirm();
    }
    return 0;
}

int CTesterSelectionDialog::OnClose()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    if (m_Thread.IsRunning())
    {
        ::MessageBoxA(hDlg, m_pData->GetLanguage().GetMessageText(MSG_CANNOT_CLOSE_NOW), "Tester",
                      MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
    if (m_bFromMenu)
    {
        if (::MessageBoxA(hDlg, m_pData->GetLanguage().GetMessageText(MSG_REALLY_QUIT), "Tester",
                          MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return 1;
        PostQuitMessage(0);
    }
    EndDialog(2);
    return 1;
}

int CTesterSelectionDialog::OnSizing(unsigned int nEdge, long lParam)
{
    RECT* rc = reinterpret_cast<RECT*>(lParam);
    if (!rc) return 0;
    if (rc->right - rc->left < 570)
    {
        if (nEdge == WMSZ_LEFT || nEdge == WMSZ_TOPLEFT || nEdge == WMSZ_BOTTOMLEFT)
            rc->left = rc->right - 570;
        else
            rc->right = rc->left + 570;
    }
    if (rc->bottom - rc->top < 260)
    {
        if (nEdge == WMSZ_TOP || nEdge == WMSZ_TOPLEFT || nEdge == WMSZ_TOPRIGHT)
            rc->top = rc->bottom - 260;
        else
            rc->bottom = rc->top + 260;
    }
    return 1;
}

int CTesterSelectionDialog::OnSize(unsigned long nType, unsigned short cx, unsigned short cy)
{
    (void)nType;
    PlaceControls(cx, cy);
    return 0;
}

void CTesterSelectionDialog::PlaceControls(int cx, int cy)
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    struct Item
    {
        HWND h;
        int w;
        int hgt;
    };
    auto get = [hDlg](unsigned int id) {
        Item it;
        it.h = ::GetDlgItem(hDlg, id);
        RECT r = {0, 0, 0, 0};
        if (it.h) ::GetWindowRect(it.h, &r);
        it.w = r.right - r.left;
        it.hgt = r.bottom - r.top;
        return it;
    };
    auto place = [](const Item& it, int x, int y, int w, int h) {
        if (it.h) ::SetWindowPos(it.h, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    Item cancel = get(IDCANCEL), ok = get(IDOK), update = get(IDC_SEL_UPDATE), help = get(IDC_SEL_HELP);
    Item setting = get(IDC_SEL_SETTING), progress = get(IDC_SEL_PROGRESS), lang = get(IDC_SEL_LANG);
    Item langLabel = get(IDC_SEL_LANG_LABEL), label = get(IDC_SEL_LABEL);

    int cancelX = cx - 5 - cancel.w;
    place(cancel, cancelX, cy - 5 - cancel.hgt, cancel.w, cancel.hgt);
    int okX = cancelX - 10 - ok.w;
    place(ok, okX, cy - 5 - ok.hgt, ok.w, ok.hgt);
    place(update, 5, cy - 5 - update.hgt, update.w, update.hgt);
    int helpX = 5 + update.w + 10;
    place(help, helpX, cy - 5 - help.hgt, help.w, help.hgt);
    int settingX = (cx - setting.w) / 2;
    int settingY;
    if (okX - (helpX + help.w) - 15 >= setting.w)
        settingY = cy - 5 - setting.hgt;
    else
        settingY = cy - (ok.hgt + 10) - setting.hgt;
    place(setting, settingX, settingY, setting.w, setting.hgt);
    int progressBottom = settingY - 5;
    int progressTop = settingY - 14;
    place(progress, 5, progressTop, cx - 10, progressBottom - progressTop);
    place(lang, cx - 5 - lang.w, 2, lang.w, lang.hgt);
    place(langLabel, cx - 5 - lang.w - 10 - langLabel.w, 5, langLabel.w, langLabel.hgt);
    place(label, 5, 5, label.w, label.hgt);
    int listTop = 5 + label.hgt + 2;
    if (m_hList)
        ::SetWindowPos(m_hList, nullptr, 5, listTop, cx - 10, progressTop - listTop, SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(hDlg, nullptr, TRUE);
}
