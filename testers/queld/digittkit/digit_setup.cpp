// The base of the /T digit dialogs, the setup, the current configuration
// and the offline files: see digit_dialogs.h.
#include <windows.h>

#include <cstring>

#include "testers/frame/framedialog.h"
#include "testers/queld/digittkit/digit_dialogs.h"
#include "testers/queld/digittkit/digit_t.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"
#include "window/filedialog/myfiledialog.h"

namespace {

// The digit lists start at 1200 Bd: entry i is speed code i + 3.
const int kFirstCode = 3;
const int kMaxCount = 16;

const _QUELD_DIGIT_T_DIALOGS& D() { return g_QueldDigitTVariant.sDialogs; }

}  // namespace

CQueldDigitTDialog::CQueldDigitTDialog(unsigned int nTemplate, void* hParent, void* hModule, CQueldDigitTKit* pTest)
    : CMyDialog(nTemplate, nullptr, hParent), m_hModule(hModule), m_pTest(pTest), m_nTemplate(nTemplate), m_sCommand(16)
{}

int CQueldDigitTDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

void CQueldDigitTDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    FrameSetDialogTexts(*this, m_pTest, m_nTemplate, pIds, nIds);
}

void CQueldDigitTDialog::FillSpeeds(unsigned int nList)
{
    HWND h = static_cast<HWND>(GetDlgItem(nList));
    for (int i = kFirstCode - 1; i < RASK_SPEEDS; ++i)
        ::SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RaskSpeedText(i)));
}

void CQueldDigitTDialog::SelectSpeed(unsigned int nList, int nCode)
{
    const int i = nCode >= kFirstCode && nCode <= RASK_SPEEDS ? nCode - kFirstCode : -1;
    ::SendMessageA(static_cast<HWND>(GetDlgItem(nList)), CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

int CQueldDigitTDialog::SelectedSpeed(unsigned int nList)
{
    const int i = static_cast<int>(::SendMessageA(static_cast<HWND>(GetDlgItem(nList)), CB_GETCURSEL, 0, 0));
    return i >= 0 && i <= RASK_SPEEDS - kFirstCode ? i + kFirstCode : 0;
}

int CQueldDigitTDialog::ReadCount(unsigned int nField)
{
    const unsigned int n = GetDlgItemInt(nField, nullptr, 0);
    if (n >= 1 && n <= static_cast<unsigned int>(kMaxCount)) return static_cast<int>(n);
    m_pTest->Box(m_hWnd, QDT_MSG_COUNT_RANGE, MB_OK | MB_ICONEXCLAMATION);
    SetDialogItemFocus(nField);
    ::SendMessageA(static_cast<HWND>(GetDlgItem(nField)), EM_SETSEL, 0, -1);
    return 0;
}

// ---------------------------------------------------------------- setup

CDigitSetupDialog::CDigitSetupDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest)
    : CQueldDigitTDialog(D().nSetup, hParent, hModule, pTest)
{}

int CDigitSetupDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    const unsigned int kTexts[] = {IDCANCEL,
                                   D().nSetupSet,
                                   D().nSetupModuleLabel,
                                   D().nSetupVersionLabel,
                                   D().nSetupBaudLabel,
                                   D().nSetupCountLabel};
    SetTexts(kTexts, D().nSetupCountLabel ? 6 : 5);
    FillSpeeds(D().nSetupBaud);
    RaskShowIdentification(*this, m_pTest->GetTypeVersion(), D().nSetupModule, D().nSetupVersion);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM())) m_Model.Parse();
    if (D().nSetupCount)
    {
        ::SendMessageA(static_cast<HWND>(GetDlgItem(D().nSetupCount)), EM_LIMITTEXT, 2, 0);
        SetDlgItemInt(D().nSetupCount, QueldDigitCount(m_Model.GetAddress()), 0);
    }
    SelectSpeed(D().nSetupBaud, m_Model.GetSpeed());
    return 1;
}

void CDigitSetupDialog::Set()
{
    int count = 0;
    if (D().nSetupCount && !(count = ReadCount(D().nSetupCount))) return;
    const int speed = SelectedSpeed(D().nSetupBaud);
    if (!speed)
    {
        m_pTest->Box(m_hWnd, QDT_MSG_WRITE_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    RaskSystemCommand(m_sCommand, count, speed);
    EndDialog(RaskWriteSetup(m_pTest, m_sCommand.GetString(), m_Model));
}

int CDigitSetupDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    if (nId == D().nSetupSet)
    {
        Set();
        return 1;
    }
    if (nId != IDCANCEL) return 0;
    m_pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
    EndDialog(2);
    return 1;
}

// ---------------------------------------------------------------- current configuration

CDigitShowDialog::CDigitShowDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest)
    : CQueldDigitTDialog(D().nShow, hParent, hModule, pTest)
{}

int CDigitShowDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    const unsigned int kTexts[] = {IDOK, D().nShowBaudLabel, D().nShowCountLabel};
    SetTexts(kTexts, D().nShowCountLabel ? 3 : 2);
    RaskLeaveSetup(m_pTest);
    m_Model.Reset(1);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM())) m_Model.ParseRask();
    char baud[16];
    wsprintfA(baud, "%lu", static_cast<unsigned long>(RaskBaudOfCode(m_Model.GetSpeed())));
    SetDlgItemTextA(D().nShowBaud, baud);
    if (D().nShowCount) SetDlgItemInt(D().nShowCount, QueldDigitCount(m_Model.GetCount()), 0);
    return 1;
}

int CDigitShowDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    if (nId != IDOK && nId != IDCANCEL) return 0;
    EndDialog(static_cast<int>(nId));
    return 1;
}

// ---------------------------------------------------------------- offline files

CDigitOfflineDialog::CDigitOfflineDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest)
    : CQueldDigitTDialog(D().nOffline, hParent, hModule, pTest)
{}

int CDigitOfflineDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    const unsigned int kTexts[] = {IDCANCEL, D().nLoad, D().nSave, D().nOfflineBaudLabel, D().nOfflineCountLabel};
    SetTexts(kTexts, D().nOfflineCountLabel ? 5 : 4);
    FillSpeeds(D().nOfflineBaud);
    if (D().nOfflineCount) ::SendMessageA(static_cast<HWND>(GetDlgItem(D().nOfflineCount)), EM_LIMITTEXT, 2, 0);
    ShowModel();
    return 1;
}

void CDigitOfflineDialog::ShowModel()
{
    if (D().nOfflineCount) SetDlgItemInt(D().nOfflineCount, QueldDigitCount(m_Model.GetAddress()), 0);
    SelectSpeed(D().nOfflineBaud, m_Model.GetSpeed());
}

int CDigitOfflineDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int nId = LOWORD(wParam);
    if (nId == IDCANCEL)
        EndDialog(2);
    else if (nId == D().nSave)
        Save();
    else if (nId == D().nLoad)
        Load();
    else
        return 0;
    return 1;
}

void CDigitOfflineDialog::Save()
{
    int count = 0;
    if (D().nOfflineCount && !(count = ReadCount(D().nOfflineCount))) return;
    // Without a speed there is no configuration to save: the file is not
    // made (the old text would otherwise be written as this one).
    const int speed = SelectedSpeed(D().nOfflineBaud);
    if (!speed)
    {
        m_pTest->Box(m_hWnd, QDT_MSG_WRITE_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    CMyFileDialog files(m_hWnd, 1, -1, nullptr);
    if (!RaskChooseFile(files)) return;
    RaskSystemCommand(m_sCommand, count, speed);
    CDynString text(m_sCommand.GetString());
    text.Append(ASCII_STORE);
    const int r = RaskWriteFile(files.GetFileName(), text.GetString());
    if (r >= 0) RaskHoldOffline(m_pTest, m_sCommand.GetString(), m_Model);
    // A write that did not happen is not reported as saved.
    m_pTest->Box(m_hWnd, r > 0 ? QDT_MSG_SAVED : QDT_MSG_CREATE_ERROR,
                 MB_OK | (r > 0 ? MB_ICONINFORMATION : MB_ICONSTOP));
}

void CDigitOfflineDialog::Load()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    if (!RaskChooseFile(files)) return;
    CDynString text(32);
    const int r = RaskReadFile(files.GetFileName(), text);
    if (r <= 0)
    {
        m_pTest->Box(m_hWnd, r < 0 ? QDT_MSG_OPEN_ERROR : QDT_MSG_READ_ERROR, MB_OK | MB_ICONSTOP);
        return;
    }
    m_Model.Reset(0);
    if (m_Model.SaveEEPROM(text.GetString())) m_Model.Parse();
    ShowModel();
}
