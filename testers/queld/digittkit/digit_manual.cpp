// The /T digit manual brightness (Queld1539TKit): see digit_dialogs.h.
#include <windows.h>
#include <commctrl.h>

#include "testers/queld/digittkit/digit_dialogs.h"
#include "testers/queld/digittkit/digit_t.h"
#include "testers/queld/digittkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {

const int kTrackLeft = 100, kTrackTop = 240, kTrackWidth = 270, kTrackHeight = 25;
const int kWidth = 295, kHeight = 310;
const int kStartLevel = 10, kMaxLevel = 15;
const int kBrightnessAnswer = 1;

}  // namespace

CDigitManualDialog::CDigitManualDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest)
    : CQueldDigitTDialog(g_QueldDigitTVariant.sDialogs.nManual, hParent, hModule, pTest),
      m_hTrackbar(nullptr),
      m_nLast(-1)
{
    for (unsigned char& c : m_cFrame) c = 0;
}

void CDigitManualDialog::ShowBrightness(int n)
{
    char value[8];
    wsprintfA(value, "%d", n);
    m_sCommand.InitBuffer(m_pTest->GetDialogControlName(m_nTemplate, IDC_QDT_BRIGHTNESS));
    RaskReplaceFirst(m_sCommand, "%d", value);
    SetDlgItemTextA(IDC_QDT_BRIGHTNESS, m_sCommand.GetString());
}

int CDigitManualDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    const unsigned int kTexts[] = {IDC_QDT_MESSAGE_LABEL};
    SetTexts(kTexts, 1);
    ShowBrightness(kStartLevel);
    RaskEnterNormal(m_pTest, m_Model);
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    m_hTrackbar = ::CreateWindowExA(0, TRACKBAR_CLASSA, "Trackbar Control", WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS,
                                    kTrackLeft, kTrackTop, kTrackWidth, kTrackHeight, static_cast<HWND>(m_hWnd),
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_QDT_TRACKBAR)),
                                    static_cast<HINSTANCE>(GetSafeInstance()), nullptr);
    if (m_hTrackbar)
    {
        ::SendMessageA(static_cast<HWND>(m_hTrackbar), TBM_SETRANGE, TRUE, MAKELONG(0, kMaxLevel));
        ::SendMessageA(static_cast<HWND>(m_hTrackbar), TBM_SETPOS, TRUE, kStartLevel);
    }
    SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER);
    // Every digit blank: a double quote, the address 00, "T", "\00" per
    // digit, CR (the Rask walk leaves checksums off).
    m_sCommand.InitBuffer("\"00T");
    for (int i = QueldDigitCount(m_Model.GetCount()); i > 0; --i) m_sCommand.Append("\\00");
    m_sCommand.Append("\r");
    m_pTest->SendCommand(m_sCommand.GetString(), 1, ASCII_CR_TEXT);
    return 1;
}

int CDigitManualDialog::OnHScroll(unsigned short, unsigned short, void*)
{
    if (!m_hTrackbar) return 0;
    const int p = static_cast<int>(::SendMessageA(static_cast<HWND>(m_hTrackbar), TBM_GETPOS, 0, 0));
    if (p == m_nLast) return 1;
    m_nLast = p;
    const int n = QueldDigitCount(m_Model.GetCount());
    int length = 0;
    for (int i = 0; i < n && length < DISPLAY_COUNT_ZERO_MEANS; ++i) m_cFrame[length++] = '8';
    m_cFrame[length++] = '.';
    m_cFrame[length++] = static_cast<unsigned char>(p);
    m_cFrame[length++] = RASK_FRAME_END;
    m_pTest->SendCommand(m_cFrame, &length, kBrightnessAnswer);  // the answer is not used
    ShowBrightness(p);
    return 1;
}

int CDigitManualDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) != IDCANCEL) return 0;
    EndDialog(2);
    return 1;
}
