// The QUELD configuration dialogs' skeleton: see queld_config_dialog.h.
#include "testers/queld/common/queld_config_dialog.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "testers/frame/framedialog.h"
#include "testers/queld/queldrig/queldrig.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/builder/command_text.h"
#include "window/filedialog/myfiledialog.h"

namespace {

const char* const kSpeeds[] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"};
const int kSpeedCount = 9;
const char* const kParities[] = {"Žádná (no)", "Lichá (odd)", "Sudá (even)"};
const int kParityCount = 3;
const unsigned kMaxAddress = 255, kMaxDelay = 254, kMaxWatchdog = 65535;
// What the delay field shows while "without response" is checked.
const unsigned kShownDelay = 10;
const DWORD kStorePauseMs = 250;  // before and after the closing "!"
const int kResultDone = 1, kResultCancel = 2, kResultNotStored = 7;
// The count a further-records walk starts from when nothing else is known.
const unsigned char kWalkCount = 4;

// A record field's commands walked on the model from the state it holds;
// an empty field has no record to fail.
bool ParsesOn(CDisplayEEPROM& model, const std::string& field)
{
    if (field.empty()) return true;
    return model.SaveEEPROM(builder::MarkToCr(field).c_str()) && model.Parse();
}

}  // namespace

CQueldConfigDialog::CQueldConfigDialog(const _QUELD_CONFIG_IDS& ids, const _QUELD_CONFIG_FAMILY& family, int bOnline,
                                       void* hParent, void* hModule, CQueldRig* pTest)
    : CMyDialog(ids.nTemplate, nullptr, hParent),
      m_Ids(ids),
      m_Family(family),
      m_bOnline(bOnline),
      m_hModule(hModule),
      m_pTest(pTest)
{}

CQueldConfigDialog::~CQueldConfigDialog() = default;

int CQueldConfigDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CQueldConfigDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    FrameSetDialogTexts(*this, m_pTest, m_Ids.nTemplate, m_Ids.pTexts, m_Ids.nTexts);
    FillLists();
    if (m_bOnline)
    {
        RaskShowIdentification(*this, m_pTest->GetTypeVersion(), m_Ids.nModule, m_Ids.nVersion);
        const char* text = m_pTest->GetEEPROM();
        if (m_Model.SaveEEPROM(text))
        {
            m_Model.Parse();
            TakeOwn();
            ShowConfiguration(text);
        }
    }
    else
        ShowConfiguration(nullptr);
    return 1;
}

void CQueldConfigDialog::FillLists()
{
    for (int i = 0; i < kSpeedCount; ++i)
        ::SendDlgItemMessageA(static_cast<HWND>(m_hWnd), m_Ids.nSpeeds, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(kSpeeds[i]));
    for (int i = 0; i < kParityCount; ++i)
        ::SendDlgItemMessageA(static_cast<HWND>(m_hWnd), m_Ids.nParity, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(kParities[i]));
}

void CQueldConfigDialog::ShowConfiguration(const char* pText)
{
    HWND h = static_cast<HWND>(m_hWnd);
    SetDlgItemInt(m_Ids.nAddress, static_cast<unsigned>(m_Model.GetAddress()), 0);
    const unsigned delay = static_cast<unsigned>(m_Model.GetDelay());
    const int noAnswer = delay == queldconfig::kNoAnswer;
    CheckDlgButton(m_Ids.nNoAnswer, noAnswer ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(m_Ids.nDelay, noAnswer ? kShownDelay : delay, 0);
    EnableDialogItem(m_Ids.nDelay, !noAnswer);
    const int speed = m_Model.GetSpeed();
    ::SendDlgItemMessageA(h, m_Ids.nSpeeds, CB_SETCURSEL,
                          static_cast<WPARAM>(speed >= 1 && speed <= kSpeedCount ? speed - 1 : -1), 0);
    const unsigned config = static_cast<unsigned>(m_Model.GetConfig());
    CheckDlgButton(m_Ids.nChecksum, (config & DISPLAY_CONFIG_CHECKSUM) ? BST_CHECKED : BST_UNCHECKED);
    ::SendDlgItemMessageA(h, m_Ids.nParity, CB_SETCURSEL, static_cast<WPARAM>(queldconfig::ParityIndex(config)), 0);
    const int watchdog = m_Model.GetWatchDogTime();
    SetDlgItemInt(m_Ids.nWatchdog, static_cast<unsigned>(watchdog), 0);
    CheckDlgButton(m_Ids.nWatchdogBox, watchdog > 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableDialogItem(m_Ids.nWatchdog, watchdog > 0);
    ShowOwn();
    if (pText)
    {
        std::string further, after;
        queldconfig::Split(pText, m_Family.pFixed, m_Family.nFixed, &further, &after);
        SetDlgItemTextA(m_Ids.nFurther, further.c_str());
        SetDlgItemTextA(m_Ids.nAfter, after.c_str());
    }
}

std::string CQueldConfigDialog::FieldText(unsigned int nId)
{
    const int n = GetDialogItemTextLength(nId);
    if (n <= 0) return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    const int got = GetDlgItemTextA(nId, &s[0], n + 1);
    s.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return s;
}

unsigned long CQueldConfigDialog::ReadNumber(unsigned int nId) { return strtoul(FieldText(nId).c_str(), nullptr, 10); }

int CQueldConfigDialog::Box(unsigned int nMessage, unsigned int nType, unsigned int nField)
{
    const int r =
        ::MessageBoxA(static_cast<HWND>(m_hWnd), m_pTest->GetMessageA(nMessage), m_pTest->GetModuleName(), nType);
    if (nField)
    {
        SetDialogItemFocus(nField);
        ::SendDlgItemMessageA(static_cast<HWND>(m_hWnd), nField, EM_SETSEL, 0, -1);
    }
    return r;
}

unsigned CQueldConfigDialog::FieldAddress()
{
    const unsigned long a = ReadNumber(m_Ids.nAddress);
    return a <= kMaxAddress ? static_cast<unsigned>(a) : 0;
}

bool CQueldConfigDialog::ChecksumBox() { return IsDlgButtonChecked(m_Ids.nChecksum) == BST_CHECKED; }

int CQueldConfigDialog::CheckValues()
{
    if (ReadNumber(m_Ids.nAddress) > kMaxAddress)
    {
        Box(m_Family.nBadAddress, MB_OK | MB_ICONEXCLAMATION, m_Ids.nAddress);
        return 0;
    }
    if (IsDlgButtonChecked(m_Ids.nNoAnswer) != BST_CHECKED && ReadNumber(m_Ids.nDelay) > kMaxDelay)
    {
        Box(m_Family.nBadDelay, MB_OK | MB_ICONEXCLAMATION, m_Ids.nDelay);
        return 0;
    }
    if (IsDlgButtonChecked(m_Ids.nWatchdogBox) == BST_CHECKED)
    {
        const unsigned long t = ReadNumber(m_Ids.nWatchdog);
        if (t < m_Family.nWatchdogMin || t > kMaxWatchdog)
        {
            Box(m_Family.nBadWatchdog, MB_OK | MB_ICONEXCLAMATION, m_Ids.nWatchdog);
            return 0;
        }
    }
    if (!CheckOwn()) return 0;
    CDisplayEEPROM model;
    model.SetInitParam(static_cast<unsigned char>(ReadNumber(m_Ids.nAddress)), OwnCount(), ChecksumBox());
    if (!ParsesOn(model, FieldText(m_Ids.nFurther)))
    {
        Box(m_Family.nBadFurther, MB_OK | MB_ICONEXCLAMATION);
        EditOtherInit();
        return 0;
    }
    if (!ParsesOn(model, FieldText(m_Ids.nAfter)))
    {
        Box(m_Family.nBadAfter, MB_OK | MB_ICONEXCLAMATION);
        EditAfterWatchdog();
        return 0;
    }
    return 1;
}

bool CQueldConfigDialog::Compose(std::vector<std::string>* pRecords)
{
    HWND h = static_cast<HWND>(m_hWnd);
    const LRESULT speed = ::SendDlgItemMessageA(h, m_Ids.nSpeeds, CB_GETCURSEL, 0, 0);
    const LRESULT parity = ::SendDlgItemMessageA(h, m_Ids.nParity, CB_GETCURSEL, 0, 0);
    if (speed < 0 || speed >= kSpeedCount || parity < 0 || parity >= kParityCount) return false;
    queldconfig::Settings s;
    s.address = static_cast<unsigned>(ReadNumber(m_Ids.nAddress)) & 0xFF;
    s.delay = IsDlgButtonChecked(m_Ids.nNoAnswer) == BST_CHECKED ? queldconfig::kNoAnswer
                                                                 : static_cast<unsigned>(ReadNumber(m_Ids.nDelay));
    s.speedCode = static_cast<int>(speed) + 1;
    s.config = queldconfig::ConfigByte(ChecksumBox(), static_cast<int>(parity));
    s.watchdogMs =
        IsDlgButtonChecked(m_Ids.nWatchdogBox) == BST_CHECKED ? static_cast<unsigned>(ReadNumber(m_Ids.nWatchdog)) : 0;
    s.further = FieldText(m_Ids.nFurther);
    s.afterWatchdog = FieldText(m_Ids.nAfter);
    *pRecords = queldconfig::Compose(s, OwnRecords(s.address, ChecksumBox()));
    return true;
}

void CQueldConfigDialog::HoldRecords(const std::vector<std::string>& records, bool bSend)
{
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (bSend) m_pTest->SendCommand(records[i].c_str(), 0, nullptr);
        if (i == 0) m_pTest->ClearEEPROM();
        m_pTest->AppendCommand(records[i].c_str());
    }
    if (!bSend) m_pTest->AppendCommand(ASCII_STORE);
    m_Model.SetInitParam(0, kWalkCount, 0);
    if (m_Model.SaveEEPROM(m_pTest->GetEEPROM())) m_Model.Parse();
}

void CQueldConfigDialog::OnSet()
{
    if (!CheckValues()) return;
    std::vector<std::string> records;
    if (!Compose(&records))
    {
        Box(m_Family.nWriteError, MB_OK | MB_ICONSTOP);
        return;
    }
    HoldRecords(records, true);
    Sleep(kStorePauseMs);
    const char* a = m_pTest->SendCommand(ASCII_STORE, 1, ASCII_STORE);
    const bool stored = a && strchr(a, ASCII_STORE_CHAR);
    Sleep(kStorePauseMs);
    EndDialog(stored ? kResultDone : kResultNotStored);
}

void CQueldConfigDialog::SaveToFile()
{
    if (!CheckValues()) return;
    // Without a speed or parity there is no configuration to save: nothing
    // is made (the text of an earlier load would be written as this one).
    std::vector<std::string> records;
    if (!Compose(&records))
    {
        Box(m_Family.nWriteError, MB_OK | MB_ICONSTOP);
        return;
    }
    std::string text;
    for (const std::string& r : records) text += r;
    text += ASCII_STORE;
    // A file that loading would refuse is not written.
    if (text.size() > RASK_FILE_MAX)
    {
        Box(m_Family.nWriteError, MB_OK | MB_ICONSTOP);
        return;
    }
    CMyFileDialog files(m_hWnd, 1, -1, nullptr);
    if (!RaskChooseFile(files)) return;
    const int r = RaskWriteFile(files.GetFileName(), text.c_str());
    if (r >= 0) HoldRecords(records, false);
    // A write that did not happen is not reported as saved.
    Box(r > 0 ? m_Family.nSaved : m_Family.nCreateError, MB_OK | (r > 0 ? MB_ICONINFORMATION : MB_ICONSTOP));
}

void CQueldConfigDialog::LoadFromFile()
{
    CMyFileDialog files(m_hWnd, 0, -1, nullptr);
    if (!RaskChooseFile(files)) return;
    CDynString text(32);
    const int r = RaskReadFile(files.GetFileName(), text);
    if (r <= 0)
    {
        Box(r < 0 ? m_Family.nOpenError : m_Family.nReadError, MB_OK | MB_ICONSTOP);
        return;
    }
    m_Model.Reset(0);
    if (m_Model.SaveEEPROM(text.GetString()))
    {
        m_Model.Parse();
        TakeOwn();
        ShowConfiguration(text.GetString());
    }
}

void CQueldConfigDialog::EditOtherInit()
{
    std::string text = FieldText(m_Ids.nFurther);
    if (EditCommands(&text, FieldAddress(), OwnCount(), ChecksumBox())) SetDlgItemTextA(m_Ids.nFurther, text.c_str());
}

void CQueldConfigDialog::EditAfterWatchdog()
{
    // The after-watchdog records go on from the state the further records
    // leave.
    CDisplayEEPROM model;
    model.SetInitParam(static_cast<unsigned char>(FieldAddress()), OwnCount(), ChecksumBox());
    ParsesOn(model, FieldText(m_Ids.nFurther));
    std::string text = FieldText(m_Ids.nAfter);
    if (EditCommands(&text, static_cast<unsigned>(model.GetAddress()) & 0xFF, CountAfter(model),
                     (model.GetConfig() & DISPLAY_CONFIG_CHECKSUM) != 0))
        SetDlgItemTextA(m_Ids.nAfter, text.c_str());
}

void CQueldConfigDialog::EnableFromBox(unsigned int nBox, unsigned int nField, int bWhenChecked)
{
    const int checked = IsDlgButtonChecked(nBox) == BST_CHECKED;
    EnableDialogItem(nField, checked == bWhenChecked);
}

int CQueldConfigDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDCANCEL)
    {
        if (m_bOnline) m_pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
        EndDialog(kResultCancel);
        return 1;
    }
    if (id == m_Ids.nNoAnswer)
        EnableFromBox(m_Ids.nNoAnswer, m_Ids.nDelay, 0);
    else if (id == m_Ids.nWatchdogBox)
        EnableFromBox(m_Ids.nWatchdogBox, m_Ids.nWatchdog, 1);
    else if (id == m_Ids.nSet)
        m_bOnline ? OnSet() : SaveToFile();
    else if (!m_bOnline && m_Ids.nLoad && id == m_Ids.nLoad)
        LoadFromFile();
    else if (id == m_Ids.nFurtherEdit)
        EditOtherInit();
    else if (id == m_Ids.nAfterEdit)
        EditAfterWatchdog();
    else
        return OnOwnCommand(id);
    return 1;
}
