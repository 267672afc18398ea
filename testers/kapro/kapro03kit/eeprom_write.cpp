// The KAPRO-03 EEPROM write dialog (2037) and its product-database requests.
// The records come back filled by another program's window: nothing in them
// is taken as terminated or in range (db_record.h reads them).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "testers/helda/common/db_record.h"
#include "testers/helda/common/eeprom_write_status.h"
#include "testers/kapro/kapro03kit/eeprom_dialogs.h"
#include "testers/kapro/kapro03kit/kapro03kit.h"
#include "testers/kapro/kapro03kit/kapro03kit_res.h"

namespace {

const char kCaption[] = "KAPRO-03";
const char kNotReleased[] = "Nepodařilo se zrušit rezervaci unikátního identifikátoru.";
const char kFilterCaption[] = "Nastavení filtru typů pro zápis do EEPROM - KAPRO-03";
const char kTypeMark[] = "6384";
const int kMaxTypes = 1000;   // a database that never ends its list
const int kMaxParams = 512;

struct Label
{
    unsigned int nId;
    const char* pText;
    unsigned char nFlag;  // drawn red while set; 0: the status line
};
const Label kLabels[] = {
    {IDC_W_TYPE_LABEL, "Typ modulu:", 0x01},   {IDC_W_SERIAL_LABEL, "Výrobní číslo:", 0x02},
    {IDC_W_HW_LABEL, "Verze HW:", 0x04},       {IDC_W_SW_LABEL, "Verze SW:", 0x08},
    {IDC_W_CHANGE_LABEL, "Verze změny:", 0x10}, {IDC_W_ID_LABEL, "Unikátní ID:", 0x20},
    {IDC_W_STATUS, g_szWriteAskInput, 0},
};
const struct
{
    unsigned int nId;
    const char* pText;
} kTexts[] = {
    {IDC_W_CANCEL, "Storno"},
    {IDC_W_WRITE, "Zapsat data do EEPROM"},
    {33031, "Základní popis"},
    {33043, "Verze popisu modulu:"},
    {33037, "Identifikace výrobce:"},
    {33038, "Název modulu:"},
    {33011, "Datum výroby:"},
    {33012, "Datum poslední opravy:"},
    {33039, "Typ rozhraní:"},
    {IDC_W_HW_BOX, "(změnit)"},
    {IDC_W_SW_BOX, "(změnit)"},
    {IDC_W_CHANGE_BOX, "(změnit)"},
    {33030, "Marhold Bretov"},
    {33024, "S/N:"},
    {33013, "PD:"},
    {33014, "SD:"},
    {IDC_W_EXTENDED, "Rozšířená část základního popisu"},
    {33042,
     "Červeně označené položky je nutné vyplnit jinak nebude povolen zápis do EEPROM!!!\n\nVšechny nepoužité byty "
     "budou vyplněny znakem 0x20 (neboli mezerou)"},
    {33045, "Současný stav:"},
    {33048, "Alternativní popis"},
    {33049, "1. identifikační řetězec:"},
    {33050, "2. identifikační řetězec:"},
    {33051, "3. identifikační řetězec:"},
    {33052, "4. identifikační řetězec:"},
    {IDC_W_FILTER, "Filtr typů"},
    {IDC_W_INCOMPLETE, "Neúplný záznam"},
};
// The "(změnit)" boxes, their fields and flags.
const struct
{
    unsigned int nBox, nEdit;
    unsigned char nFlag;
} kVersions[] = {{IDC_W_HW_BOX, IDC_W_HW, 0x04}, {IDC_W_SW_BOX, IDC_W_SW, 0x08}, {IDC_W_CHANGE_BOX, IDC_W_CHANGE, 0x10}};

const char kProp[] = "Kapro03Write";
const char kPropProc[] = "Kapro03WriteProc";

// The number field: Page Up and Home select the first type, Page Down and
// End the last, Up and Down the previous and the next; the key then goes on.
LRESULT CALLBACK NumberProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC old = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kPropProc));
    if (nMsg == WM_KEYDOWN)
    {
        LPARAM how = 2;  // none
        switch (wParam)
        {
            case VK_PRIOR:
            case VK_HOME: how = 0; break;
            case VK_NEXT:
            case VK_END: how = -2; break;
            case VK_UP: how = -1; break;
            case VK_DOWN: how = 1; break;
            default: break;
        }
        if (how != 2) ::SendMessageA(GetParent(hWnd), WM_COMMAND, IDC_W_TYPES, how);
    }
    if (nMsg == WM_NCDESTROY)
    {
        RemovePropA(hWnd, kProp);
        RemovePropA(hWnd, kPropProc);
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    }
    return old ? CallWindowProcA(old, hWnd, nMsg, wParam, lParam) : 0;
}

// The six byte values of "HH-HH-HH-HH-HH-HH" at text positions 0, 3, ... 15;
// a position beyond the text gives 0.
void MacBytes(const char* pText, unsigned char* pOut6)
{
    const size_t n = std::strlen(pText);
    for (int i = 0; i < 6; ++i)
    {
        const size_t at = static_cast<size_t>(3 * i);
        // A pair cut by the end of the text is its one digit ("C": 0x0C).
        char pair[3] = {at < n ? pText[at] : '\0', at + 1 < n ? pText[at + 1] : '\0', '\0'};
        pOut6[i] = at < n ? static_cast<unsigned char>(std::strtoul(pair, nullptr, 16)) : 0;
    }
}

}  // namespace

const _TYPE_FILTER_FORM g_Kapro03TypeFilterForm = {IDD_K03_TYPE_FILTER, IDC_F_TYPES};

CEEPROMWriteDialog::CEEPROMWriteDialog(void* hParent, void* hInstance, CKapro03Kit* pTester, int bFirstWrite)
    : CMyDialog(IDD_K03_EEPROM_WRITE, nullptr, hParent),
      m_pTester(pTester),
      m_hInstance(hInstance),
      m_bFirstWrite(bFirstWrite),
      m_bRepairDate(!bFirstWrite),
      m_nFlags(FLAG_TYPE),
      m_bExtended(0),
      m_nInterface(0),
      m_bFilling(0),
      m_sText(128)
{
    std::memset(&m_Param, 0, sizeof m_Param);
    std::memset(&m_Id, 0, sizeof m_Id);
    std::memset(&m_Record, 0, sizeof m_Record);
    m_szToday[0] = '\0';
}

// The coloured texts and the text buffer go with the object.
CEEPROMWriteDialog::~CEEPROMWriteDialog() = default;

int CEEPROMWriteDialog::SendDb(unsigned int nId, unsigned int nCode, void* pRecord)
{
    HWND owner = GetWindow(static_cast<HWND>(m_hWnd), GW_OWNER);
    if (!owner) return 0;
    return static_cast<int>(
        ::SendMessageA(owner, WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(pRecord)));
}

int CEEPROMWriteDialog::OnInitDialog()
{
    EEPROMWriteToday(m_szToday, sizeof m_szToday);
    ::SetWindowTextA(static_cast<HWND>(m_hWnd), "Úprava dat pro první zápis do EEPROM");
    for (const auto& t : kTexts) SetDlgItemTextA(t.nId, t.pText);
    SetDlgItemTextA(IDC_W_PD, m_szToday);
    SetDlgItemTextA(IDC_W_SD, "");
    HWND dlg = static_cast<HWND>(m_hWnd);
    const struct
    {
        unsigned int nId;
        int nLimit;
    } limits[] = {{IDC_W_PREFIX, 4}, {IDC_W_NUMBER, 4}, {IDC_W_HW, 8}, {IDC_W_SW, 8}, {IDC_W_CHANGE, 4},
                  {IDC_W_ID, 17},    {33053, 28},      {33054, 28},   {33055, 28},   {33056, 28}};
    for (const auto& l : limits) SendDlgItemMessageA(dlg, l.nId, EM_LIMITTEXT, static_cast<WPARAM>(l.nLimit), 0);
    HWND number = ::GetDlgItem(dlg, IDC_W_NUMBER);
    SetPropA(number, kPropProc,
             reinterpret_cast<HANDLE>(SetWindowLongPtrA(number, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NumberProc))));
    // The coloured texts take the places (and ids) of the template's labels.
    for (int i = 0; i < LABEL_COUNT; ++i)
    {
        HWND place = ::GetDlgItem(dlg, kLabels[i].nId);
        RECT r = {0, 0, 0, 0};
        if (place)
        {
            ::GetWindowRect(place, &r);
            MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
            ::DestroyWindow(place);
        }
        const unsigned long style = kLabels[i].nFlag ? static_cast<unsigned long>(MCTS_RIGHT)
                                                    : static_cast<unsigned long>(WS_BORDER | MCTS_CENTER | MCTS_VCENTER);
        m_Labels[i].Create(kLabels[i].pText, WS_CHILD | WS_VISIBLE | style, m_hWnd, kLabels[i].nId, 0, 0, &r);
    }
    CheckDlgButton(IDC_W_FILTER, m_pTester->m_nTypeFilterOn == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_nFlags = FLAG_TYPE;
    FillTypes();
    Update();
    SetDialogItemFocus(IDC_W_NUMBER);
    return 0;
}

void CEEPROMWriteDialog::FillTypes()
{
    HWND list = static_cast<HWND>(GetDlgItem(IDC_W_TYPES));
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    char name[DB_TYPE_BUFFER];
    std::memset(name, 0, sizeof name);
    SendDb(ID_DB_FIRST_TYPE, DB_TYPE_CODE, name);
    const int filtered = IsDlgButtonChecked(IDC_W_FILTER) == BST_CHECKED;
    for (int i = 0; i < kMaxTypes; ++i)
    {
        name[sizeof name - 1] = '\0';
        if (std::strlen(name) < 2) break;
        if (std::strstr(name, kTypeMark) && (!filtered || TypeFilterHolds(&m_pTester->m_TypeFilter, name)))
            ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        std::memset(name, 0, sizeof name);
        SendDb(ID_DB_NEXT_TYPE, DB_TYPE_CODE, name);
    }
    if (::SendMessageA(list, LB_GETCOUNT, 0, 0) == 1)
    {
        ::SendMessageA(list, LB_SETCURSEL, 0, 0);
        TypeChosen();
    }
    else if (m_nFlags != FLAG_TYPE && !(m_nFlags & FLAG_WRITING))
    {
        // Filled anew (the filter changed) without a selection: the type
        // is asked for again, and nothing of the old one is written.
        m_nFlags = FLAG_TYPE;
        EnableDialogItem(IDC_W_NUMBER, 0);
    }
}

void CEEPROMWriteDialog::CacheText(int nFrom, int nLength, char* pOut)
{
    const unsigned char* p = m_pTester->GetCacheEEPROMFrom(static_cast<unsigned short>(nFrom));
    int n = 0;
    for (; n < nLength && p[n] != 0; ++n) pOut[n] = static_cast<char>(p[n]);
    pOut[n] = '\0';
}

void CEEPROMWriteDialog::Field(unsigned int nId, char* pOut, int nMax) { GetDlgItemTextA(nId, pOut, nMax); }

void CEEPROMWriteDialog::MoveType(int nHow)
{
    HWND list = static_cast<HWND>(GetDlgItem(IDC_W_TYPES));
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    const int cur = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
    if (count <= 0) return;
    int to = nHow == 0 ? 0 : nHow == -2 ? count - 1 : cur + nHow;
    if (cur < 0 && (nHow == 1 || nHow == -1)) to = 0;
    if (to < 0) to = 0;
    if (to >= count) to = count - 1;
    if (to == cur) return;  // a move stops at the first and the last entry
    ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(to), 0);
    TypeChosen();
}

void CEEPROMWriteDialog::TypeChosen()
{
    HWND list = static_cast<HWND>(GetDlgItem(IDC_W_TYPES));
    const int sel = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
    if (sel < 0 || ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0) >= DB_TYPE_BUFFER) return;
    char type[DB_TYPE_BUFFER];
    ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(type));
    if (m_nFlags == FLAG_TYPE) m_nFlags = FLAG_SERIAL;
    for (const auto& v : kVersions) EnableDialogItem(v.nBox, 1);
    EnableDialogItem(IDC_W_NUMBER, 1);
    m_pTester->ResetCacheEEPROM();
    // The fields below change the serial number's text; its one lookup
    // follows the new reservation, so that an identifier the serial number
    // already owns is the one kept.
    m_bFilling = 1;

    // The type's parameters.  Every kind from 128 is a decimal number.
    std::memset(&m_Param, 0, sizeof m_Param);
    m_Param.nAddress = m_Param.nLength = m_Param.nType = -1;
    DbSetField(m_Param.sValue, sizeof m_Param.sValue, type);
    SendDb(ID_DB_FIRST_PARAM, 0, &m_Param);
    for (int i = 0; i < kMaxParams && m_Param.nAddress >= 0; ++i)
    {
        char value[sizeof m_Param.sValue + 1];
        DbFieldText(m_Param.sValue, sizeof m_Param.sValue, value, sizeof value);
        if (m_Param.nAddress < CEEPROMCache::EEPROM_SIZE && m_Param.nLength > 0 &&
            m_Param.nLength <= CEEPROMCache::HALF_SIZE)
        {
            const unsigned short address = static_cast<unsigned short>(m_Param.nAddress);
            const unsigned short length = static_cast<unsigned short>(m_Param.nLength);
            if (m_Param.nType >= DB_KIND_TEXT_LIMIT)
                m_pTester->WriteCacheEEPROMNumber(address, length, std::atoi(value));
            else
                m_pTester->WriteCacheEEPROMText(address, length, value, m_Param.nType == DB_KIND_TEXT_LINE);
        }
        m_Param.nAddress = -1;
        SendDb(ID_DB_NEXT_PARAM, 0, &m_Param);
    }

    char text[32];
    CacheText(24, 14, text);
    SetDlgItemTextA(IDC_W_NAME, text);
    CacheText(56, 8, text);
    SetDlgItemTextA(IDC_W_HW, text);
    CacheText(64, 8, text);
    SetDlgItemTextA(IDC_W_SW, text);
    CacheText(72, 4, text);
    SetDlgItemTextA(IDC_W_CHANGE, text);

    // The serial number's prefix: a template of "?" lets the operator type
    // it; a short one comes from the type ("TQ6384.5": 6384) or is 7391.
    char prefix[8];
    CacheText(80, 4, prefix);
    char* mark = std::strchr(prefix, '?');
    EnableDialogItem(IDC_W_PREFIX, mark != nullptr);
    if (mark) *mark = '\0';
    if (std::strlen(prefix) < 4)
    {
        char module[16];
        CacheText(40, 14, module);
        const char* dot = std::strchr(module, '.');
        if (dot && dot - module >= 4)
        {
            std::memcpy(prefix, dot - 4, 4);
            prefix[4] = '\0';
        }
        else
            std::strcpy(prefix, g_szWriteDefaultPrefix);
    }
    SetDlgItemTextA(IDC_W_PREFIX, prefix);

    m_nInterface = *m_pTester->GetCacheEEPROMFrom(122);
    SetDlgItemTextA(IDC_W_INTERFACE, m_nInterface == 1 ? "sériové" : m_nInterface == 2 ? "paralelní" : "neznámé");
    const int version = *m_pTester->GetCacheEEPROMFrom(3);
    SetDlgItemInt(IDC_W_VERSION, static_cast<unsigned int>(version), 0);
    m_bExtended = (version & 0x04) != 0;
    EnableDialogItem(IDC_W_EXTENDED, m_bExtended);
    EnableDialogItem(IDC_W_ID_LABEL, m_bExtended);
    EnableDialogItem(IDC_W_ID, 0);
    SetDlgItemTextA(IDC_W_ID, "");
    Release();
    if (m_bExtended) Reserve();
    IdChanged();
    m_bFilling = 0;
    SerialChanged();
}

void CEEPROMWriteDialog::Reserve()
{
    m_Id.nUniqueID = 0;
    m_Id.nState = 1;
    SendDb(ID_DB_RESERVE_ID, 0, &m_Id);
    char mac[sizeof m_Id.sMAC + 1];
    DbFieldText(m_Id.sMAC, sizeof m_Id.sMAC, mac, sizeof mac);
    EnableDialogItem(IDC_W_ID, m_Id.nUniqueID == 0);
    if (m_Id.nUniqueID != 0) SetDlgItemTextA(IDC_W_ID, mac);
}

void CEEPROMWriteDialog::Release()
{
    const int held = m_Id.nUniqueID;
    SendDb(ID_DB_RELEASE_ID, 0, &m_Id);
    if (held != 0 && m_Id.nUniqueID == held)
        ::MessageBoxA(static_cast<HWND>(m_hWnd), kNotReleased, kCaption, MB_OK | MB_ICONEXCLAMATION);
    else
        SetDlgItemTextA(IDC_W_ID, "");
}

void CEEPROMWriteDialog::VersionChanged()
{
    for (const auto& v : kVersions)
    {
        const int on = IsDlgButtonChecked(v.nBox) == BST_CHECKED;
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), v.nEdit, EM_SETREADONLY, !on, 0);
        m_nFlags = static_cast<unsigned char>(m_nFlags & ~v.nFlag);
        if (on && GetDialogItemTextLength(v.nEdit) < 2) m_nFlags = static_cast<unsigned char>(m_nFlags | v.nFlag);
    }
}

void CEEPROMWriteDialog::IdChanged()
{
    m_nFlags = static_cast<unsigned char>(m_nFlags & ~FLAG_ID);
    if (m_bExtended && GetDialogItemTextLength(IDC_W_ID) == 0)
        m_nFlags = static_cast<unsigned char>(m_nFlags | FLAG_ID);
}

void CEEPROMWriteDialog::SerialChanged()
{
    if ((m_nFlags & FLAG_TYPE) || m_bFilling) return;
    m_nFlags = static_cast<unsigned char>(m_nFlags & ~FLAG_SERIAL);
    char prefix[8], number[8];
    Field(IDC_W_PREFIX, prefix, sizeof prefix);
    Field(IDC_W_NUMBER, number, sizeof number);
    if (std::strlen(prefix) < 4 || std::strlen(number) < 4)
    {
        m_nFlags = static_cast<unsigned char>(m_nFlags | FLAG_SERIAL);
        return;
    }
    const int serial = std::atoi(prefix) * 10000 + std::atoi(number);
    _DB_ID_STRUCT found;
    std::memset(&found, 0, sizeof found);
    found.nSerial = serial;
    SendDb(ID_DB_FIND_MAC, 0, &found);
    if (found.nUniqueID != 0)
    {
        char mac[sizeof found.sMAC + 1];
        DbFieldText(found.sMAC, sizeof found.sMAC, mac, sizeof mac);
        char head[96];
        std::snprintf(head, sizeof head, "Výrobnímu číslu %8d odpovídá v databázi MAC adresa ", serial);
        m_sText.InitBuffer(head);
        m_sText.Append(mac);  // the database's text, as it is
        m_sText.Append(".\n\nObsah pole s MAC adresou bude na tuto hodnotu změněna.");
        ::MessageBoxA(static_cast<HWND>(m_hWnd), m_sText.GetString(), kCaption, MB_OK | MB_ICONINFORMATION);
        Release();
        m_Id = found;
        EnableDialogItem(IDC_W_ID, 0);
        SetDlgItemTextA(IDC_W_ID, mac);
    }
    else if (m_Id.nSerial != 0)
    {
        Release();
        Reserve();
        m_Id.nSerial = 0;
    }
}

void CEEPROMWriteDialog::Update()
{
    EnableDialogItem(IDC_W_WRITE, m_nFlags == 0);
    m_Labels[LABEL_COUNT - 1].SetWindowTextA(EEPROMWriteStatusText(m_nFlags));
    for (const Label& l : kLabels) InvalidateItem(l.nId);
}

int CEEPROMWriteDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (!pParam) return 0;
    for (const Label& l : kLabels)
        if (l.nId == nId && !l.nFlag)
            EEPROMWriteStatusColour(m_nFlags, *pParam);
        else if (l.nId == nId && (m_nFlags & l.nFlag))
            SetBoldTextColour(*pParam, 255, 0, 0);
    return 0;
}

int CEEPROMWriteDialog::WriteDescription()
{
    char text[32], a[32], b[32];
    auto field = [this](unsigned int id, char* out) { GetDlgItemTextA(id, out, 32); };
    int r = m_pTester->WriteCacheEEPROMNumber(0, 2, 126);
    r = r && m_pTester->WriteCacheEEPROMParam(3, "Marhold Bretov", 1);
    field(IDC_W_NAME, text);
    r = r && m_pTester->WriteCacheEEPROMParam(4, text, 0);
    HWND list = static_cast<HWND>(GetDlgItem(IDC_W_TYPES));
    const int sel = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
    char type[DB_TYPE_BUFFER] = "";
    if (sel >= 0 && ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0) < DB_TYPE_BUFFER)
    {
        ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(type));
        r = r && m_pTester->WriteCacheEEPROMParam(5, type, 1);
    }
    const unsigned int versions[3] = {IDC_W_HW, IDC_W_SW, IDC_W_CHANGE};
    for (unsigned char i = 0; i < 3; ++i)
    {
        field(versions[i], text);
        r = r && m_pTester->WriteCacheEEPROMParam(static_cast<unsigned char>(6 + i), text, 0);
    }
    field(IDC_W_PREFIX, a);
    field(IDC_W_NUMBER, b);
    m_sText.InitBuffer("S/N:");
    m_sText.Append(a);
    m_sText.Append(b);
    r = r && m_pTester->WriteCacheEEPROMParam(9, m_sText.GetString(), 1);
    field(IDC_W_PD, a);
    m_sText.InitBuffer("PD:");
    m_sText.Append(a);
    r = r && m_pTester->WriteCacheEEPROMParam(10, m_sText.GetString(), 0);
    field(IDC_W_SD, a);
    m_sText.InitBuffer("SD:");
    m_sText.Append(a);
    r = r && m_pTester->WriteCacheEEPROMParam(11, m_sText.GetString(), 0);
    r = r && m_pTester->WriteCacheEEPROMParam(12, "\r\n", 0);
    m_pTester->WriteCacheEEPROMByte(122, static_cast<unsigned char>(m_nInterface), 1);
    r = r && m_pTester->WriteCacheEEPROMParam(14, "", 0);
    r = r && m_pTester->WriteCacheEEPROMNumber(128, 2, m_bExtended ? 126 : 0);
    field(IDC_W_ID, text);
    unsigned char mac[6];
    MacBytes(text, mac);
    for (unsigned char i = 0; i < 6; ++i) m_pTester->WriteCacheEEPROMByte(static_cast<unsigned char>(132 + i), mac[i], 1);
    r = r && m_pTester->WriteCacheEEPROMParam(20, "", 0);
    if (!r || !m_pTester->WriteEEPROM()) return 0;

    // The CRCs as the unit holds them now, to the window of the check.
    HWND check = GetWindow(static_cast<HWND>(m_hWnd), GW_OWNER);
    HWND log = check ? GetWindow(check, GW_OWNER) : nullptr;
    const unsigned char* image = m_pTester->ReadEEPROMData(0, KAPRO03_EEPROM_WORDS);
    if (!image)
    {
        m_pTester->SendTestResult(log, g_szWriteTitle, "nepodařilo se načíst CRC", 1, RESULT_ERROR, 0);
        return 1;
    }
    m_sText.InitBuffer("CRC jednotlivých bloků: ");
    for (int at : {126, 254, 382, 510})
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X ", image[at], image[at + 1]);
        m_sText.Append(hex);
    }
    m_pTester->SendTestResult(log, g_szWriteTitle, m_sText.GetString(), 1, RESULT_DATA, 0);
    return 1;
}

void CEEPROMWriteDialog::Write()
{
    if (IsDlgButtonChecked(IDC_W_INCOMPLETE) != BST_CHECKED)
    {
        m_pTester->m_nTypeFilterOn = IsDlgButtonChecked(IDC_W_FILTER) == BST_CHECKED;
        char prefix[8], number[8], date[16];
        Field(IDC_W_PREFIX, prefix, sizeof prefix);
        Field(IDC_W_NUMBER, number, sizeof number);
        std::memset(&m_Record, 0, sizeof m_Record);
        m_sText.InitBuffer(prefix);
        m_sText.Append(number);
        DbSetField(m_Record.sSerial, sizeof m_Record.sSerial, m_sText.GetString());
        m_Record.nWhichDate = m_bRepairDate;
        Field(m_bRepairDate ? IDC_W_SD : IDC_W_PD, date, sizeof date);
        DbSetField(m_Record.sDate, sizeof m_Record.sDate, date);
        HWND list = static_cast<HWND>(GetDlgItem(IDC_W_TYPES));
        const int sel = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
        char type[DB_TYPE_BUFFER] = "";
        if (sel >= 0 && ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0) < DB_TYPE_BUFFER)
            ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(type));
        else
            ::MessageBoxA(static_cast<HWND>(m_hWnd), g_szWriteNoType, kCaption, MB_OK | MB_ICONERROR);
        // The record's type field holds 15 characters and its NUL.
        DbSetField(m_Record.sType, sizeof m_Record.sType, type);
        SendDb(ID_DB_STORE_RECORD, 0, &m_Record);
        int go = 0;
        if (m_Record.nResult != 0 && m_Record.nRecordID != 0)
        {
            m_Id.nSerial = m_Record.nRecordID;
            m_Id.nState = -1;
            SendDb(ID_DB_COMMIT_ID, 0, &m_Id);
            go = m_Id.nState > 0;
        }
        if (!go)
        {
            ::SetFocus(static_cast<HWND>(m_hWnd));
            return;
        }
    }
    m_nFlags = static_cast<unsigned char>(m_nFlags | FLAG_WRITING);
    EEPROMWriteBegins(*this, m_Labels[LABEL_COUNT - 1], IDC_W_WRITE, IDC_W_CANCEL);
    if (WriteDescription())
    {
        EndDialog(1);
        return;
    }
    m_nFlags = static_cast<unsigned char>(m_nFlags & ~FLAG_WRITING);
    EEPROMWriteFailed(*this, IDC_W_WRITE, IDC_W_CANCEL);
    // The status line shows the state again.
    Update();
}

int CEEPROMWriteDialog::OnClose()
{
    Release();
    EndDialog(2);
    return 1;
}

int CEEPROMWriteDialog::OnCommand(unsigned int wParam, long lParam)
{
    const unsigned int id = LOWORD(wParam);
    const unsigned int code = HIWORD(wParam);
    if (m_nFlags & FLAG_WRITING) return 1;
    switch (id)
    {
        case IDC_W_TYPES:
            if (code == 0 && (lParam == 0 || lParam == -2 || lParam == -1 || lParam == 1))
                MoveType(lParam == 0 ? 0 : static_cast<int>(lParam) == -2 ? -2 : static_cast<int>(lParam));
            else if (code == LBN_SELCHANGE)
                TypeChosen();
            break;
        case IDC_W_HW:
        case IDC_W_SW:
        case IDC_W_CHANGE:
            if (code != EN_CHANGE) return 1;
            VersionChanged();
            break;
        case IDC_W_HW_BOX:
        case IDC_W_SW_BOX:
        case IDC_W_CHANGE_BOX: VersionChanged(); break;
        case IDC_W_ID:
            if (code != EN_CHANGE) return 1;
            IdChanged();
            break;
        case IDC_W_PREFIX:
        case IDC_W_NUMBER:
            if (code != EN_CHANGE) return 1;
            SerialChanged();
            break;
        case IDC_W_FILTER:
            if (IsDlgButtonChecked(IDC_W_FILTER) == BST_CHECKED)
            {
                CTypeFilterDialog filter(g_Kapro03TypeFilterForm, m_hWnd, m_hInstance, &m_pTester->m_TypeFilter,
                                         kFilterCaption);
                if (filter.ShowModalDialog() != 1) CheckDlgButton(IDC_W_FILTER, BST_UNCHECKED);
            }
            FillTypes();
            Update();
            return 1;
        case IDC_W_INCOMPLETE:
            if (IsDlgButtonChecked(IDC_W_INCOMPLETE) == BST_CHECKED)
                ::MessageBoxA(static_cast<HWND>(m_hWnd), g_szWriteIncomplete, kCaption, MB_OK | MB_ICONEXCLAMATION);
            return 1;
        case IDC_W_WRITE: Write(); return 1;
        case IDC_W_CANCEL:
        case IDCANCEL: return OnClose();
        default: return 1;
    }
    Update();
    return 1;
}
