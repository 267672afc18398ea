// The bar dialogs of Queld12ABKit: the manual bars, a bar's initial
// pattern, and the bar pattern and bar level lines of the command list;
// see bar_dialogs.h.
#include <windows.h>

#include <cstdlib>

#include "testers/frame/framedialog.h"
#include "testers/queld/common/queld_manual_command.h"
#include "testers/queld/queld12abkit/bar_dialogs.h"
#include "testers/queld/queld12abkit/bar_records.h"
#include "testers/queld/queld12abkit/queld12abkit.h"
#include "testers/queld/queld12abkit/resource.h"
#include "testers/queld/queldrig/queldrig.h"
#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/builder/command_text.h"

namespace {

// The bars in pixels of the client area.
const int kBarTop = 30, kBarWidth = 45, kBottom24 = 326, kBottom32 = 422;
const int kDialogWidth = 295, kBelowBars = 40;
const int kManualLefts[queldbar::kBars] = {20, 85, 150, 215};
const int kSingleLeft = 120;
const int kMargin = 10, kGap = 6;
const DWORD kLeavePauseMs = 250;

const char kLevelError[] = "Výška sloupce:\n\n\točekává se číslo od -1 do %d\t\t\n\nZápis příkazu nemůže pokračovat!";

// The first CR of a record as "<CR>" (the line form of the command list).
std::string LineOf(const std::string& record)
{
    std::string s = record;
    const size_t cr = s.find('\r');
    if (cr != std::string::npos) s.replace(cr, 1, builder::kCrMark);
    return s;
}

}  // namespace

// ---------------------------------------------------------------- base

CBarDialog::CBarDialog(unsigned int nTemplate, void* hParent, void* hModule)
    : CMyDialog(nTemplate, nullptr, hParent), m_nTemplate(nTemplate), m_hModule(hModule)
{}

CBarDialog::~CBarDialog() = default;

int CBarDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

void CBarDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    FrameSetDialogTexts(*this, m_pTest, m_nTemplate, pIds, nIds);
}

RECT CBarDialog::BarRect(int nLeft, int nSegments)
{
    RECT rc = {nLeft, kBarTop, nLeft + kBarWidth, nSegments == 32 ? kBottom32 : kBottom24};
    return rc;
}

void CBarDialog::FitToBars(const RECT& bar)
{
    SetWindowPos(nullptr, 0, 0, kDialogWidth, bar.bottom + kBelowBars, SWP_NOMOVE | SWP_NOZORDER);
}

void CBarDialog::PlaceRight(unsigned int nId, int nAbove)
{
    RECT rc;
    if (!GetDialogItemRect(nId, &rc)) return;
    MoveItemRelative(nId, kMargin, kMargin + nAbove * ((rc.bottom - rc.top) + kGap), 6, nullptr);
}

void CBarDialog::FillBars(unsigned int nList, unsigned int nFirstText)
{
    HWND h = static_cast<HWND>(m_hWnd);
    for (int i = 0; i < queldbar::kBars; ++i)
        ::SendDlgItemMessageA(
            h, nList, CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(m_pTest ? m_pTest->GetDialogControlName(m_nTemplate, nFirstText + i) : ""));
    ::SendDlgItemMessageA(h, nList, CB_SETCURSEL, 0, 0);
}

int CBarDialog::SelectedBar(unsigned int nList)
{
    const LRESULT i = ::SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nList, CB_GETCURSEL, 0, 0);
    return i >= 0 && i < queldbar::kBars ? static_cast<int>(i) : 0;
}

// ---------------------------------------------------------------- manual bars

CManualTextDialog::CManualTextDialog(void* hParent, void* hModule) : CBarDialog(IDD_Q12_MANUAL, hParent, hModule) {}

int CManualTextDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_Q12_SENT_LABEL};
    SetTexts(kTexts, 1);
    Sleep(kLeavePauseMs);
    m_pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
    Sleep(kLeavePauseMs);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM()))
    {
        m_Model.Parse();
        m_pTest->SetPortA(m_Model.GetSpeed(), m_Model.GetConfig());
    }
    const int height = m_Model.GetBargrafHeight();
    RECT rc = {0, 0, 0, 0};
    for (int i = 0; i < queldbar::kBars; ++i)
    {
        rc = BarRect(kManualLefts[i], queldbar::SegmentsOfHeight(height));
        m_aBar[i].SetHeight(height);
        m_aBar[i].Create("", WS_CHILD | WS_VISIBLE, m_hWnd, IDC_Q12_BAR_FIRST + i, 0, 0, &rc);
    }
    FitToBars(rc);
    for (int i = 0; i < queldbar::kBars; ++i) SendBar(i);
    return 1;
}

void CManualTextDialog::SendBar(int nBar)
{
    const std::string r = queldbar::PatternRecord(
        static_cast<unsigned>(m_Model.GetAddress()), nBar, m_aBar[nBar].GetLastState(),
        queldbar::SegmentsOfHeight(m_Model.GetBargrafHeight()), (m_Model.GetConfig() & DISPLAY_CONFIG_CHECKSUM) != 0);
    m_pTest->SendCommand(r.c_str(), 1, ASCII_CR_TEXT);  // the answer is not looked at
    SetDlgItemTextA(IDC_Q12_SENT, builder::CrToMark(r).c_str());
}

int CManualTextDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int id = LOWORD(wParam);
    const int bar = static_cast<int>(id) - IDC_Q12_BAR_FIRST;
    return QueldManualCommand(*this, id, bar >= 0 && bar < queldbar::kBars, [&] {
        m_aBar[bar].SaveLastState(static_cast<unsigned long>(lParam));
        SendBar(bar);
    });
}

// ---------------------------------------------------------------- initial pattern

CManualInitDialog::CManualInitDialog(void* hParent, void* hModule) : CBarDialog(IDD_Q12_INIT, hParent, hModule) {}

void CManualInitDialog::SetParams(CQueldRig* pTest, unsigned address, int nBar, unsigned long nPattern, int nHeightCode)
{
    m_pTest = pTest;
    m_nAddress = address;
    m_nBar = nBar;
    m_nHeightCode = nHeightCode;
    m_Bar.SaveLastState(nHeightCode == 3 ? queldbar::CutPattern(nPattern, 24) : nPattern);
}

int CManualInitDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDC_Q12_INIT_LABEL, IDOK, IDCANCEL};
    SetTexts(kTexts, 3);
    RECT rc = BarRect(kSingleLeft, queldbar::SegmentsOfHeight(m_nHeightCode));
    m_Bar.SetHeight(m_nHeightCode);
    m_Bar.Create("", WS_CHILD | WS_VISIBLE, m_hWnd, IDC_Q12_BAR_FIRST, 0, 0, &rc);
    FitToBars(rc);
    PlaceRight(IDCANCEL, 0);
    PlaceRight(IDOK, 1);
    ShowCommand();
    return 1;
}

void CManualInitDialog::ShowCommand()
{
    const std::string r = queldbar::PatternRecord(m_nAddress, m_nBar, m_Bar.GetLastState(),
                                                  queldbar::SegmentsOfHeight(m_nHeightCode), false);
    SetDlgItemTextA(IDC_Q12_INIT_RECORD, builder::CrToMark(r).c_str());
}

int CManualInitDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL)
    {
        EndDialog(static_cast<int>(id));
        return 1;
    }
    if (id == IDC_Q12_BAR_FIRST)
    {
        m_Bar.SaveLastState(static_cast<unsigned long>(lParam));
        ShowCommand();
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- the command list's bar lines

void CBarLineDialog::SetParams(unsigned address, int nSegments, int bChecksum, CQueldRig* pTest)
{
    m_nAddress = address & 0xFF;
    m_nSegments = nSegments == 32 ? 32 : 24;
    m_bChecksum = bChecksum != 0;
    m_pTest = pTest;
}

CBargrafMapDialog::CBargrafMapDialog(void* hParent, void* hModule) : CBarLineDialog(IDD_Q12_MAP, hParent, hModule) {}

int CBargrafMapDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDC_Q12_MAP_OK, IDCANCEL};
    SetTexts(kTexts, 2);
    FillBars(IDC_Q12_MAP_BARS, IDC_Q12_MAP_BAR1);
    m_Bar.SaveLastState(0);
    m_Bar.SetHeight(m_nSegments);
    RECT rc = BarRect(kSingleLeft, m_nSegments);
    m_Bar.Create("", WS_CHILD | WS_VISIBLE, m_hWnd, IDC_Q12_BAR_FIRST, 0, 0, &rc);
    FitToBars(rc);
    PlaceRight(IDCANCEL, 0);
    PlaceRight(IDC_Q12_MAP_OK, 1);
    PlaceRight(IDC_Q12_MAP_BARS, 2);
    return 1;
}

int CBargrafMapDialog::OnCommand(unsigned int wParam, long lParam)
{
    switch (LOWORD(wParam))
    {
        case IDCANCEL: EndDialog(2); return 1;
        case IDC_Q12_BAR_FIRST: m_Bar.SaveLastState(static_cast<unsigned long>(lParam)); return 1;
        case IDC_Q12_MAP_OK:
            m_sCommand = LineOf(queldbar::PatternRecord(m_nAddress, SelectedBar(IDC_Q12_MAP_BARS), m_Bar.GetLastState(),
                                                        m_nSegments, m_bChecksum));
            EndDialog(1);
            return 1;
        default: return 0;
    }
}

// ---------------------------------------------------------------- bar level line

CBargrafDialog::CBargrafDialog(void* hParent, void* hModule) : CBarLineDialog(IDD_Q12_LEVEL, hParent, hModule) {}

int CBargrafDialog::OnInitDialog()
{
    static const unsigned int kTexts[] = {IDC_Q12_LEVEL_FOR, IDC_Q12_LEVEL_LABEL, IDC_Q12_LEVEL_OK, IDCANCEL};
    SetTexts(kTexts, 4);
    FillBars(IDC_Q12_LEVEL_BARS, IDC_Q12_LEVEL_BAR1);
    return 1;
}

bool CBargrafDialog::CheckValues(int* pLevel)
{
    char text[32] = "";
    GetDlgItemTextA(IDC_Q12_LEVEL, text, sizeof text);
    const long level = strtol(text, nullptr, 10);
    if (level >= -1 && level <= m_nSegments - 1)
    {
        *pLevel = static_cast<int>(level);
        return true;
    }
    char message[sizeof kLevelError + 16];
    wsprintfA(message, kLevelError, m_nSegments - 1);
    ::MessageBoxA(static_cast<HWND>(m_hWnd), message, Q12_MODULE, MB_OK | MB_ICONEXCLAMATION);
    SetDialogItemFocus(IDC_Q12_LEVEL);
    ::SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_Q12_LEVEL, EM_SETSEL, 0, -1);
    return false;
}

int CBargrafDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDCANCEL: EndDialog(2); return 1;
        case IDC_Q12_LEVEL_OK:
        {
            int level = 0;
            if (!CheckValues(&level)) return 1;
            m_sCommand = LineOf(queldbar::LevelRecord(m_nAddress, SelectedBar(IDC_Q12_LEVEL_BARS), level, m_bChecksum));
            EndDialog(1);
            return 1;
        }
        default: return 0;
    }
}
