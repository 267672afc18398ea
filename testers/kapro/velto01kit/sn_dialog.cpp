#include "testers/kapro/velto01kit/sn_dialog.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/velto01kit/velto01kit_res.h"

namespace {

const char kCaption[] = "VELTO-01";
const char kPrefix[] = "4469";
const char kPlaceholder[] = "TPOD";
const int kPartLength = 4;
const int kCardMin = 5;
const int kCardScanned = 30;
const int kCardNumberMax = 9999;
const unsigned long kWriteLimitMs = 5000;
const int kMaxTypes = 1000;  // a database that never ends its list
const char kSerialCall[] = "G00700000,00000008,00FFFE17:FF0014";
const char kSerialCallDone[] = ">00000000";

enum
{
    STORE_STORED = 101,
    STORE_KNOWN = 1,
};

struct _STORE_ANSWER
{
    int nResult;
    const char* pText;
};
const _STORE_ANSWER kStoreErrors[] = {
    {-1, "Výrobní číslo a číslo karty neodpovídají!"},
    {-2, "Typ k výrobnímu číslu není znám!"},
    {-3, "Tomuto výrobnímu číslu odpovídá jiný typ!"},
    {-101, "Nepodařilo se uložit záznam o výrobku!"},
    {-102, "Nepodařilo se uložit záznam o typu výrobku!"},
};
const char kStoreFailed[] = "Záznam se nepodařilo uložit do databáze!";

// Copies a fixed field of a record (it need not end with a NUL).
void FieldText(const char* pField, size_t nField, char* pOut, size_t nOut)
{
    size_t n = 0;
    while (n < nField && pField[n] && n + 1 < nOut)
    {
        pOut[n] = pField[n];
        ++n;
    }
    pOut[n] = 0;
}

// Copies at most nMax characters into a fixed field and ends it.
void PutField(char* pField, size_t nField, const char* pText, size_t nMax)
{
    std::memset(pField, 0, nField);
    const size_t n = std::strlen(pText);
    std::memcpy(pField, pText, n < nMax ? n : nMax);
}

}  // namespace

int VeltoCardNumberValid(const char* pCard)
{
    int letters = 0;
    int at = -1;
    for (int i = 0; i < kCardScanned && pCard[i]; ++i)
        if (std::isalpha(static_cast<unsigned char>(pCard[i])))
        {
            ++letters;
            at = i;
        }
    if (letters != 1) return 0;
    // Every digit after the letter counts ("A0000001" is 1); a value past
    // the range stays past it.
    long number = 0;
    for (const char* p = pCard + at + 1; *p >= '0' && *p <= '9'; ++p)
        if (number <= kCardNumberMax) number = number * 10 + (*p - '0');
    return number >= 1 && number <= kCardNumberMax;
}

void VeltoSerialCommand(const char* pSerial, char* pCommand, int nSize)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(pSerial);
    std::snprintf(pCommand, static_cast<size_t>(nSize), "W700000<%02X%02X%02X%02X%02X%02X%02X%02X\n", s[0], s[1],
                  s[2], s[3], s[4], s[5], s[6], s[7]);
}

CSNDialog::CSNDialog(void* hParent, void* hModule)
    : CMyDialog(IDD_V01_SN, nullptr, hParent),
      m_pPortThread(nullptr),
      m_pTester(nullptr),
      m_hModule(hModule),
      m_sCommand(64),
      m_sType(32),
      m_bKnown(0)
{}

CSNDialog::~CSNDialog() = default;

void CSNDialog::SetParam(CCommPortThread* pPortThread, CKaproRig* pTester, int)
{
    m_pPortThread = pPortThread;
    m_pTester = pTester;
}

int CSNDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CSNDialog::Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead)
{
    return m_pTester ? m_pTester->Query(pCommand, nLength, pAnswer, nMax, nRead) : -1;
}

unsigned long CSNDialog::TickCount() { return GetTickCount(); }

void CSNDialog::Pause(unsigned long nMs) { Sleep(nMs); }

int CSNDialog::SendDb(unsigned int nId, unsigned int nCode, void* pRecord)
{
    return static_cast<int>(::SendMessageA(static_cast<HWND>(GetParent()), WM_COMMAND, MAKEWPARAM(nId, nCode),
                                           reinterpret_cast<LPARAM>(pRecord)));
}

LRESULT CSNDialog::Item(unsigned int nId, unsigned int nMessage, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(static_cast<HWND>(GetDlgItem(nId)), nMessage, wParam, lParam);
}

void CSNDialog::Box(const char* pText, unsigned int nFlags) { MessageBoxA(pText, kCaption, nFlags); }

void CSNDialog::FillTypes()
{
    HWND list = static_cast<HWND>(GetDlgItem(IDC_SN_TYPE));
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    char buffer[DB_TYPE_BUFFER];
    char name[DB_TYPE_BUFFER + 1];
    unsigned int id = ID_DB_FIRST_TYPE;
    for (int i = 0; i < kMaxTypes; ++i, id = ID_DB_NEXT_TYPE)
    {
        std::memset(buffer, 0, sizeof buffer);
        SendDb(id, DB_TYPE_CODE, buffer);
        FieldText(buffer, sizeof buffer, name, sizeof name);
        if (std::strlen(name) < 2) break;
        if (std::strstr(name, kPrefix)) ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    if (::SendMessageA(list, CB_GETCOUNT, 0, 0) == 1) ::SendMessageA(list, CB_SETCURSEL, 0, 0);
}

int CSNDialog::OnInitDialog()
{
    if (m_pTester) SetWindowTextA(m_pTester->GetDialogName(IDD_V01_SN));
    FillTypes();
    SetDlgItemTextA(IDC_SN_PREFIX, kPrefix);
    Item(IDC_SN_PREFIX, EM_LIMITTEXT, kPartLength, 0);
    Item(IDC_SN_NUMBER, EM_LIMITTEXT, kPartLength, 0);
    SetDialogItemFocus(IDC_SN_NUMBER);
    return 0;  // the focus is set
}

void CSNDialog::Next()
{
    ::SendMessageA(static_cast<HWND>(GetSafeHandle()), WM_NEXTDLGCTL, 0, 0);
}

int CSNDialog::CardChecked()
{
    char card[64];
    GetDlgItemTextA(IDC_SN_CARD, card, sizeof card);
    if (VeltoCardNumberValid(card)) return 1;
    Box("Špatné číslo karty, očekává se tvar předčíslí¦znak¦4-číslí!", MB_OK | MB_ICONERROR);
    return 0;
}

int CSNDialog::WriteSerial(const char* pSerial)
{
    char command[40];
    VeltoSerialCommand(pSerial, command, sizeof command);
    if (m_Scanner.ScanReply(*this, command, nullptr, kWriteLimitMs) <= 0)
    {
        Box("Zápis výrobního číslo do VELTO-01 se nezdařil (1)!", MB_OK | MB_ICONERROR);
        return 0;
    }
    if (m_Scanner.ScanReply(*this, kSerialCall, kSerialCallDone, kWriteLimitMs) <= 0)
    {
        Box("Zápis výrobního číslo do VELTO-01 se nezdařil (2)!", MB_OK | MB_ICONERROR);
        return 0;
    }
    return 1;
}

void CSNDialog::OnEnter()
{
    HWND focus = ::GetFocus();
    const int id = focus ? ::GetDlgCtrlID(focus) : 0;
    char prefix[8];
    char number[8];
    GetDlgItemTextA(IDC_SN_PREFIX, prefix, sizeof prefix);
    GetDlgItemTextA(IDC_SN_NUMBER, number, sizeof number);
    switch (id)
    {
        case IDC_SN_TYPE_LABEL:
        case IDC_SN_TYPE:
            if (Item(IDC_SN_TYPE, CB_GETCURSEL, 0, 0) < 0) return;
            EnableDialogItem(IDC_SN_CARD_LABEL, 1);
            EnableDialogItem(IDC_SN_CARD, 1);
            break;
        case IDC_SN_PREFIX:
            if (std::strlen(prefix) != kPartLength) return;
            break;
        case IDC_SN_NUMBER:
        {
            if (std::strlen(number) != kPartLength) return;
            char serial[16];
            std::snprintf(serial, sizeof serial, "%s%s", prefix, number);
            if (!std::strcmp(serial, "44690000"))
            {
                // No serial number yet: only the placeholder, no request.
                if (MessageBoxA("Opravdu chceš do VELTO-01 nahrát výrobní číslo 4469TPOD?", kCaption,
                                MB_OKCANCEL | MB_ICONSTOP) == IDOK)
                {
                    std::snprintf(serial, sizeof serial, "%s%s", prefix, kPlaceholder);
                    WriteSerial(serial);
                }
                return;
            }
            _DB_SERIAL_STRUCT record;
            std::memset(&record, 0, sizeof record);
            PutField(record.sSerial, sizeof record.sSerial, serial, 8);
            SendDb(ID_DB_FIND_PRODUCT, 0, &record);
            HWND list = static_cast<HWND>(GetDlgItem(IDC_SN_TYPE));
            if (record.nResult)
            {
                char type[sizeof record.sType + 1];
                char card[sizeof record.sCardNumber + 1];
                FieldText(record.sType, sizeof record.sType, type, sizeof type);
                FieldText(record.sCardNumber, sizeof record.sCardNumber, card, sizeof card);
                ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
                ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type));
                ::SendMessageA(list, CB_SETCURSEL, 0, 0);
                SetDlgItemTextA(IDC_SN_CARD, card);
                for (unsigned int c : {IDC_SN_TYPE_LABEL, IDC_SN_TYPE, IDC_SN_CARD_LABEL, IDC_SN_CARD})
                    EnableDialogItem(c, 0);
                EnableDialogItem(IDC_SN_OK, 1);
                m_bKnown = 1;
                SetDialogItemFocus(IDC_SN_OK);
                return;
            }
            m_bKnown = 0;
            FillTypes();
            SetDlgItemTextA(IDC_SN_CARD, "");
            EnableDialogItem(IDC_SN_TYPE_LABEL, 1);
            EnableDialogItem(IDC_SN_TYPE, 1);
            break;
        }
        case IDC_SN_CARD:
        {
            char card[64];
            GetDlgItemTextA(IDC_SN_CARD, card, sizeof card);
            if (static_cast<int>(std::strlen(card)) < kCardMin) return;
            if (!CardChecked()) return;
            EnableDialogItem(IDC_SN_OK, 1);
            break;
        }
        default: return;
    }
    Next();
}

void CSNDialog::Store()
{
    if (!CardChecked()) return;
    char prefix[8];
    char number[8];
    char card[64];
    char type[DB_TYPE_BUFFER + 1] = "";
    GetDlgItemTextA(IDC_SN_PREFIX, prefix, sizeof prefix);
    GetDlgItemTextA(IDC_SN_NUMBER, number, sizeof number);
    GetDlgItemTextA(IDC_SN_CARD, card, sizeof card);
    const LRESULT sel = Item(IDC_SN_TYPE, CB_GETCURSEL, 0, 0);
    if (sel >= 0 && Item(IDC_SN_TYPE, CB_GETLBTEXTLEN, sel, 0) < static_cast<LRESULT>(sizeof type))
        Item(IDC_SN_TYPE, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(type));
    char serial[16];
    std::snprintf(serial, sizeof serial, "%s%s", prefix, number);

    _DB_SERIAL_STRUCT record;
    PutField(record.sSerial, sizeof record.sSerial, serial, 8);
    PutField(record.sCardNumber, sizeof record.sCardNumber, card, VELTO_CARD_MAX);
    PutField(record.sType, sizeof record.sType, type, VELTO_TYPE_MAX);
    record.nResult = 0;
    char stored[sizeof record.sType + 1];
    FieldText(record.sType, sizeof record.sType, stored, sizeof stored);
    m_sType.InitBuffer(stored);
    SendDb(ID_DB_STORE_PRODUCT, 0, &record);
    switch (record.nResult)
    {
        case STORE_STORED:
            Box("Záznam byl úspěšně uložen do databáze.", MB_OK | MB_ICONINFORMATION);
            if (WriteSerial(serial)) EndDialog(1);
            return;
        case STORE_KNOWN:
            if (MessageBoxA("Opravdu chceš do VELTO-01 uložit výrobní číslo, které je již v databázi uloženo?",
                            kCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                EndDialog(1);
            else if (WriteSerial(serial))
                EndDialog(1);
            return;
        default: break;
    }
    for (const _STORE_ANSWER& a : kStoreErrors)
        if (a.nResult == record.nResult)
        {
            Box(a.pText, MB_OK | MB_ICONERROR);
            return;
        }
    Box(kStoreFailed, MB_OK | MB_ICONERROR);
}

int CSNDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    if (id == IDOK)
        OnEnter();
    else if (id == IDC_SN_OK)
        Store();
    else if (id == IDCANCEL)
        EndDialog(2);
    else
        return 0;
    return 1;
}

int CSNDialog::OnClose()
{
    EndDialog(2);
    return 1;
}
