// The EEPROM write (2001).  Its texts are fixed Czech ones: the dialog is
// not translated.  Its type filter is the shared one (type_filter_dialog.h).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "testers/helda/common/db_record.h"
#include "testers/helda/common/eeprom_dialogs.h"
#include "testers/helda/common/eeprom_write_status.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/helda_texts.h"
#include "testers/helda/common/kestrion_rig.h"

const _TYPE_FILTER_FORM g_HeldaTypeFilterForm = {IDD_TYPE_FILTER, IDC_F_LIST};

namespace {

const char kFirstCaption[] = "Úprava dat pro první zápis do EEPROM";
const char kServiceCaption[] = "Úprava dat pro servisní zápis do EEPROM";
const char kWritten[] = "Zápis do EEPROM byl ukončen, nyní se provede opětovné otestování načtených dat";
const int kTypeText = 15;
const unsigned int kVersionControls[4] = {IDC_W_HW_BOX, IDC_W_SW_BOX, IDC_W_CHANGE_BOX,
                                          IDC_W_NUMBER};  // the record's type field keeps its NUL

struct Rect
{
    unsigned int id;
    int l, t, r, b;
};
// The coloured labels: module type, serial number, HW, SW, change version.
const Rect kLabels[5] = {{IDC_W_TYPE_LABEL, 23, 106, 136, 122},
                         {IDC_W_SERIAL_LABEL, 23, 203, 136, 219},
                         {IDC_W_HW_LABEL, 23, 130, 136, 146},
                         {IDC_W_SW_LABEL, 23, 154, 136, 170},
                         {IDC_W_CHANGE_LABEL, 23, 179, 136, 195}};
const char* const kLabelTexts[5] = {"Typ modulu:", "Výrobní číslo:", "Verze HW:", "Verze SW:", "Verze změny:"};
const unsigned char kLabelFlags[5] = {1, 2, 4, 8, 16};

LRESULT CALLBACK NumberProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CEEPROMWriteDialog* pDialog = reinterpret_cast<CEEPROMWriteDialog*>(GetPropA(hWnd, "HeldaWrite"));
    WNDPROC pOld = reinterpret_cast<WNDPROC>(GetPropA(hWnd, "HeldaWriteProc"));
    if (nMsg == WM_KEYDOWN && pDialog != nullptr) switch (wParam)
        {
            case VK_PRIOR:
            case VK_HOME:
            case VK_NEXT:
            case VK_END:
            case VK_UP:
            case VK_DOWN: pDialog->OnNumberKey(static_cast<unsigned int>(wParam)); return 0;
            default: break;
        }
    return pOld ? CallWindowProcA(pOld, hWnd, nMsg, wParam, lParam) : 0;
}

}  // namespace

CEEPROMWriteDialog::CEEPROMWriteDialog(void* hParent, void* hInstance, CKestrionRig* pTester, int bFirstWrite)
    : CHeldaDialog(IDD_EEPROM_WRITE, hParent, hInstance, pTester),
      m_pFilter(pTester->GetFilterFlag()),
      m_pFilterList(pTester->GetFilterList()),
      m_nFlags(1),
      m_nVersion(0),
      m_bFirstWrite(bFirstWrite),
      m_nWhichDate(bFirstWrite ? 0 : 1),
      m_pOldNumberProc(nullptr)
{
    std::memset(&m_Param, 0, sizeof m_Param);
    std::memset(&m_Record, 0, sizeof m_Record);
    m_szToday[0] = '\0';
}

CEEPROMWriteDialog::~CEEPROMWriteDialog() = default;

int CEEPROMWriteDialog::SendDb(unsigned int nId, unsigned int nCode, void* pRecord)
{
    return static_cast<int>(::SendMessageA(static_cast<HWND>(GetParent()), WM_COMMAND, MAKEWPARAM(nId, nCode),
                                           reinterpret_cast<LPARAM>(pRecord)));
}

void CEEPROMWriteDialog::CopyText(unsigned short nAddress, int nLength, char* pOut, char cStop)
{
    const unsigned char* p = m_pTester->ReadEEPROMRandom(nAddress);
    int n = 0;
    for (; p != nullptr && n < nLength && p[n] != 0 && (cStop == 0 || p[n] != cStop); ++n)
        pOut[n] = static_cast<char>(p[n]);
    pOut[n] = '\0';
}

int CEEPROMWriteDialog::OnInitDialog()
{
    EEPROMWriteToday(m_szToday, sizeof m_szToday);
    SetWindowTextA(m_bFirstWrite ? kFirstCaption : kServiceCaption);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_W_PREFIX, EM_LIMITTEXT, 4, 0);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_W_NUMBER, EM_LIMITTEXT, 4, 0);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_W_HW, EM_LIMITTEXT, 8, 0);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_W_SW, EM_LIMITTEXT, 8, 0);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_W_CHANGE, EM_LIMITTEXT, 4, 0);
    HWND hNumber = static_cast<HWND>(GetDlgItem(IDC_W_NUMBER));
    SetPropA(hNumber, "HeldaWrite", this);
    SetPropA(
        hNumber, "HeldaWriteProc",
        reinterpret_cast<HANDLE>(SetWindowLongPtrA(hNumber, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NumberProc))));
    for (int i = 0; i < 5; ++i)
        CreateText(m_Labels[i], m_hWnd, kLabels[i].id, kLabelTexts[i], kLabels[i].l, kLabels[i].t, kLabels[i].r,
                   kLabels[i].b, MCTS_RIGHT);
    CreateText(m_Status, m_hWnd, IDC_W_STATUS, m_bFirstWrite ? g_szWriteAskInput : "", 98, 309, 540, 350,
               WS_BORDER | MCTS_CENTER | MCTS_VCENTER);
    if (m_bFirstWrite)
    {
        CheckDlgButton(IDC_W_FILTER, *m_pFilter == 1);
        m_nFlags = FLAG_TYPE;
        SetDlgItemTextA(IDC_W_PD, m_szToday);
        SetDlgItemTextA(IDC_W_SD, "");
        for (unsigned int id : kVersionControls) EnableDialogItem(id, 0);
        FillTypes();
    }
    else
    {
        m_nFlags = 0;
        SetDlgItemTextA(IDC_W_SD, m_szToday);
        FillFromUnit();
    }
    UpdateStatus();
    return 1;
}

void CEEPROMWriteDialog::FillTypes()
{
    HWND hList = static_cast<HWND>(GetDlgItem(IDC_W_TYPE));
    ::SendMessageA(hList, CB_RESETCONTENT, 0, 0);
    char szType[DB_TYPE_BUFFER];
    char szName[DB_TYPE_BUFFER + 1];
    const int bFiltered = IsDlgButtonChecked(IDC_W_FILTER);
    for (unsigned int nId = ID_DB_FIRST_TYPE;; nId = ID_DB_NEXT_TYPE)
    {
        std::memset(szType, 0, sizeof szType);
        SendDb(nId, DB_TYPE_CODE, szType);
        if (DbFieldText(szType, sizeof szType, szName, sizeof szName) < 2) break;
        if (!bFiltered || TypeFilterHolds(m_pFilterList, szName))
            ::SendMessageA(hList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szName));
    }
    if (::SendMessageA(hList, CB_GETCOUNT, 0, 0) == 1)
    {
        ::SendMessageA(hList, CB_SETCURSEL, 0, 0);
        TypeChosen();
        ::SetFocus(static_cast<HWND>(GetDlgItem(IDC_W_NUMBER)));
    }
}

void CEEPROMWriteDialog::TypeChosen()
{
    char szType[64] = "";
    HWND hList = static_cast<HWND>(GetDlgItem(IDC_W_TYPE));
    const LRESULT nSel = ::SendMessageA(hList, CB_GETCURSEL, 0, 0);
    if (nSel < 0 || ::SendMessageA(hList, CB_GETLBTEXTLEN, nSel, 0) >= static_cast<LRESULT>(sizeof szType)) return;
    ::SendMessageA(hList, CB_GETLBTEXT, nSel, reinterpret_cast<LPARAM>(szType));
    if (m_nFlags & FLAG_TYPE) m_nFlags = static_cast<unsigned char>((m_nFlags & ~FLAG_TYPE) | FLAG_SERIAL);
    for (unsigned int id : kVersionControls) EnableDialogItem(id, 1);
    m_pTester->ResetCacheEEPROM();
    CEEPROMCache& cache = m_pTester->GetCache();
    m_Param.nAddress = -1;
    m_Param.nLength = -1;
    m_Param.nType = -1;
    DbSetField(m_Param.sValue, sizeof m_Param.sValue, szType);
    for (unsigned int nId = ID_DB_FIRST_PARAM;; nId = ID_DB_NEXT_PARAM)
    {
        m_Param.nAddress = -1;
        SendDb(nId, 0, &m_Param);
        if (m_Param.nAddress < 0) break;
        DbApplyParam(cache, m_Param);
    }
    char sz[32];
    CopyText(24, 14, sz, 0);
    SetDlgItemTextA(IDC_W_NAME, sz);
    CopyText(56, 8, sz, 0);
    SetDlgItemTextA(IDC_W_HW, sz);
    CopyText(64, 8, sz, 0);
    SetDlgItemTextA(IDC_W_SW, sz);
    CopyText(72, 4, sz, 0);
    SetDlgItemTextA(IDC_W_CHANGE, sz);
    char szPrefix[8];
    CopyText(80, 4, szPrefix, 0);
    char* pQuestion = std::strchr(szPrefix, '?');
    EnableDialogItem(IDC_W_PREFIX, pQuestion != nullptr);
    if (pQuestion) *pQuestion = '\0';
    if (std::strlen(szPrefix) < 4)
    {
        char szCode[16];
        CopyText(40, 14, szCode, 0);
        const char* pDot = std::strchr(szCode, '.');
        if (pDot != nullptr && pDot - szCode >= 4)
            lstrcpynA(szPrefix, pDot - 4, 5);
        else
            lstrcpyA(szPrefix, g_szWriteDefaultPrefix);
    }
    SetDlgItemTextA(IDC_W_PREFIX, szPrefix);
    const unsigned char* e = m_pTester->ReadEEPROMRandom(0);
    SetInterfaceText(e[122], 0);
    m_nVersion = e[3];
    SetDlgItemInt(IDC_W_VERSION, e[3], 0);
    ShowExtended(e[3] & 1);
    CheckSerial();
    UpdateStatus();
}

void CEEPROMWriteDialog::SetInterfaceText(unsigned char n, int bService)
{
    const char* p = n == 1 ? "sériové" : n == 2 ? "paralelní" : (bService && n == 0) ? "bez rozlišení" : "neznámé";
    SetDlgItemTextA(IDC_W_IFACE, p);
}

void CEEPROMWriteDialog::ShowExtended(int bEnable)
{
    const int bCounter = m_pTester->GetRigTable().nKind == KESTRION_RIG_ZABLE;
    EnableDialogItem(IDC_W_GROUP_EX, bEnable);
    for (unsigned int id = IDC_W_EX_FIRST; id <= IDC_W_EX_LAST; ++id)
        if (!bCounter || id <= 32921 || id >= 32936) EnableDialogItem(id, bEnable);
    if (!bEnable) return;
    const unsigned char* e = m_pTester->ReadEEPROMRandom(0);
    char sz[40];
    SetDlgItemInt(32937, e[128] | e[129] << 8, 0);
    SetDlgItemInt(32939, e[130], 0);
    SetDlgItemInt(32941, e[131], 0);
    if (bCounter)
    {
        SetDlgItemTextA(32920, (e[132] & 0x80) ? "4" : "2");
        SetDlgItemTextA(32921, (e[132] & 0x01) ? "ano" : "ne");
        return;
    }
    static const unsigned int kSingles[6] = {32921, 32923, 32925, 32927, 32928, 32930};
    for (int i = 0; i < 6; ++i)
    {
        float f;
        std::memcpy(&f, e + 132 + 4 * i, 4);
        std::snprintf(sz, sizeof sz, i < 4 ? "%e" : "%2.2f", static_cast<double>(f));
        SetDlgItemTextA(kSingles[i], sz);
    }
    SetDlgItemInt(32933, e[156] | e[157] << 8, 0);
    SetDlgItemInt(32934, e[158] | e[159] << 8, 0);
}

void CEEPROMWriteDialog::FillFromUnit()
{
    const unsigned char* e = m_pTester->ReadEEPROMRandom(0);
    m_nVersion = e[3];
    SetDlgItemInt(IDC_W_VERSION, e[3], 0);
    char sz[32];
    CopyText(40, 14, sz, '\r');
    // Blanks trimmed at both ends.
    char* pStart = sz;
    while (*pStart == ' ') ++pStart;
    for (int n = lstrlenA(pStart); n > 0 && pStart[n - 1] == ' '; --n) pStart[n - 1] = '\0';
    HWND hList = static_cast<HWND>(GetDlgItem(IDC_W_TYPE));
    ::SendMessageA(hList, CB_RESETCONTENT, 0, 0);
    ::SendMessageA(hList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pStart));
    ::SendMessageA(hList, CB_SETCURSEL, 0, 0);
    EnableDialogItem(IDC_W_TYPE, 0);
    CopyText(95, 10, sz, 0);
    SetDlgItemTextA(IDC_W_PD, sz);
    EnableDialogItem(IDC_W_PD, 0);
    char szSerial[16];
    CopyText(80, 10, szSerial, ' ');
    SetDlgItemTextA(IDC_W_NUMBER, lstrlenA(szSerial) > 4 ? szSerial + 4 : "");
    szSerial[4] = '\0';
    SetDlgItemTextA(IDC_W_PREFIX, szSerial);
    EnableDialogItem(IDC_W_NUMBER, 0);
    EnableDialogItem(IDC_W_PREFIX, 0);
    CopyText(24, 16, sz, 0);
    SetDlgItemTextA(IDC_W_NAME, sz);
    EnableDialogItem(IDC_W_NAME, 0);
    CopyText(56, 8, sz, 0);
    SetDlgItemTextA(IDC_W_HW, sz);
    CopyText(64, 8, sz, 0);
    SetDlgItemTextA(IDC_W_SW, sz);
    CopyText(72, 4, sz, ' ');
    SetDlgItemTextA(IDC_W_CHANGE, sz);
    SetInterfaceText(e[122], 1);
    ShowExtended((e[128] | e[129] << 8) == 126);
}

void CEEPROMWriteDialog::CheckVersionBox(unsigned int nBox, unsigned int nEdit, unsigned char nFlag)
{
    const int bTicked = IsDlgButtonChecked(nBox);
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nEdit, EM_SETREADONLY, !bTicked, 0);
    if (bTicked && GetDialogItemTextLength(nEdit) < 2)
        m_nFlags |= nFlag;
    else
        m_nFlags = static_cast<unsigned char>(m_nFlags & ~nFlag);
}

void CEEPROMWriteDialog::CheckSerial()
{
    if (m_nFlags & FLAG_TYPE) return;
    if (GetDialogItemTextLength(IDC_W_PREFIX) < 4 || GetDialogItemTextLength(IDC_W_NUMBER) < 4)
        m_nFlags |= FLAG_SERIAL;
    else
        m_nFlags = static_cast<unsigned char>(m_nFlags & ~FLAG_SERIAL);
}

void CEEPROMWriteDialog::UpdateStatus()
{
    EnableDialogItem(IDC_W_WRITE, m_nFlags == 0);
    m_Status.SetWindowTextA(EEPROMWriteStatusText(m_nFlags));
    m_Status.InvalidateRect(nullptr, 1);
    for (CMyColoredText& l : m_Labels) l.InvalidateRect(nullptr, 1);
}

void CEEPROMWriteDialog::OnNumberKey(unsigned int nKey)
{
    HWND hList = static_cast<HWND>(GetDlgItem(IDC_W_TYPE));
    const int nCount = static_cast<int>(::SendMessageA(hList, CB_GETCOUNT, 0, 0));
    if (nCount <= 0 || !m_bFirstWrite) return;
    const int nOld = static_cast<int>(::SendMessageA(hList, CB_GETCURSEL, 0, 0));
    int nNew = nOld;
    if (nKey == VK_PRIOR || nKey == VK_HOME) nNew = 0;
    if (nKey == VK_NEXT || nKey == VK_END) nNew = nCount - 1;
    if (nKey == VK_UP) nNew = nOld > 0 ? nOld - 1 : 0;
    if (nKey == VK_DOWN) nNew = nOld < nCount - 1 ? nOld + 1 : nCount - 1;
    if (nNew == nOld) return;
    ::SendMessageA(hList, CB_SETCURSEL, nNew, 0);
    TypeChosen();
}

int CEEPROMWriteDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    const unsigned int nCode = HIWORD(wParam);
    if (m_nFlags & FLAG_WRITING) return 1;
    switch (id)
    {
        case IDC_W_TYPE:
            if (nCode == CBN_SELCHANGE) TypeChosen();
            return 1;
        case IDC_W_HW:
        case IDC_W_HW_BOX: CheckVersionBox(IDC_W_HW_BOX, IDC_W_HW, FLAG_HW); break;
        case IDC_W_SW:
        case IDC_W_SW_BOX: CheckVersionBox(IDC_W_SW_BOX, IDC_W_SW, FLAG_SW); break;
        case IDC_W_CHANGE:
        case IDC_W_CHANGE_BOX: CheckVersionBox(IDC_W_CHANGE_BOX, IDC_W_CHANGE, FLAG_CHANGE); break;
        case IDC_W_PREFIX:
        case IDC_W_NUMBER: CheckSerial(); break;
        case IDC_W_FILTER:
            if (IsDlgButtonChecked(IDC_W_FILTER))
            {
                CTypeFilterDialog filter(g_HeldaTypeFilterForm, m_hWnd, m_hInstanceDLL, m_pFilterList,
                                         m_pTester->GetRigTable().pTypeFilterCaption);
                if (filter.ShowModalDialog() != 1) CheckDlgButton(IDC_W_FILTER, 0);
            }
            if (m_bFirstWrite) FillTypes();
            break;
        case IDC_W_INCOMPLETE:
            if (IsDlgButtonChecked(IDC_W_INCOMPLETE))
                m_pTester->Box(m_hWnd, g_szWriteIncomplete, MB_ICONWARNING | MB_OK);
            return 1;
        case IDC_W_WRITE: Write(); return 1;
        case IDC_W_CANCEL:
        case IDCANCEL: EndDialog(-1); return 1;
        default: return 0;
    }
    UpdateStatus();
    return 1;
}

void CEEPROMWriteDialog::FillWorkingCopy()
{
    CKestrionRig& t = *m_pTester;
    char sz[64], szA[16], szB[16];
    t.WriteCacheEEPROMNumber(0, 2, 126);
    t.WriteCacheEEPROMNumber(2, 1, 2);
    t.WriteCacheEEPROMNumber(3, 1, t.GetRigTable().nMinorVersion);
    t.WriteCacheEEPROMText(4, 20, HELDA_MAKER, 1);
    GetDlgItemTextA(IDC_W_NAME, sz, 17);
    t.WriteCacheEEPROMText(24, 16, sz, 0);
    HWND hList = static_cast<HWND>(GetDlgItem(IDC_W_TYPE));
    const LRESULT nSel = ::SendMessageA(hList, CB_GETCURSEL, 0, 0);
    if (nSel >= 0 && ::SendMessageA(hList, CB_GETLBTEXTLEN, nSel, 0) < static_cast<LRESULT>(sizeof sz))
    {
        ::SendMessageA(hList, CB_GETLBTEXT, nSel, reinterpret_cast<LPARAM>(sz));
        t.WriteCacheEEPROMText(40, 16, sz, 1);
    }
    GetDlgItemTextA(IDC_W_HW, sz, 9);
    t.WriteCacheEEPROMText(56, 8, sz, 0);
    GetDlgItemTextA(IDC_W_SW, sz, 9);
    t.WriteCacheEEPROMText(64, 8, sz, 0);
    GetDlgItemTextA(IDC_W_CHANGE, sz, 5);
    t.WriteCacheEEPROMText(72, 4, sz, 0);
    GetDlgItemTextA(IDC_W_PREFIX, szA, 5);
    GetDlgItemTextA(IDC_W_NUMBER, szB, 5);
    wsprintfA(sz, "S/N:%s%s", szA, szB);
    t.WriteCacheEEPROMText(76, 16, sz, 1);
    GetDlgItemTextA(IDC_W_PD, szA, 11);
    wsprintfA(sz, "PD:%s", szA);
    t.WriteCacheEEPROMText(92, 14, sz, 0);
    GetDlgItemTextA(IDC_W_SD, szA, 11);
    wsprintfA(sz, "SD:%s", szA);
    t.WriteCacheEEPROMText(106, 14, sz, 0);
    t.WriteCacheEEPROMText(120, 2, "", 1);
    t.WriteCacheEEPROMText(124, 2, "  ", 0);
}

int CEEPROMWriteDialog::DoWrite()
{
    m_nFlags |= FLAG_WRITING;
    EEPROMWriteBegins(*this, m_Status, IDC_W_WRITE, IDC_W_CANCEL);
    FillWorkingCopy();
    if (m_pTester->WriteEEPROM()) return 1;
    m_nFlags = static_cast<unsigned char>(m_nFlags & ~FLAG_WRITING);
    EEPROMWriteFailed(*this, IDC_W_WRITE, IDC_W_CANCEL);
    UpdateStatus();
    return 0;
}

void CEEPROMWriteDialog::Write()
{
    if (IsDlgButtonChecked(IDC_W_INCOMPLETE))
    {
        if (DoWrite()) EndDialog(1);
        return;
    }
    *m_pFilter = IsDlgButtonChecked(IDC_W_FILTER) ? 1 : 0;
    std::memset(&m_Record, 0, sizeof m_Record);
    char szA[8], szB[8], sz[40];
    GetDlgItemTextA(IDC_W_PREFIX, szA, 5);
    GetDlgItemTextA(IDC_W_NUMBER, szB, 5);
    wsprintfA(sz, "%s%s", szA, szB);
    DbSetField(m_Record.sSerial, sizeof m_Record.sSerial, sz);
    GetDlgItemTextA(m_nWhichDate ? IDC_W_SD : IDC_W_PD, sz, 11);
    DbSetField(m_Record.sDate, sizeof m_Record.sDate, sz);
    m_Record.nWhichDate = m_nWhichDate;
    HWND hList = static_cast<HWND>(GetDlgItem(IDC_W_TYPE));
    const LRESULT nSel = ::SendMessageA(hList, CB_GETCURSEL, 0, 0);
    if (nSel >= 0 && ::SendMessageA(hList, CB_GETLBTEXTLEN, nSel, 0) < static_cast<LRESULT>(sizeof sz))
    {
        ::SendMessageA(hList, CB_GETLBTEXT, nSel, reinterpret_cast<LPARAM>(sz));
        sz[kTypeText] = '\0';
        DbSetField(m_Record.sType, sizeof m_Record.sType, sz);
    }
    else
        m_pTester->Box(m_hWnd, g_szWriteNoType, MB_ICONERROR | MB_OK);
    SendDb(ID_DB_STORE_RECORD, 0, &m_Record);
    if (m_Record.nResult == 0 || m_Record.nRecordID == 0) return;
    if (!DoWrite()) return;
    ::MessageBoxA(static_cast<HWND>(m_hWnd), kWritten, g_szWriteTitle, MB_ICONINFORMATION | MB_OK);
    EndDialog(1);
}

int CEEPROMWriteDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    for (int i = 0; i < 5; ++i)
        if (nId == kLabels[i].id && (m_nFlags & kLabelFlags[i])) Colour(pParam, 255, 0, 0);
    if (nId == IDC_W_STATUS && pParam) EEPROMWriteStatusColour(m_nFlags, *pParam);
    return 0;
}
