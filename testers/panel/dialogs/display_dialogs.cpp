#include "testers/panel/dialogs/display_dialogs.h"

#include <windows.h>
#include <commctrl.h>

#include "testers/panel/dialogs/panel_dialog.h"
#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/resource.h"
#include "testers/panel/terminal/terminal_seq.h"

namespace {

const int kEditFontHeight = 20;
// The firmware takes one user character at a time.
const DWORD kUserCharGapMs = 10;
// Where the backlight slider of the manual dialog starts.
const int kManualStartLevel = 10;
const char kEditFont[] = "Courier New";

void SetupEdit(CMyDialog& dlg, CMyFont& font, unsigned int nEdit)
{
    if (!font.GetSafeHandle()) font.CreateFontA(kEditFontHeight, kEditFont, FW_NORMAL, 0, 0, 0);
    HWND edit = static_cast<HWND>(dlg.GetDlgItem(nEdit));
    if (!edit) return;
    if (font.GetSafeHandle()) ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    ::SendMessageA(edit, EM_LIMITTEXT, terminal::kDisplayCells, 0);
}

}  // namespace

// ---- display test ----

CDisplayDialog::CDisplayDialog(void* hOwner, void* hModule)
    : CPanelDialog(IDD_PANEL_DISPLAY, hOwner, hModule), m_nPage(0), m_bFilling(0)
{}

CDisplayDialog::~CDisplayDialog() = default;

int CDisplayDialog::OnInitDialog()
{
    ShowDialogItem(IDC_DISPLAY_BACK, m_bBack ? 1 : 0);
    unsigned char seq[terminal::kSeqMax];
    PanelWrite(m_pTester, seq, terminal::Backlight(seq, terminal::kBacklightMax));
    for (int code = terminal::kUserCharFirst; code <= terminal::kUserCharLast; ++code)
    {
        PanelWrite(m_pTester, seq,
                   terminal::UserChar(seq, static_cast<unsigned char>(code), terminal::UserCharRows(code)));
        if (code < terminal::kUserCharLast) Sleep(kUserCharGapMs);
    }
    SetupEdit(*this, m_Font, IDC_DISPLAY_EDIT);
    m_nPage = 0;
    const unsigned int ids[] = {IDC_DISPLAY_BACK, IDC_DISPLAY_PREVIOUS, IDC_DISPLAY_NEXT};
    FrameSetDialogTexts(*this, m_pTester, IDD_PANEL_DISPLAY, ids, FrameCount(ids));
    EnableDialogItem(IDC_DISPLAY_PREVIOUS, 0);
    ShowPage();
    return 1;
}

void CDisplayDialog::ShowPage()
{
    unsigned char page[terminal::kDisplayCells + 1];
    terminal::PageText(m_nPage, page);
    page[terminal::kDisplayCells] = 0;
    m_bFilling = 1;
    SetDlgItemTextA(IDC_DISPLAY_EDIT, reinterpret_cast<char*>(page));
    m_bFilling = 0;
    if (m_pTester)
        SetDlgItemTextA(IDC_DISPLAY_TEXT,
                        m_pTester->GetDialogControlName(IDD_PANEL_DISPLAY, IDC_DISPLAY_PAGE0 + m_nPage));
    PanelSendEditPage(*this, m_pTester, IDC_DISPLAY_EDIT);
}

int CDisplayDialog::OnCommand(unsigned int wParam, long)
{
    unsigned int id = LOWORD(wParam);
    unsigned int code = HIWORD(wParam);
    if (id == IDC_DISPLAY_EDIT)
    {
        if (code == EN_CHANGE && !m_bFilling) PanelSendEditPage(*this, m_pTester, IDC_DISPLAY_EDIT);
        return 0;
    }
    if (code != BN_CLICKED) return 0;
    switch (id)
    {
        case IDC_DISPLAY_NEXT:
            if (m_nPage >= terminal::kPageCount - 1)
            {
                EndDialog(PANEL_PASSED);
                break;
            }
            ++m_nPage;
            if (m_nPage == 1) EnableDialogItem(IDC_DISPLAY_PREVIOUS, 1);
            if (m_nPage == terminal::kPageCount - 1 && m_pTester)
                SetDlgItemTextA(IDC_DISPLAY_NEXT,
                                m_pTester->GetDialogControlName(IDD_PANEL_DISPLAY, IDC_DISPLAY_END_TEXT));
            ShowPage();
            break;
        case IDC_DISPLAY_PREVIOUS:
            if (m_nPage == 0) break;
            if (m_nPage == terminal::kPageCount - 1 && m_pTester)
                SetDlgItemTextA(IDC_DISPLAY_NEXT, m_pTester->GetDialogControlName(IDD_PANEL_DISPLAY, IDC_DISPLAY_NEXT));
            --m_nPage;
            if (m_nPage == 0) EnableDialogItem(IDC_DISPLAY_PREVIOUS, 0);
            ShowPage();
            break;
        case IDC_DISPLAY_BACK: EndDialog(PANEL_BACK); break;
        case IDCANCEL: EndDialog(PANEL_CLOSED); break;
        default: return 0;
    }
    return 1;
}

// ---- manual text and backlight ----

CManualTextDialog::CManualTextDialog(void* hOwner, void* hModule)
    : CPanelDialog(IDD_PANEL_MANUAL_TEXT, hOwner, hModule), m_hTrackbar(nullptr), m_nLastLevel(-1)
{}

CManualTextDialog::~CManualTextDialog() = default;

int CManualTextDialog::OnInitDialog()
{
    const unsigned int ids[] = {IDC_MANUAL_TEXT, IDC_MANUAL_OK, IDC_MANUAL_BACKLIT};
    FrameSetDialogTexts(*this, m_pTester, IDD_PANEL_MANUAL_TEXT, ids, FrameCount(ids));
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    HWND tb = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS, 80, 150, 200,
                              25, static_cast<HWND>(GetSafeHandle()),
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_MANUAL_TRACKBAR)),
                              static_cast<HINSTANCE>(m_hModule), nullptr);
    m_hTrackbar = tb;
    if (tb)
    {
        ::SendMessageA(tb, TBM_SETRANGE, TRUE, MAKELONG(0, terminal::kBacklightMax));
        ::SendMessageA(tb, TBM_SETPOS, TRUE, kManualStartLevel);
    }
    SetupEdit(*this, m_Font, IDC_MANUAL_EDIT);
    return 1;
}

int CManualTextDialog::OnHScroll(unsigned short, unsigned short, void* hScrollBar)
{
    if (!m_hTrackbar || hScrollBar != m_hTrackbar) return 0;
    int level = static_cast<int>(::SendMessageA(static_cast<HWND>(m_hTrackbar), TBM_GETPOS, 0, 0));
    if (level < 0 || level > terminal::kBacklightMax || level == m_nLastLevel) return 0;
    unsigned char seq[terminal::kSeqMax];
    PanelWrite(m_pTester, seq, terminal::Backlight(seq, static_cast<unsigned char>(level)));
    m_nLastLevel = level;
    return 0;
}

int CManualTextDialog::OnCommand(unsigned int wParam, long)
{
    unsigned int id = LOWORD(wParam);
    unsigned int code = HIWORD(wParam);
    if (id == IDC_MANUAL_EDIT)
    {
        if (code == EN_CHANGE) PanelSendEditPage(*this, m_pTester, IDC_MANUAL_EDIT);
        return 0;
    }
    if (code == BN_CLICKED && (id == IDC_MANUAL_OK || id == IDCANCEL || id == IDOK))
    {
        EndDialog(PANEL_CLOSED);
        return 1;
    }
    return 0;
}

// ---- manual LEDs ----

namespace {
// Rows of the dialog: label identifier and LED number; the radio buttons off,
// R, G, Y follow the label.
const struct
{
    unsigned int nLabel;
    unsigned char nLed;
} kLedRows[] = {
    {IDC_MANUALLED_SHIFT, terminal::LED_SHIFT}, {IDC_MANUALLED_RUN, terminal::LED_RUN},
    {IDC_MANUALLED_ERROR, terminal::LED_ERROR}, {IDC_MANUALLED_MODE1, terminal::LED_MODE1},
    {IDC_MANUALLED_MODE2, terminal::LED_MODE2},
};
const unsigned char kLedColours[4] = {terminal::COLOUR_OFF, terminal::COLOUR_RED, terminal::COLOUR_GREEN,
                                      terminal::COLOUR_YELLOW};
}  // namespace

CManualLEDDialog::CManualLEDDialog(void* hOwner, void* hModule) : CPanelDialog(IDD_PANEL_MANUAL_LED, hOwner, hModule) {}

CManualLEDDialog::~CManualLEDDialog() = default;

int CManualLEDDialog::OnInitDialog()
{
    const unsigned int ids[] = {IDC_MANUALLED_TEXT,  IDC_MANUALLED_OK,    IDC_MANUALLED_SHIFT, IDC_MANUALLED_RUN,
                                IDC_MANUALLED_ERROR, IDC_MANUALLED_MODE1, IDC_MANUALLED_MODE2};
    FrameSetDialogTexts(*this, m_pTester, IDD_PANEL_MANUAL_LED, ids, FrameCount(ids));
    return 1;
}

int CManualLEDDialog::OnCommand(unsigned int wParam, long)
{
    unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    if (id == IDC_MANUALLED_OK || id == IDCANCEL || id == IDOK)
    {
        EndDialog(PANEL_CLOSED);
        return 1;
    }
    for (const auto& row : kLedRows)
        if (id > row.nLabel && id <= row.nLabel + 4)
        {
            unsigned char seq[terminal::kSeqMax];
            PanelWrite(m_pTester, seq, terminal::Led(seq, row.nLed, kLedColours[id - row.nLabel - 1]));
            return 1;
        }
    return 0;
}
