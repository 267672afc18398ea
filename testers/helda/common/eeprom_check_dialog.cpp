// The EEPROM check (2004), its help (2002) and the data view (2003).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "testers/frame/frametext.h"
#include "testers/helda/common/eeprom_dialogs.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/kestrion_rig.h"

namespace {

const int kRows = 8;
const char kWriteTitle[] = "Zápis do EEPROM";
const char kCrcLine[] = "CRC jednotlivých bloků: ";
const char kReadFailed[] = "Nepodařilo se vyčíst obsah EEPROM, data nebudou zobrazena.";
const unsigned short kCrcAt[4] = {126, 254, 382, 510};
const unsigned short kWrongFlags[4] = {CEEPROMCache::FLAG_BASIC_CRC, CEEPROMCache::FLAG_BASIC_EX_CRC,
                                       CEEPROMCache::FLAG_ALTER_CRC, CEEPROMCache::FLAG_ALTER_EX_CRC};
const unsigned short kAbsentFlags[4] = {CEEPROMCache::FLAG_BASIC_ABSENT, CEEPROMCache::FLAG_BASIC_EX_ABSENT,
                                        CEEPROMCache::FLAG_ALTER_ABSENT, CEEPROMCache::FLAG_ALTER_EX_ABSENT};

}  // namespace

// ---- the check ----

CEEPROMCheckDialog::CEEPROMCheckDialog(void* hParent, void* hInstance, CKestrionRig* pTester, unsigned short wMode,
                                       int bReset)
    : CHeldaDialog(IDD_EEPROM_CHECK, hParent, hInstance, pTester),
      m_hThread(nullptr),
      m_wMode(wMode),
      m_nState(STATE_NONE),
      m_bReset(bReset),
      m_bAfterWrite(0),
      m_bRunning(0),
      m_bClosable(0)
{}

CEEPROMCheckDialog::~CEEPROMCheckDialog()
{
    // The worker ends within its page reads; the dialog is gone only after.
    JoinWorker(&m_hThread, INFINITE);
}

int CEEPROMCheckDialog::OnInitDialog()
{
    static const unsigned int kIds[] = {32772, 32773, 32774, 32775, 32776, 32777, 32778, 32779,
                                        32771, 32780, 32770, 32781, 32791, 32792, 32794, 32796};
    SetTexts(kIds, sizeof kIds / sizeof kIds[0]);
    for (unsigned int id = IDC_C_GROUP; id <= IDC_C_SERIAL; ++id) EnableDialogItem(id, 0);
    Restart(0);
    return 1;
}

void CEEPROMCheckDialog::SetIcon(unsigned int nControl, unsigned int nIcon)
{
    // At the icon's own size (16 x 16), not stretched to the system's icon
    // size: the rows stand 14 units apart.
    HICON h = static_cast<HICON>(
        LoadImageA(static_cast<HINSTANCE>(m_hInstanceDLL), MAKEINTRESOURCEA(nIcon), IMAGE_ICON, 0, 0, LR_SHARED));
    SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nControl, STM_SETICON, reinterpret_cast<WPARAM>(h), 0);
}

void CEEPROMCheckDialog::Restart(int bAfterWrite)
{
    JoinWorker(&m_hThread, INFINITE);
    m_bAfterWrite = bAfterWrite;
    SetIcon(IDC_C_ICON_FIRST, IDI_HELDA_RUNNING);
    for (int i = 1; i < kRows; ++i) SetIcon(IDC_C_ICON_FIRST + i, IDI_HELDA_NOT_RUN);
    static const unsigned int kReset[3] = {IDC_C_STATUS, IDC_C_OK, IDC_C_SHOW};
    for (unsigned int id : kReset) SetDlgItemTextA(id, m_pTester->GetDialogControlName(IDD_EEPROM_CHECK, id));
    EnableDialogItem(IDC_C_OK, 0);
    EnableDialogItem(IDC_C_SHOW, 0);
    EnableDialogItem(IDC_C_REPAIR, 0);
    InterlockedExchange(&m_bRunning, 1);
    if (!StartWorker(&m_hThread, Worker, this)) InterlockedExchange(&m_bRunning, 0);
}

DWORD WINAPI CEEPROMCheckDialog::Worker(void* p)
{
    CEEPROMCheckDialog* pThis = static_cast<CEEPROMCheckDialog*>(p);
    const int r = pThis->Check();
    InterlockedExchange(&pThis->m_bRunning, 0);
    return static_cast<DWORD>(r);
}

int CEEPROMCheckDialog::ReadRows()
{
    typedef int (CKestrionRig::*Read)(int);
    static const Read kReads[4] = {&CKestrionRig::ReadEEPROMBasic, &CKestrionRig::ReadEEPROMAlter,
                                   &CKestrionRig::ReadEEPROMBasicEx, &CKestrionRig::ReadEEPROMAlterEx};
    for (int row = 0; row < 4; ++row)
    {
        if ((m_pTester->*kReads[row])(row == 0 ? m_bReset : 0))
        {
            if (row == 0) m_bReset = 0;
            SetIcon(IDC_C_ICON_FIRST + row, IDI_HELDA_PASSED);
            SetIcon(IDC_C_ICON_FIRST + row + 1, IDI_HELDA_RUNNING);
            continue;
        }
        SetIcon(IDC_C_ICON_FIRST + row, IDI_HELDA_FAILED);
        const int bBasicRows = row < 2;
        Failed(bBasicRows ? STATE_BASIC_UNREAD : STATE_EX_UNREAD, 60 + row, bBasicRows ? 64 : 66, bBasicRows ? 65 : 67,
               50);
        return 0;
    }
    return 1;
}

void CEEPROMCheckDialog::ShowCRCRows(unsigned short nFlags)
{
    for (int i = 0; i < 4; ++i)
    {
        unsigned int nIcon = IDI_HELDA_PASSED;
        if (nFlags & kWrongFlags[i])
            nIcon = IDI_HELDA_FAILED;
        else if (nFlags & kAbsentFlags[i])
            nIcon = IDI_HELDA_EMPTY;
        SetIcon(IDC_C_ICON_FIRST + 4 + i, nIcon);
    }
}

void CEEPROMCheckDialog::FieldText(unsigned short nAddress, int nLength, char* pOut)
{
    const unsigned char* p = m_pTester->ReadEEPROMRandom(nAddress);
    if (p == nullptr)
    {
        lstrcpyA(pOut, "CHYBA!!");
        return;
    }
    int n = 0;
    for (; n < nLength && p[n] != 0; ++n) pOut[n] = static_cast<char>(p[n]);
    pOut[n] = '\0';
}

// The check's end on a failure, in the order Passed keeps: the result line,
// then the worker counts as done, then the state and the buttons.
void CEEPROMCheckDialog::Failed(int nState, unsigned int nStatus, unsigned int nOk, unsigned int nShow,
                                unsigned int nLine)
{
    m_pTester->ResultLine(GetParent(), nullptr, m_pTester->GetMessageA(nLine), RESULT_ERROR);
    InterlockedExchange(&m_bRunning, 0);
    m_nState = nState;
    SetDlgItemTextA(IDC_C_STATUS, m_pTester->GetMessageA(nStatus));
    SetDlgItemTextA(IDC_C_OK, m_pTester->GetMessageA(nOk));
    SetDlgItemTextA(IDC_C_SHOW, m_pTester->GetMessageA(nShow));
    EnableDialogItem(IDC_C_OK, 1);
    EnableDialogItem(IDC_C_SHOW, 1);
}

void CEEPROMCheckDialog::Passed()
{
    void* hOwner = GetParent();
    char szName[20], szType[20], szSerial[20];
    FieldText(24, 16, szName);
    FieldText(40, 14, szType);
    FieldText(80, 10, szSerial);
    SetDlgItemTextA(IDC_C_NAME, szName);
    SetDlgItemTextA(IDC_C_TYPE, szType);
    SetDlgItemTextA(IDC_C_SERIAL, szSerial);
    if (m_bAfterWrite)
    {
        char szLine[80];
        lstrcpyA(szLine, kCrcLine);
        for (int i = 0; i < 4; ++i)
        {
            const unsigned char* p = m_pTester->ReadEEPROMRandom(kCrcAt[i]);
            wsprintfA(szLine + lstrlenA(szLine), i ? " %02X%02X" : "%02X%02X", p[0], p[1]);
        }
        m_pTester->ResultLine(hOwner, kWriteTitle, szLine, RESULT_DATA);
    }
    m_pTester->ResultLine(hOwner, m_pTester->GetMessageA(56), nullptr, RESULT_CONFIG);
    FrameSubstitute(m_sWork, m_pTester->GetMessageA(57), szName);
    m_pTester->ResultLine(hOwner, nullptr, m_sWork.GetString(), RESULT_CONFIG);
    FrameSubstitute(m_sWork, m_pTester->GetMessageA(58), szType);
    m_pTester->ResultLine(hOwner, nullptr, m_sWork.GetString(), RESULT_CONFIG);
    FrameSubstitute(m_sWork, m_pTester->GetMessageA(59), szSerial);
    m_pTester->ResultLine(hOwner, nullptr, m_sWork.GetString(), RESULT_CONFIG);
    // The buttons come last and the worker counts as done before them: a
    // press as soon as they are enabled would otherwise be dropped as one
    // that came while the check ran.
    InterlockedExchange(&m_bRunning, 0);
    m_nState = STATE_PASSED;
    SetDlgItemTextA(IDC_C_STATUS, m_pTester->GetMessageA(51));
    EnableDialogItem(IDC_C_OK, 1);
    EnableDialogItem(IDC_C_SHOW, 1);
    EnableDialogItem(IDC_C_REPAIR, 1);
    for (unsigned int id = IDC_C_GROUP; id <= IDC_C_SERIAL; ++id) EnableDialogItem(id, 1);
}

int CEEPROMCheckDialog::Check()
{
    if (m_pTester == nullptr || m_hWnd == nullptr) return -1;
    if (!ReadRows()) return -2;
    const unsigned short nFlags = static_cast<unsigned short>(m_pTester->TestCRC());
    ShowCRCRows(nFlags);
    if ((nFlags & CEEPROMCache::FLAGS_CRC_WRONG) && !(nFlags & CEEPROMCache::FLAG_BASIC_ABSENT))
    {
        Failed(STATE_CRC, 52, 53, 54, 55);
        return -6;
    }
    Passed();
    HWND hDlg = static_cast<HWND>(m_hWnd);
    SetWindowLongA(hDlg, GWL_STYLE, GetWindowLongA(hDlg, GWL_STYLE) | WS_SYSMENU);
    ::SetWindowPos(hDlg, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    m_bClosable = 1;
    return 1;
}

int CEEPROMCheckDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int id = LOWORD(wParam);
    if (id >= ID_DB_RELEASE_ID && id <= ID_DB_FIRST_TYPE)
        return static_cast<int>(::SendMessageA(static_cast<HWND>(GetParent()), WM_COMMAND, wParam, lParam));
    if (id == IDC_C_INFO)
    {
        CEEPROMCheckHelpDialog help(m_hWnd, m_hInstanceDLL, m_pTester);
        help.ShowModalDialog();
        return 1;
    }
    if (id == IDCANCEL) return 1;  // Escape does not close the check
    if (id != IDOK && id != IDC_C_OK && id != IDC_C_SHOW && id != IDC_C_REPAIR) return 0;
    if (m_bRunning) return 1;  // Enter arrives even while the buttons are disabled
    const int bOk = id == IDOK || id == IDC_C_OK;
    switch (m_nState)
    {
        case STATE_BASIC_UNREAD:
        case STATE_EX_UNREAD:
            if (bOk)
            {
                m_bReset = 1;
                Restart(0);
            }
            else if (id == IDC_C_SHOW)
                EndDialog(-1);
            break;
        case STATE_CRC:
            if (bOk)
            {
                if (m_pTester->WriteEEPROM(m_hWnd, 1, m_wMode) == 1) Restart(1);
            }
            else if (id == IDC_C_SHOW)
                EndDialog(-1);
            break;
        case STATE_PASSED:
            if (bOk)
                EndDialog(1);
            else if (id == IDC_C_SHOW)
                m_pTester->Test(2, m_hWnd, m_wMode, nullptr);
            else if (m_pTester->WriteEEPROM(m_hWnd, 0, m_wMode) == 1)
                Restart(1);
            break;
        default: break;
    }
    return 1;
}

int CEEPROMCheckDialog::OnClose()
{
    if (m_bClosable && !m_bRunning) EndDialog(2);
    return 1;
}

int CEEPROMCheckDialog::OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam)
{
    if (nMsg == WM_TEST_RESULT)
        return static_cast<int>(::SendMessageA(static_cast<HWND>(GetParent()), nMsg, wParam, lParam));
    return 0;
}

// ---- the help ----

CEEPROMCheckHelpDialog::CEEPROMCheckHelpDialog(void* hParent, void* hInstance, CKestrionRig* pTester)
    : CHeldaDialog(IDD_EEPROM_HELP, hParent, hInstance, pTester)
{}

int CEEPROMCheckHelpDialog::OnInitDialog()
{
    static const unsigned int kIds[] = {32800, 32801, 32802, 32803, 32804, IDOK};
    SetTexts(kIds, sizeof kIds / sizeof kIds[0]);
    return 1;
}

int CEEPROMCheckHelpDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(LOWORD(wParam));
    return 1;
}

// ---- the data view ----

CEEPROMDataDialog::CEEPROMDataDialog(void* hParent, void* hInstance, CKestrionRig* pTester, int bReset)
    : CHeldaDialog(IDD_EEPROM_DATA, hParent, hInstance, pTester), m_bReset(bReset)
{}

int CEEPROMDataDialog::OnInitDialog()
{
    static const unsigned int kCommon[] = {32820, 32822, 32824, 32826, 32828, 32830, 32832, 32834, 32836, 32838,
                                           32840, 32841, 32842, 32844, 32846, 32850, 32851, 32853, 32855};
    static const unsigned int kThermo[] = {32860, 32862, 32864, 32866, 32869, 32871, 32872, 32875};
    static const unsigned int kCounter[] = {32857, 32858};
    SetTexts(kCommon, sizeof kCommon / sizeof kCommon[0]);
    const unsigned int nTemplate = GetClassTemplate();
    const int bCounter = m_pTester->GetRigTable().nKind == KESTRION_RIG_ZABLE;
    const unsigned int* pOwn = bCounter ? kCounter : kThermo;
    const int nOwn = bCounter ? 2 : 8;
    for (int i = 0; i < nOwn; ++i) SetDlgItemTextA(pOwn[i], m_pTester->GetDialogControlName(nTemplate, pOwn[i]));
    Fill();
    return 1;
}

namespace {

unsigned Number(const unsigned char* p, int n)
{
    unsigned v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

float Single(const unsigned char* p)
{
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

// The field as the views show it: the first CR as "<CR>", the first LF as
// "<LF>"; a NUL before the field's end leaves it empty.
void ViewText(const unsigned char* p, int n, char* pOut)
{
    if (std::memchr(p, 0, n) != nullptr)
    {
        pOut[0] = '\0';
        return;
    }
    int bCR = 0, bLF = 0, k = 0;
    for (int i = 0; i < n; ++i)
    {
        if (p[i] == '\r' && !bCR)
            bCR = 1, k += wsprintfA(pOut + k, "<CR>");
        else if (p[i] == '\n' && !bLF)
            bLF = 1, k += wsprintfA(pOut + k, "<LF>");
        else
            pOut[k++] = static_cast<char>(p[i]);
    }
    pOut[k] = '\0';
}

const char* InterfaceText(unsigned char n) { return n == 1 ? "sériové" : n == 2 ? "paralelní" : "neznámé"; }

}  // namespace

void CEEPROMDataDialog::Fill()
{
    CKestrionRig& t = *m_pTester;
    if (!(t.ReadEEPROMBasic(m_bReset) && t.ReadEEPROMBasicEx(0) && t.ReadEEPROMAlter(0) && t.ReadEEPROMAlterEx(0)))
    {
        t.Box(m_hWnd, kReadFailed, MB_ICONERROR | MB_OK);
        return;
    }
    t.TestCRC();
    const unsigned char* e = t.ReadEEPROMRandom(0);
    struct Row
    {
        unsigned int id;
        unsigned short at;
        int length;
        int kind;  // 0 number, 1 text
    };
    static const Row kRows[] = {
        {32854, 0, 2, 0},   {32856, 2, 1, 0},    {32821, 3, 1, 0},   {32823, 4, 20, 1},  {32825, 24, 16, 1},
        {32827, 40, 16, 1}, {32829, 56, 8, 1},   {32831, 64, 8, 1},  {32833, 72, 4, 1},  {32835, 76, 16, 1},
        {32837, 92, 14, 1}, {32839, 106, 14, 1}, {32843, 128, 2, 0}, {32845, 130, 1, 0}, {32847, 131, 1, 0},
    };
    char sz[160];
    for (const Row& r : kRows)
    {
        if (r.kind == 0)
            wsprintfA(sz, "%u", Number(e + r.at, r.length));
        else
            ViewText(e + r.at, r.length, sz);
        SetDlgItemTextA(r.id, sz);
    }
    SetDlgItemTextA(32852, InterfaceText(e[122]));
    if (t.GetRigTable().nKind == KESTRION_RIG_ZABLE)
    {
        SetDlgItemTextA(32860, (e[132] & 0x80) ? "4" : "2");
        SetDlgItemTextA(32861, (e[132] & 0x01) ? "ano" : "ne");
        return;
    }
    static const unsigned int kSingles[4] = {32861, 32863, 32865, 32867};
    for (int i = 0; i < 4; ++i)
    {
        std::snprintf(sz, sizeof sz, "%e", static_cast<double>(Single(e + 132 + 4 * i)));
        SetDlgItemTextA(kSingles[i], sz);
    }
    std::snprintf(sz, sizeof sz, "%2.2f", static_cast<double>(Single(e + 148)));
    SetDlgItemTextA(32868, sz);
    std::snprintf(sz, sizeof sz, "%2.2f", static_cast<double>(Single(e + 152)));
    SetDlgItemTextA(32870, sz);
    wsprintfA(sz, "%u", Number(e + 156, 2));
    SetDlgItemTextA(32873, sz);
    wsprintfA(sz, "%u", Number(e + 158, 2));
    SetDlgItemTextA(32874, sz);
}

int CEEPROMDataDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL || id == IDC_D_OK) EndDialog(static_cast<int>(id));
    return 1;
}
