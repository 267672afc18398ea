// The base of the /T bargraph dialogs, the setup and the current
// configuration: see queld12t_dialogs.h.
#include <windows.h>

#include <cstring>

#include "testers/frame/framedialog.h"
#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/queld12t_dialogs.h"
#include "testers/queld/queld12tkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {
const char kStored[] = "!";
}  // namespace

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
    // The identification: the module behind the first "/" up to "*", the
    // version behind the first "*" up to CR.
    const char* id = m_pTest->GetTypeVersion();
    if (id)
    {
        CDynString part(32);
        if (const char* s = strchr(id, '/'))
        {
            part.SetString(s + 1, static_cast<int>(strcspn(s + 1, "*")));
            SetDlgItemTextA(IDC_Q12T_MODULE, part.GetString());
        }
        if (const char* s = strchr(id, '*'))
        {
            part.SetString(s + 1, static_cast<int>(strcspn(s + 1, "\r")));
            SetDlgItemTextA(IDC_Q12T_VERSION, part.GetString());
        }
    }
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
    m_pTest->SendCommand(m_sCommand.GetString(), 0, nullptr);
    m_pTest->ClearEEPROM();
    m_pTest->AppendCommand(m_sCommand.GetString());
    m_Model.SetInitParam(0, 4, 0);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM())) m_Model.Parse();
    Sleep(RASK_PAUSE_MS);
    const char* a = m_pTest->SendCommand(ASCII_STORE, 1, kStored);
    const int stored = a && strchr(a, ASCII_STORE_CHAR);
    Sleep(RASK_PAUSE_MS);
    EndDialog(stored ? 1 : 7);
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
