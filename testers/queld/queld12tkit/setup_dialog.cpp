// The base of the /T bargraph dialogs, the setup and the current
// configuration: see queld12t_dialogs.h.
#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"

CQueld12TDialog::CQueld12TDialog(unsigned int nDialog, void* hParent, void* hModule, CQueld12TKit* pTest)
    : CMyDialog(CQueld12TKit::Template(nDialog), nullptr, hParent),
      m_hModule(hModule),
      m_pTest(pTest),
      m_nTemplate(CQueld12TKit::Template(nDialog))
{}

int CQueld12TDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

void CQueld12TDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    FrameSetDialogTexts(*this, m_pTest, m_nTemplate, pIds, nIds);
}

void CQueld12TDialog::FillSpeeds(unsigned int nList)
{
    HWND h = static_cast<HWND>(GetDlgItem(nList));
    for (int i = 0; i < RASK_SPEEDS; ++i)
        ::SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RaskSpeedText(i)));
}

void CQueld12TDialog::SelectSpeed(unsigned int nList, int nCode)
{
    const int i = nCode >= 1 && nCode <= RASK_SPEEDS ? nCode - 1 : -1;
    ::SendMessageA(static_cast<HWND>(GetDlgItem(nList)), CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

// ---------------------------------------------------------------- setup

CQueld12TSetupDialog::CQueld12TSetupDialog(void* hParent, void* hModule, CQueld12TKit* pTest)
    : CQueld12TDialog(QUELD_12T_DLG_SETUP, hParent, hModule, pTest), m_sCommand(16)
{}

int CQueld12TSetupDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_Q12T_SET, IDCANCEL, IDC_Q12T_MODULE_LABEL, IDC_Q12T_VERSION_LABEL,
                                          IDC_Q12T_SPEED_LABEL};
    SetTexts(kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    FillSpeeds(IDC_Q12T_SPEEDS);
    RaskShowIdentification(*this, m_pTest->GetTypeVersion(), IDC_Q12T_MODULE, IDC_Q12T_VERSION);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM()))
    {
        m_Model.Parse();
        SelectSpeed(IDC_Q12T_SPEEDS, m_Model.GetSpeed());
    }
    return 1;
}

void CQueld12TSetupDialog::Set()
{
    const int i = static_cast<int>(::SendMessageA(static_cast<HWND>(GetDlgItem(IDC_Q12T_SPEEDS)), CB_GETCURSEL, 0, 0));
    if (i < 0 || i >= RASK_SPEEDS)
    {
        m_pTest->Box(m_hWnd, QUELD_12T_MSG_WRITE_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    RaskSystemCommand(m_sCommand, 0, i + 1);
    EndDialog(RaskWriteSetup(m_pTest, m_sCommand.GetString(), m_Model));
}

int CQueld12TSetupDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDC_Q12T_SET: Set(); return 1;
        case IDCANCEL:
            m_pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
            EndDialog(2);
            return 1;
        default: return 0;
    }
}

// ---------------------------------------------------------------- current configuration

CQueld12TShowDialog::CQueld12TShowDialog(void* hParent, void* hModule, CQueld12TKit* pTest)
    : CQueld12TDialog(QUELD_12T_DLG_SHOW, hParent, hModule, pTest)
{}

int CQueld12TShowDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_Q12T_BAUD_LABEL, IDOK};
    SetTexts(kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    RaskLeaveSetup(m_pTest);
    CDisplayEEPROM model;
    model.Reset(1);
    if (model.SaveEEPROM(m_pTest->GetEEPROM())) model.ParseRask();
    char baud[16];
    wsprintfA(baud, "%lu", static_cast<unsigned long>(RaskBaudOfCode(model.GetSpeed())));
    SetDlgItemTextA(IDC_Q12T_BAUD, baud);
    return 1;
}

int CQueld12TShowDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    if (nId != IDOK && nId != IDCANCEL) return 0;
    EndDialog(static_cast<int>(nId));
    return 1;
}
