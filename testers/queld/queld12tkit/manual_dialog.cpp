// The /T bargraph manual dialog: see queld12t_dialogs.h.
#include <windows.h>

#include <cstdio>

#include "testers/queld/common/queld_manual_command.h"
#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {

// The bargraphs in pixels: one bar in the middle, or two side by side.
const int kOneLeft = 120, kTwoLeft = 90, kBarWidth = 45, kBarGap = 10;
const int kTop = 30, kBottom3 = 326, kBottom4 = 422;
const int kMinWidth = 295, kRightMargin = 30, kBottomMargin = 40;

}  // namespace

CQueld12TManualDialog::CQueld12TManualDialog(void* hParent, void* hModule, CQueld12TKit* pTest)
    : CQueld12TDialog(QUELD_12T_DLG_MANUAL, hParent, hModule, pTest), m_sScratch(32)
{
    for (unsigned char& c : m_cFrame) c = 0;
}

int CQueld12TManualDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_Q12T_FRAME_LABEL};
    SetTexts(kTexts, 1);
    RaskEnterNormal(m_pTest, m_Model);
    const int bars = g_Queld12TVariant.nBars < MAX_BARS ? g_Queld12TVariant.nBars : MAX_BARS;
    const int height = m_Model.GetBargrafHeight();
    RECT rc = {bars == 1 ? kOneLeft : kTwoLeft, kTop, 0, height == 4 ? kBottom4 : kBottom3};
    for (int i = 0; i < bars; ++i)
    {
        rc.right = rc.left + kBarWidth;
        m_aBar[i].SetHeight(height);
        m_aBar[i].Create("", WS_CHILD | WS_VISIBLE, m_hWnd, IDC_Q12T_BAR_FIRST + i, 0, 0, &rc);
        if (i + 1 < bars) rc.left = rc.right + kBarGap;
    }
    const int width = rc.right - kRightMargin > kMinWidth ? rc.right - kRightMargin : kMinWidth;
    SetWindowPos(nullptr, 0, 0, width, rc.bottom + kBottomMargin, SWP_NOMOVE | SWP_NOZORDER);
    SendState();
    return 1;
}

void CQueld12TManualDialog::SendState()
{
    const int bars = g_Queld12TVariant.nBars < MAX_BARS ? g_Queld12TVariant.nBars : MAX_BARS;
    int n = 0;
    for (int i = 0; i < bars; ++i)
    {
        const unsigned long state = m_aBar[i].GetLastState();
        for (int k = 0; k < 3; ++k) m_cFrame[n++] = static_cast<unsigned char>(state >> (8 * k));
    }
    const int data = n;
    m_cFrame[n++] = RASK_FRAME_END;
    m_pTest->SendCommand(m_cFrame, &n, RASK_STATUS_BYTES);  // the answer is not used
    m_sScratch.InitBuffer(32);
    char b[4];
    for (int i = 0; i < data; ++i)
    {
        snprintf(b, sizeof b, i ? " %02X" : "%02X", m_cFrame[i]);
        m_sScratch.Append(b);
    }
    SetDlgItemTextA(IDC_Q12T_FRAME, m_sScratch.GetString());
}

int CQueld12TManualDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int nId = LOWORD(wParam);
    const int bar = static_cast<int>(nId) - IDC_Q12T_BAR_FIRST;
    return QueldManualCommand(*this, nId, bar >= 0 && bar < g_Queld12TVariant.nBars && bar < MAX_BARS, [&] {
        m_aBar[bar].SaveLastState(static_cast<unsigned long>(lParam));
        SendState();
    });
}
