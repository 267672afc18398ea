#include "testers/queld/queld1539mkit/manual_dialog.h"

#include <commctrl.h>

#include <cstdio>

#include "testers/frame/framedialog.h"
#include "testers/queld/common/queld_manual_command.h"
#include "testers/queld/queld1539mkit/resource.h"
#include "testers/queld/queldmodbusrig/queldmodbusrig.h"

namespace {

// Layout in pixels: two rows of eight digits, the trackbar below them.
const int kDigitWidth = 85;
const int kDigitHeight = 180;
const int kDigitStep = kDigitWidth + 5;
const int kDigitLeft = 10;
const int kRowTops[2] = {50, 240};
const int kDigitsPerRow = QUELD_IMAGE_DIGITS / 2;
const int kTrackLeft = 100, kTrackTop = 430, kTrackWidth = 290, kTrackHeight = 25;
const int kFirstWidth = 295, kFirstHeight = 310;
const int kLeft = 100, kTop = 100;
// Wide enough that the window's client area holds the last digit of a row
// (its right edge at 725) with the frame; the height leaves 80 pixels below
// the lower row.
const int kWidth = 745;
const int kHeight = kRowTops[1] + kDigitHeight + 80;
const int kStartLevel = 10;
const int kRequestText = QUELD_IMAGE_REQUEST * 3 + 1;

}  // namespace

CManualTextDialog::CManualTextDialog(void* hParent, void* hModule, CQueldModbusRig* pTest)
    : CMyDialog(IDD_QM_MANUAL, nullptr, hParent),
      m_hModule(hModule),
      m_pTest(pTest),
      m_sScratch(64),
      m_hTrackbar(nullptr),
      m_ModBus(QUELD_MODBUS_SLAVE)
{}

CManualTextDialog::~CManualTextDialog() {}

int CManualTextDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CManualTextDialog::MakeDigits()
{
    for (int i = 0; i < QUELD_IMAGE_DIGITS; ++i)
    {
        int left = kDigitLeft + (i % kDigitsPerRow) * kDigitStep;
        RECT rc = {left, kRowTops[i / kDigitsPerRow], left + kDigitWidth, kRowTops[i / kDigitsPerRow] + kDigitHeight};
        if (!m_aDigit[i].Create("", WS_CHILD | WS_VISIBLE, m_hWnd, IDC_QM_DIGIT_FIRST + i, 0, 0, &rc)) return 0;
    }
    return 1;
}

int CManualTextDialog::MakeTrackbar()
{
    m_hTrackbar = ::CreateWindowExA(0, TRACKBAR_CLASSA, "Trackbar Control", WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS,
                                    kTrackLeft, kTrackTop, kTrackWidth, kTrackHeight, static_cast<HWND>(m_hWnd),
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_QM_TRACKBAR)),
                                    static_cast<HINSTANCE>(GetSafeInstance()), nullptr);
    if (!m_hTrackbar) return 0;
    ::SendMessageA(m_hTrackbar, TBM_SETRANGE, TRUE, MAKELONG(0, QUELD_BRIGHTNESS_MAX));
    ::SendMessageA(m_hTrackbar, TBM_SETPOS, TRUE, kStartLevel);
    return 1;
}

int CManualTextDialog::OnInitDialog()
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    SetWindowPos(nullptr, 0, 0, kFirstWidth, kFirstHeight, SWP_NOMOVE | SWP_NOZORDER);
    MakeDigits();
    MakeTrackbar();
    SetWindowPos(nullptr, kLeft, kTop, kWidth, kHeight, SWP_NOZORDER);
    SendState();
    static const unsigned int kTexts[] = {IDC_QM_REQUEST_LABEL};
    FrameSetDialogTexts(*this, m_pTest, IDD_QM_MANUAL, kTexts, 1);
    ShowBrightness("%s 10", kStartLevel);
    return 1;
}

void CManualTextDialog::ShowBrightness(const char* pFormat, int nLevel)
{
    // The label's text is the value of a format, never a format itself.
    const char* label = m_pTest ? m_pTest->GetDialogControlName(IDD_QM_MANUAL, IDC_QM_BRIGHTNESS) : "";
    m_sScratch.Format(pFormat, label, nLevel);
    SetDlgItemTextA(IDC_QM_BRIGHTNESS, m_sScratch.GetString());
}

int CManualTextDialog::Brightness()
{
    return m_hTrackbar ? static_cast<int>(::SendMessageA(m_hTrackbar, TBM_GETPOS, 0, 0)) : kStartLevel;
}

int CManualTextDialog::OnHScroll(unsigned short, unsigned short, void*)
{
    ShowBrightness("%s %2d", Brightness());
    SendState();
    return 0;
}

int CManualTextDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    const bool bDigit = nId >= IDC_QM_DIGIT_FIRST && nId < IDC_QM_DIGIT_FIRST + QUELD_IMAGE_DIGITS;
    return QueldManualCommand(*this, nId, bDigit, [&] {
        m_aDigit[nId - IDC_QM_DIGIT_FIRST].SaveLastState(static_cast<unsigned char>(HIWORD(wParam)));
        SendState();
    });
}

void CManualTextDialog::SendState()
{
    unsigned char digits[QUELD_IMAGE_DIGITS];
    for (int i = 0; i < QUELD_IMAGE_DIGITS; ++i) digits[i] = m_aDigit[i].GetLastState();
    unsigned char image[QUELD_IMAGE_BYTES];
    QueldBuildImage(static_cast<unsigned char>(Brightness() & 0xFF), digits, image);
    int n = QueldBuildRequest(m_ModBus, image);
    if (n <= 0) return;
    if (m_pTest) m_pTest->ModBusQuery(m_ModBus.GetQuery(), n);
    char text[kRequestText];
    QueldRequestText(m_ModBus.GetQuery(), n, text, kRequestText);
    SetDlgItemTextA(IDC_QM_REQUEST, text);
}
