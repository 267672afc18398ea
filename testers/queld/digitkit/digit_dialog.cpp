// The base of the digit dialogs: see digit_dialogs.h.
#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/queld/digitkit/digit_dialogs.h"
#include "testers/queld/digitkit/digit_kit.h"
#include "testers/serialascii/ascii_protocol.h"

namespace {

const DWORD kPauseMs = 250;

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
