#include "testers/kapro/kapro03kit/eeprom_dialogs.h"

#include <cstdio>
#include <cstring>

#include "testers/kapro/kapro03kit/kapro03kit.h"
#include "testers/kapro/kapro03kit/kapro03kit_res.h"

namespace {

struct ControlText
{
    unsigned int nId;
    const char* pText;
};

const ControlText kCheckLabels[] = {
    {IDC_CHK_LABEL0, "Test EEPROM (základní popis):"},
    {IDC_CHK_LABEL0 + 1, "Načtení dat (základní popis):"},
    {IDC_CHK_LABEL0 + 2, "Kontrola FTDI USB Device Descriptors:"},
    {IDC_CHK_LABEL0 + 3, "Kontrola CRC (základního popisu):"},
    {IDC_CHK_LABEL0 + 4, "Kontrola CRC (rozšířeného zákl. popisu):"},
};
enum
{
    ICON_TEST = IDC_CHK_ICON0,
    ICON_READ,
    ICON_FTDI,
    ICON_BASIC,
    ICON_EXTENDED,
};

const char kChecking[] = "Probíhá kontrola dat v EEPROM ....";
const char kTestFailed[] =
    "Nastala chyba při testování EEPROM (základní), zkrontolujte její zapojení. Test můžete zopakovat použitím "
    "tlačítka 'Opakovat'.";
const char kReadFailed[] =
    "Nastala chyba při čtení dat z EEPROM (základní popis), pro opakovaní kontroly obsahu EEPROM použijte tlačítko "
    "'Opakovat'.";
const char kInvalid[] =
    "Vypočtené CRC se neshoduje s načteným a proto jsou data neplatná. Tlačítkem 'Nastavit' zobrazíte dialog pro "
    "nastavení obsahu EEPROM.";
const char kValid[] = "Kontrola EEPROM proběhla úspěšně. Pokud jde o servisní opravu použijte tlačítko 'Oprava'.";
const DWORD kReadPauseMs = 13;
const DWORD kAutoCloseMs = 1000;
const DWORD kLeaveWaitMs = 30000;

// The module type at EEPROM bytes 296.. (16 bytes, cut at its CR LF).
void TypeOf(const unsigned char* pImage, char* pOut16)
{
    std::memcpy(pOut16, pImage + 296, 16);
    pOut16[16] = '\0';
    for (int i = 0; i < 16; ++i)
        if (pOut16[i] == '\r' || pOut16[i] == '\n') pOut16[i] = '\0';
}

}  // namespace

// ---- check ----

CEEPROMCheckDialog::CEEPROMCheckDialog(void* hParent, void* hInstance)
    : CMyDialog(IDD_K03_EEPROM_CHECK, nullptr, hParent),
      m_pTester(nullptr),
      m_hInstance(hInstance),
      m_hThread(nullptr),
      m_nState(STATE_RUNNING)
{}

CEEPROMCheckDialog::~CEEPROMCheckDialog()
{
    // A worker that ended the dialog itself may still be on its way out.
    if (m_hThread)
    {
        WaitThreadHandlingSent(m_hThread, kLeaveWaitMs);
        CloseHandle(m_hThread);
    }
}

int CEEPROMCheckDialog::OnInitDialog()
{
    SetDialogButtonIcon(IDC_CHK_HELP, IDI_K03_PORT_INFO, m_hInstance);
    for (const ControlText& t : kCheckLabels) SetDlgItemTextA(t.nId, t.pText);
    ::SetWindowTextA(static_cast<HWND>(m_hWnd), "Kontrola obsahu EEPROM");
    StartCheck();
    return 1;
}

void CEEPROMCheckDialog::Icon(unsigned int nControl, unsigned int nIcon)
{
    SetDialogItemIcon(nControl, nIcon, m_hInstance);
}

void CEEPROMCheckDialog::StartCheck()
{
    if (m_hThread)
    {
        WaitThreadHandlingSent(m_hThread, kLeaveWaitMs);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    Icon(ICON_TEST, IDI_K03_RUNNING);
    for (unsigned int i = ICON_READ; i <= ICON_EXTENDED; ++i) Icon(i, IDI_K03_IDLE);
    SetDlgItemTextA(IDC_CHK_STATUS, kChecking);
    SetDlgItemTextA(IDC_CHK_OK, "OK");
    SetDlgItemTextA(IDC_CHK_SHOW, "Zobrazit");
    EnableDialogItem(IDC_CHK_OK, 0);
    EnableDialogItem(IDC_CHK_SHOW, 0);
    EnableDialogItem(IDC_CHK_REPAIR, 0);
    m_hThread = CreateThread(nullptr, 0, &CEEPROMCheckDialog::Worker, this, 0, nullptr);
}

DWORD WINAPI CEEPROMCheckDialog::Worker(void* pThis)
{
    static_cast<CEEPROMCheckDialog*>(pThis)->Check();
    return 0;
}

// The worker's end of a failed or invalid check: the state, the sentence
// that names the button, the buttons back.
void CEEPROMCheckDialog::Ends(int nState, const char* pStatus, const char* pOk, int bHelp)
{
    m_nState = nState;
    SetDlgItemTextA(IDC_CHK_STATUS, pStatus);
    SetDlgItemTextA(IDC_CHK_OK, pOk);
    SetDlgItemTextA(IDC_CHK_SHOW, "Storno");
    EnableDialogItem(IDC_CHK_OK, 1);
    EnableDialogItem(IDC_CHK_SHOW, 1);
    if (bHelp) EnableDialogItem(IDC_CHK_HELP, 1);
}

void CEEPROMCheckDialog::Check()
{
    if (!m_pTester->TestEEPROM())
    {
        Icon(ICON_TEST, IDI_K03_FAILED);
        Ends(STATE_TEST_FAILED, kTestFailed, "Opakovat", 0);
        return;
    }
    Icon(ICON_TEST, IDI_K03_PASSED);
    Icon(ICON_READ, IDI_K03_RUNNING);
    Sleep(kReadPauseMs);
    const unsigned char* image = m_pTester->ReadEEPROMData(0, KAPRO03_EEPROM_WORDS);
    if (!image)
    {
        Icon(ICON_READ, IDI_K03_FAILED);
        Ends(STATE_READ_FAILED, kReadFailed, "Opakovat", 0);
        return;
    }
    char type[17];
    TypeOf(image, type);
    m_pTester->SetType(type);
    Icon(ICON_READ, IDI_K03_PASSED);
    Icon(ICON_FTDI, IDI_K03_RUNNING);
    const int ftdi = m_pTester->TestFTDI();
    Icon(ICON_FTDI, ftdi ? IDI_K03_PASSED : IDI_K03_FAILED);
    const int crc = m_pTester->TestCRC();
    Icon(ICON_BASIC, (crc & 1) ? IDI_K03_FAILED : IDI_K03_PASSED);
    Icon(ICON_EXTENDED, (crc & 2) ? IDI_K03_FAILED : IDI_K03_PASSED);
    if (crc || !ftdi)
    {
        Ends(STATE_INVALID, kInvalid, "Nastavit", 1);
        return;
    }
    m_nState = STATE_VALID;
    SetDlgItemTextA(IDC_CHK_STATUS, kValid);
    if (m_pTester->IsAutotest())
    {
        Sleep(kAutoCloseMs);
        EndDialog(1);
        return;
    }
    EnableDialogItem(IDC_CHK_OK, 1);
    EnableDialogItem(IDC_CHK_SHOW, 1);
    EnableDialogItem(IDC_CHK_REPAIR, 1);
    EnableDialogItem(IDC_CHK_HELP, 1);
}

int CEEPROMCheckDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int id = LOWORD(wParam);
    if (id >= 32761 && id <= 32769)
    {
        // A product-database request of a dialog this one owns: to the owner.
        HWND owner = GetWindow(static_cast<HWND>(m_hWnd), GW_OWNER);
        return owner ? static_cast<int>(::SendMessageA(owner, WM_COMMAND, wParam, lParam)) : 0;
    }
    const int state = m_nState;
    switch (id)
    {
        case IDC_CHK_HELP:
        {
            CEEPROMCheckHelpDialog help(m_hWnd, m_hInstance);
            help.ShowModalDialog();
            return 1;
        }
        case IDC_CHK_OK:
            if (state == STATE_TEST_FAILED || state == STATE_READ_FAILED)
                StartCheck();
            else if (state == STATE_VALID)
                EndDialog(1);
            return 1;
        case IDC_CHK_SHOW:
            if (state == STATE_TEST_FAILED || state == STATE_READ_FAILED || state == STATE_INVALID)
                EndDialog(-1);
            else if (state == STATE_VALID)
                m_pTester->Test(KAPRO_TEST_SHOW_EEPROM, m_hWnd, KAPRO03_RESUME_MODE, KAPRO03_RESUME_MARKER);
            return 1;
        default: return 1;  // Enter and Esc do nothing
    }
}

// ---- help ----

CEEPROMCheckHelpDialog::CEEPROMCheckHelpDialog(void* hParent, void* hInstance)
    : CMyDialog(IDD_K03_EEPROM_HELP, nullptr, hParent), m_hInstance(hInstance)
{}

int CEEPROMCheckHelpDialog::OnInitDialog()
{
    static const struct
    {
        const char* pText;
        unsigned int nIcon;
    } kLegend[] = {{"- test ještě nebyl proveden", IDI_K03_IDLE},
                   {"- test se nyní provádí", IDI_K03_RUNNING},
                   {"- test byl úspěšně dokončen", IDI_K03_PASSED},
                   {"- tato část EEPROM není použita", IDI_K03_UNUSED},
                   {"- při testu došlo k chybě", IDI_K03_FAILED}};
    ::SetWindowTextA(static_cast<HWND>(m_hWnd), "Nápověda k výsledkům testu obsahu EEPROM");
    for (unsigned int i = 0; i < 5; ++i)
    {
        SetDlgItemTextA(IDC_HELP_TEXT0 + i, kLegend[i].pText);
        SetDialogItemIcon(IDC_HELP_ICON0 + i, kLegend[i].nIcon, m_hInstance);
    }
    SetDlgItemTextA(IDOK, "OK");
    return 1;
}

int CEEPROMCheckHelpDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(1);
    return 1;
}

// ---- data ----

namespace {

const ControlText kDataLabels[] = {
    {32823, "OK"},
    {32807, "Základní popis"},
    {32826, "Délka zákl. popisu:"},
    {32828, "Verze zákl. popisu:"},
    {32787, "Verze popisu modulu:"},
    {32789, "Identifikace výrobce:"},
    {32791, "Název modulu:"},
    {32793, "Typ modulu:"},
    {32795, "Verze HW:"},
    {32797, "Verze SW:"},
    {32799, "Verze změny:"},
    {32801, "Výrobní číslo:"},
    {32803, "Datum výroby:"},
    {32805, "Datum poslední opravy:"},
    {32824, "Typ rozhraní:"},
    {32785, "Primární kom. kanál:"},
    {32808, "Rozšířená část základního popisu"},
    {32809, "Délka roz. popisu:"},
    {32811, "Verze roz. popisu:"},
    {32813, "Verze popisu modulu:"},
    {32815, "Ethernet (1):"},
    {32817, "Ethernet (2):"},
    {32819, "CAN:"},
    {32821, "USB:"},
    {32830, "FTDI conf. value:"},
    {32832, "FTDI vendor ID:"},
    {32834, "FTDI product N#:"},
    {32836, "FTDI dev. rel. N#:"},
};

enum Form
{
    FIELD_NUMBER,
    FIELD_TEXT,
    FIELD_HEX,
    FIELD_INTERFACE,
};
struct Field
{
    unsigned int nId;
    int nFrom;
    int nLength;
    Form form;
};
const Field kFields[] = {
    {32827, 256, 2, FIELD_NUMBER}, {32829, 258, 1, FIELD_NUMBER}, {32788, 259, 1, FIELD_NUMBER}, {32790, 260, 20, FIELD_TEXT},
    {32792, 280, 16, FIELD_TEXT},  {32794, 296, 16, FIELD_TEXT},  {32796, 312, 8, FIELD_TEXT},   {32798, 320, 8, FIELD_TEXT},
    {32800, 328, 4, FIELD_TEXT},   {32802, 332, 16, FIELD_TEXT},  {32804, 348, 14, FIELD_TEXT},  {32806, 362, 14, FIELD_TEXT},
    {32825, 378, 1, FIELD_INTERFACE}, {32786, 379, 1, FIELD_NUMBER}, {32810, 384, 2, FIELD_NUMBER}, {32812, 386, 1, FIELD_NUMBER},
    {32814, 387, 1, FIELD_NUMBER}, {32816, 388, 6, FIELD_HEX},    {32818, 394, 6, FIELD_HEX},    {32820, 400, 8, FIELD_HEX},
    {32822, 408, 8, FIELD_HEX},    {32831, 416, 2, FIELD_NUMBER}, {32833, 418, 2, FIELD_NUMBER}, {32835, 420, 2, FIELD_NUMBER},
    {32837, 422, 2, FIELD_NUMBER},
};

}  // namespace

CEEPROMDataDialog::CEEPROMDataDialog(void* hParent, void* hInstance)
    : CMyDialog(IDD_K03_EEPROM_DATA, nullptr, hParent), m_pTester(nullptr), m_hInstance(hInstance), m_sText(128)
{}

int CEEPROMDataDialog::OnInitDialog()
{
    ::SetWindowTextA(static_cast<HWND>(m_hWnd), "Zobrazení dat v EEPROM");
    for (const ControlText& t : kDataLabels) SetDlgItemTextA(t.nId, t.pText);
    const unsigned char* image = m_pTester ? m_pTester->ReadEEPROMData(0, KAPRO03_EEPROM_WORDS) : nullptr;
    if (image) Fill(image);
    return 1;
}

void CEEPROMDataDialog::Fill(const unsigned char* p)
{
    for (const Field& f : kFields)
    {
        char text[64] = "";
        const unsigned char* b = p + f.nFrom;
        switch (f.form)
        {
            case FIELD_NUMBER:
                std::snprintf(text, sizeof text, "%u", f.nLength == 1 ? b[0] : static_cast<unsigned>(b[0] | b[1] << 8));
                break;
            case FIELD_INTERFACE: std::strcpy(text, b[0] == 1 ? "sériové" : b[0] == 2 ? "paralelní" : "neznámé"); break;
            case FIELD_HEX:
                for (int i = 0; i < f.nLength; ++i)
                    std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), i ? "-%02X" : "%02X", b[i]);
                break;
            case FIELD_TEXT:
            {
                if (std::memchr(b, 0, static_cast<size_t>(f.nLength))) break;  // a field with a NUL stays empty
                m_sText.InitBuffer("");
                int cr = 0, lf = 0;
                for (int i = 0; i < f.nLength; ++i)
                {
                    if (b[i] == '\r' && !cr++)
                        m_sText.Append("<CR>");
                    else if (b[i] == '\n' && !lf++)
                        m_sText.Append("<LF>");
                    else
                    {
                        const char c[2] = {static_cast<char>(b[i]), '\0'};
                        m_sText.Append(c);
                    }
                }
                SetDlgItemTextA(f.nId, m_sText.GetString());
                continue;
            }
        }
        SetDlgItemTextA(f.nId, text);
    }
}

int CEEPROMDataDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDC_DATA_OK || id == IDOK || id == IDCANCEL) EndDialog(1);
    return 1;
}
