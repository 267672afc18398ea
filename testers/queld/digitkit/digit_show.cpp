// The base of the digit dialogs and the current configuration: see
// digit_dialogs.h.
#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/queld/digitkit/digit_dialogs.h"
#include "testers/queld/digitkit/digit_kit.h"
#include "testers/serialascii/ascii_protocol.h"

namespace {

const DWORD kPauseMs = 250;
const int kNoResponse = 255;  // the answer delay of a display that does not answer

}  // namespace

CQueldDigitDialog::CQueldDigitDialog(int nDialog, void* hParent, void* hModule, CQueldDigitKit* pTest)
    : CMyDialog(g_QueldDigitVariant.aDialogs[nDialog], nullptr, hParent),
      m_hModule(hModule),
      m_pTest(pTest),
      m_nTemplate(g_QueldDigitVariant.aDialogs[nDialog]),
      m_sCommand(32)
{}

int CQueldDigitDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

void CQueldDigitDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    FrameSetDialogTexts(*this, m_pTest, m_nTemplate, pIds, nIds);
}

void CQueldDigitDialog::LeaveSetup(int bWait)
{
    Sleep(kPauseMs);
    m_pTest->SendCommand(ASCII_LEAVE, bWait, bWait ? ASCII_CR_TEXT : nullptr);
    Sleep(kPauseMs);
}

void CQueldDigitDialog::ReadConfiguration(int bReset)
{
    if (bReset) m_Model.Reset(0);
    if (!m_Model.SaveEEPROM(m_pTest->GetEEPROM())) return;
    m_Model.Parse();
    m_pTest->SetPortA(m_Model.GetSpeed(), m_Model.GetConfig());
}

void CQueldDigitDialog::Checksummed(CDynString& sCommand)
{
    m_pTest->AppendCRC(&sCommand, (m_Model.GetConfig() & DISPLAY_CONFIG_CHECKSUM) ? 1 : 0);
}

// ---------------------------------------------------------------- current configuration

CDigitShowDialog::CDigitShowDialog(void* hParent, void* hModule, CQueldDigitKit* pTest)
    : CQueldDigitDialog(QD_DLG_SHOW, hParent, hModule, pTest)
{}

int CDigitShowDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    const _QUELD_DIGIT_SHOW_IDS& ids = g_QueldDigitVariant.sShow;
    unsigned int texts[QD_SHOW_FIELDS + 1] = {IDOK};
    for (int i = 0; i < QD_SHOW_FIELDS; ++i) texts[i + 1] = ids.aLabels[i];
    SetTexts(texts, QD_SHOW_FIELDS + 1);
    LeaveSetup(0);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM())) m_Model.Parse();
    const int config = m_Model.GetConfig();
    char baud[16];
    wsprintfA(baud, "%ld", AsciiBaudOfCode(m_Model.GetSpeed()));
    SetDlgItemInt(ids.aValues[0], static_cast<unsigned>(m_Model.GetAddress()), 0);
    SetDlgItemTextA(ids.aValues[1], baud);
    SetDlgItemTextA(ids.aValues[2], QueldDigitParity(config));
    // A delay of 255 is the display that does not answer; 0 is a delay.
    if (m_Model.GetDelay() == kNoResponse)
        SetDlgItemTextA(ids.aValues[3], m_pTest->Message(QD_MSG_NO_RESPONSE));
    else
        SetDlgItemInt(ids.aValues[3], static_cast<unsigned>(m_Model.GetDelay()), 0);
    SetDlgItemInt(ids.aValues[4], static_cast<unsigned>(m_Model.GetWatchDogTime()), 0);
    SetDlgItemInt(ids.aValues[5], static_cast<unsigned>(m_Model.GetCount()), 0);
    SetDlgItemTextA(ids.aValues[6],
                    m_pTest->Message((config & DISPLAY_CONFIG_CHECKSUM) ? QD_MSG_USED : QD_MSG_UNUSED));
    return 1;
}

int CDigitShowDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    if (nId != IDOK && nId != IDCANCEL) return 0;
    EndDialog(static_cast<int>(nId));
    return 1;
}
