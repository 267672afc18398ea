// The digit manual text: see digit_dialogs.h.
#include <windows.h>
#include <commctrl.h>

#include "testers/queld/digitkit/digit_dialogs.h"
#include "testers/queld/digitkit/digit_kit.h"
#include "testers/frame/frametext.h"
#include "testers/queld/common/queld_manual_command.h"
#include "testers/serialascii/ascii_protocol.h"

namespace {

const unsigned int kFirstDigit = 4000;
const int kStartLevel = 10, kMaxLevel = 15;
const int kSliderLeft = 100, kSliderGap = 10, kSliderWidth = 270, kSliderHeight = 25;
const int kMargin = 10;

const _QUELD_DIGIT_MANUAL_IDS& Ids() { return g_QueldDigitVariant.sManual; }

// The command as the fields show it: every CR as "<CR>".
void ShowCommand(CMyDialog& dialog, unsigned int nField, const char* pCommand)
{
    CDynString shown(pCommand);
    shown.Replace("\r", "<CR>", 0);
    dialog.SetDlgItemTextA(nField, shown.GetString());
}

// The control's place in the dialog's client area, in pixels.
RECT Place(HWND hDlg, unsigned int nId)
{
    RECT rc = {0, 0, 0, 0};
    HWND h = ::GetDlgItem(hDlg, static_cast<int>(nId));
    if (!h) return rc;
    ::GetWindowRect(h, &rc);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The message fields reach to the right edge of the resized dialog.
void Widen(HWND hDlg, unsigned int nId)
{
    RECT client, rc = Place(hDlg, nId);
    ::GetClientRect(hDlg, &client);
    ::SetWindowPos(::GetDlgItem(hDlg, static_cast<int>(nId)), nullptr, 0, 0, client.right - rc.left - kMargin,
                   rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
}

// The resized dialog stays where its template put it when it fits there;
// a part that would leave the work area is moved back inside (its left
// and top edges first, so that the close box can be reached).
void KeepInWorkArea(HWND hDlg)
{
    RECT work, rc;
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !::GetWindowRect(hDlg, &rc)) return;
    int x = rc.left, y = rc.top;
    if (rc.right > work.right) x -= rc.right - work.right;
    if (rc.bottom > work.bottom) y -= rc.bottom - work.bottom;
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
    if (x != rc.left || y != rc.top) ::SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

CDigitManualDialog::CDigitManualDialog(void* hParent, void* hModule, CQueldDigitKit* pTest)
    : CQueldDigitDialog(QD_DLG_MANUAL, hParent, hModule, pTest), m_hSlider(nullptr), m_nLast(-1)
{}

int CDigitManualDialog::Digits()
{
    const int n = m_Model.GetCount();
    return n < 1 ? 1 : n > QUELD_DIGIT_MAX ? QUELD_DIGIT_MAX : n;
}

void CDigitManualDialog::ShowBrightnessLabel(int nLevel)
{
    char value[8];
    wsprintfA(value, "%d", nLevel);
    CDynString label(m_pTest->GetDialogControlName(m_nTemplate, Ids().nBrightnessLabel));
    label.Replace("%d", value, 0);
    SetDlgItemTextA(Ids().nBrightnessLabel, label.GetString());
}

int CDigitManualDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    const unsigned int kTexts[] = {Ids().nSentLabel, Ids().nEquivalentLabel};
    SetTexts(kTexts, 2);
    if (Ids().nBrightnessLabel) ShowBrightnessLabel(kStartLevel);
    LeaveSetup(0);
    ReadConfiguration(0);
    const int n = Digits();
    const int rows = g_QueldDigitVariant.bRowsOfFour;
    int bottom = 0;
    for (int i = 0; i < n; ++i)
    {
        const QueldDigitRect r = QueldManualDigit(i, n, rows);
        RECT rc = {r.left, r.top, r.left + r.width, r.top + r.height};
        m_aDigit[i].Create("", WS_CHILD | WS_VISIBLE, m_hWnd, kFirstDigit + static_cast<unsigned>(i), 0, 0, &rc);
        if (rc.bottom > bottom) bottom = rc.bottom;
    }
    if (Ids().nSlider)
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&icc);
        m_hSlider =
            ::CreateWindowExA(0, TRACKBAR_CLASSA, "Trackbar Control", WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS,
                              kSliderLeft, bottom + kSliderGap, kSliderWidth, kSliderHeight, static_cast<HWND>(m_hWnd),
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(Ids().nSlider)),
                              static_cast<HINSTANCE>(GetSafeInstance()), nullptr);
        if (m_hSlider)
        {
            ::SendMessageA(static_cast<HWND>(m_hSlider), TBM_SETRANGE, TRUE, MAKELONG(0, kMaxLevel));
            ::SendMessageA(static_cast<HWND>(m_hSlider), TBM_SETPOS, TRUE, kStartLevel);
        }
    }
    int width = 0, height = 0;
    QueldManualSize(n, rows, &width, &height);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    HWND hDlg = static_cast<HWND>(m_hWnd);
    KeepInWorkArea(hDlg);
    Widen(hDlg, Ids().nSent);
    Widen(hDlg, Ids().nEquivalent);
    if (Ids().nBrightnessLabel)
    {
        // The label stands left of the slider, on its row.
        const RECT rc = Place(hDlg, Ids().nBrightnessLabel);
        ::SetWindowPos(::GetDlgItem(hDlg, static_cast<int>(Ids().nBrightnessLabel)), nullptr, kMargin,
                       bottom + kSliderGap + (kSliderHeight - (rc.bottom - rc.top)) / 2, kSliderLeft - 2 * kMargin,
                       rc.bottom - rc.top, SWP_NOZORDER);
    }
    SendSegments();
    return 1;
}

void CDigitManualDialog::SendSegments()
{
    unsigned char segments[QUELD_DIGIT_MAX];
    const int n = Digits();
    for (int i = 0; i < n; ++i) segments[i] = m_aDigit[i].GetLastState();
    const int address = m_Model.GetAddress();
    const int checksum = (m_Model.GetConfig() & DISPLAY_CONFIG_CHECKSUM) ? 1 : 0;
    QueldRawSegments(m_sCommand, address, segments, n);
    m_pTest->AppendCRC(&m_sCommand, checksum);
    m_pTest->SendCommand(m_sCommand.GetString(), 1, ASCII_CR_TEXT);  // the answer is not looked at
    ShowCommand(*this, Ids().nSent, m_sCommand.GetString());
    // The same digits in the characters they show, with the checksum of
    // that text: shown, never sent.
    QueldRawSegments(m_sCommand, address, segments, n);
    for (int i = 0; i < n; ++i) m_pTest->Replace(&m_sCommand);
    m_pTest->AppendCRC(&m_sCommand, checksum);
    ShowCommand(*this, Ids().nEquivalent, m_sCommand.GetString());
}

int CDigitManualDialog::OnHScroll(unsigned short, unsigned short, void*)
{
    if (!m_hSlider) return 0;
    const int p = static_cast<int>(::SendMessageA(static_cast<HWND>(m_hSlider), TBM_GETPOS, 0, 0));
    if (p == m_nLast) return 1;
    const char body[2] = {"0123456789ABCDEF"[p & 0x0F], 0};
    QueldDigitCommand(m_sCommand, m_Model.GetAddress(), 'J', body);
    Checksummed(m_sCommand);
    m_pTest->SendCommand(m_sCommand.GetString(), 1, ASCII_CR_TEXT);
    ShowCommand(*this, Ids().nSent, m_sCommand.GetString());
    SetDlgItemTextA(Ids().nEquivalent, "");
    ShowBrightnessLabel(p);
    m_nLast = p;
    return 1;
}

int CDigitManualDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    const bool bDigit = nId >= kFirstDigit && nId < kFirstDigit + static_cast<unsigned>(Digits());
    return QueldManualCommand(*this, nId, bDigit, [&] {
        m_aDigit[nId - kFirstDigit].SaveLastState(static_cast<unsigned char>(HIWORD(wParam)));
        SendSegments();
    });
}
