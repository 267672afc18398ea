// The digit kits' setup and offline dialogs on the configuration skeleton:
// see digit_dialogs.h.
#include <windows.h>

#include "testers/queld/digitkit/digit_dialogs.h"
#include "testers/queld/common/queld_field.h"
#include "testers/queld/common/queld_builder.h"
#include "testers/queld/digitkit/digit_kit.h"
#include "testers/vork/builder/command_text.h"

namespace {

const unsigned long kMaxDigits = QUELD_DIGIT_MAX, kMaxBrightness = 15;
const unsigned char kDefaultCount = 4;  // the editors' count for a field out of range

// The records of a configuration text before its further records and its
// "$" AA "E" block: the fixed ones, whose text, count and brightness the
// digit fields show (a "T" record among the further or after-watchdog
// records is none of the initialization).
std::string FixedPart(const char* pText)
{
    if (!pText) return std::string();
    const std::string text = pText;
    std::string further, after;
    queldconfig::Split(text, g_QueldDigitVariant.sFamily.pFixed, g_QueldDigitVariant.sFamily.nFixed, &further, &after);
    size_t end = std::string::npos;
    if (!further.empty())
        end = text.find(builder::MarkToCr(further));
    else if (!after.empty())
    {
        const size_t at = text.rfind(builder::MarkToCr(after));
        if (at != std::string::npos && at > 0) end = text.rfind('$', at - 1);
    }
    return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

CDigitConfigDialog::CDigitConfigDialog(const _QUELD_DIGIT_CONFIG_IDS& ids, int bOnline, void* hParent, void* hModule,
                                       CQueldDigitKit* pTest)
    : CQueldConfigDialog(ids.sIds, g_QueldDigitVariant.sFamily, bOnline, hParent, hModule, pTest), m_Digit(ids)
{}

int CDigitConfigDialog::Message(int nMessage) const
{
    return static_cast<int>(g_QueldDigitVariant.aMessages[nMessage]);
}

void CDigitConfigDialog::ShowOwn()
{
    CDisplayEEPROM fixed;
    if (fixed.SaveEEPROM(FixedPart(m_Model.GetEEPROM()).c_str())) fixed.Parse();
    SetDlgItemInt(m_Digit.nCount, static_cast<unsigned>(fixed.GetCount()), 0);
    const char* text = fixed.GetText();
    SetDlgItemTextA(m_Digit.nText, text ? text : "");
    if (m_Digit.nBrightness) SetDlgItemInt(m_Digit.nBrightness, static_cast<unsigned>(fixed.GetBrightness()), 0);
}

int CDigitConfigDialog::CheckOwn()
{
    const unsigned long digits = ReadNumber(m_Digit.nCount);
    if (digits < 1 || digits > kMaxDigits)
    {
        Box(Message(QD_MSG_BAD_COUNT), MB_OK | MB_ICONEXCLAMATION, m_Digit.nCount);
        return 0;
    }
    // Every character but "." is a digit of the text.
    const std::string text = FieldText(m_Digit.nText);
    const int length = QueldCountDigits(text.c_str());
    if (length != static_cast<int>(digits))
    {
        char n[12], m[12];
        wsprintfA(n, "%lu", digits);
        wsprintfA(m, "%d", length);
        CDynString question(m_pTest->GetMessageA(Message(QD_MSG_TEXT_LENGTH)));
        question.Replace("%d", n, 0);
        question.Replace("%d", m, 0);
        question.Replace("%d", n, 0);
        const int r = ::MessageBoxA(static_cast<HWND>(m_hWnd), question.GetString(), m_pTest->GetModuleName(),
                                    MB_OKCANCEL | MB_ICONQUESTION);
        if (r != IDOK)
        {
            Box(Message(QD_MSG_TEXT_REFUSED), MB_OK | MB_ICONSTOP, m_Digit.nText);
            return 0;
        }
        SetDlgItemTextA(m_Digit.nText, std::string(digits, '-').c_str());
    }
    if (m_Digit.nBrightness && ReadNumber(m_Digit.nBrightness) > kMaxBrightness)
    {
        Box(Message(QD_MSG_BAD_BRIGHTNESS), MB_OK | MB_ICONEXCLAMATION, m_Digit.nBrightness);
        return 0;
    }
    return 1;
}

unsigned char CDigitConfigDialog::OwnCount()
{
    const unsigned long digits = ReadNumber(m_Digit.nCount);
    return digits >= 1 && digits <= kMaxDigits ? static_cast<unsigned char>(digits) : kDefaultCount;
}

unsigned char CDigitConfigDialog::CountAfter(CDisplayEEPROM& model)
{
    return static_cast<unsigned char>(model.GetCount());
}

// Brightness (Queld1539Kit), digit count (16 written as 0), the text.
std::vector<std::string> CDigitConfigDialog::OwnRecords(unsigned address, bool bChecksum)
{
    std::vector<std::string> records;
    if (m_Digit.nBrightness)
        records.push_back(queldconfig::Record(QUELD_DIGIT_QUOTE, address,
                                              "J" + queldconfig::Hex(ReadNumber(m_Digit.nBrightness), 0), bChecksum));
    const unsigned long digits = ReadNumber(m_Digit.nCount);
    records.push_back(queldconfig::Record(QUELD_DIGIT_QUOTE, address,
                                          "W" + queldconfig::Hex(digits == kMaxDigits ? 0 : digits, 0), bChecksum));
    records.push_back(queldconfig::Record(QUELD_DIGIT_QUOTE, address, "T" + FieldText(m_Digit.nText), bChecksum));
    return records;
}

bool CDigitConfigDialog::EditCommands(std::string* pText, unsigned address, unsigned char nCount, bool bChecksum)
{
    return QueldEditCommands(*g_QueldDigitVariant.pBuilder, m_hWnd, m_hModule, m_pTest, pText, address, bChecksum,
                             nCount);
}

int CDigitConfigDialog::OnOwnCommand(unsigned int nId)
{
    if (nId != m_Digit.nText) return 0;
    // The text goes into a record as typed: what would end the upload or
    // start a record is taken out again.
    void* hField = GetDlgItem(m_Digit.nText);
    std::string text = QueldFieldText(hField);
    if (QueldStripText(&text[0])) QueldPutKeptText(hField, text.c_str());
    return 1;
}
