// The digit kits' command lists: one source for Queld1539Kit and
// Queld14AKit, with their differences in a row each, and the digit
// count, display text and brightness dialogs (see queld_builder.h).
#include <windows.h>

#include <cstdio>

#include "testers/frame/testerframe.h"
#include "testers/queld/common/queld_builder.h"
#include "testers/queld/common/queld_builder_text.h"
#include "testers/queld/common/queld_config_text.h"

namespace {

#define COUNT(a) static_cast<int>(sizeof a / sizeof a[0])

enum
{
    IDC_DIGIT_TEXT = 32826,
    IDC_DIGIT_COUNT = 32827,
    IDC_DIGIT_BRIGHTNESS = 32834,
    IDC_COUNT_SET = 32860,
    IDC_COUNT_FIELD = 32861,
    IDC_TEXT_FIELD = 32870,
    IDC_TEXT_SET = 32871,
    IDC_BRIGHTNESS_FIELD = 32875,
    IDC_BRIGHTNESS_SET = 32876,
};

const int kMaxLevel = 16;

const char kBadBrightness[] = "Brightness:\n\n\texpected value is from 1 to 16\t\t\n\nCommand entry can not continue!";

// What the twins' lists differ in beside the builder's own table.
struct DigitRow
{
    BuilderTemplate sCount, sText, sBrightness;  // sBrightness.nTemplate 0: none
    unsigned int nBadCount, nBadText;            // messages
};

const unsigned int kCountTexts[] = {IDCANCEL, 32860, 32862};
const unsigned int kTextTexts[] = {IDCANCEL, 32871, 32872};
const unsigned int kBrightnessTexts[] = {IDCANCEL, 32876, 32877};

const DigitRow k1539 = {
    {2087, kCountTexts, COUNT(kCountTexts)},
    {2089, kTextTexts, COUNT(kTextTexts)},
    {2090, kBrightnessTexts, COUNT(kBrightnessTexts)},
    154,
    169,
};
const DigitRow k14A = {
    {2057, kCountTexts, COUNT(kCountTexts)}, {2059, kTextTexts, COUNT(kTextTexts)}, {0, nullptr, 0}, 104, 114,
};

// A number field's sub-dialog: 1..16, written as one hexadecimal digit (16
// as 0): the digit count and the brightness.
class CLevelDialog : public CBuilderDialog
{
public:
    CLevelDialog(const CommandBuilderTable& table, const BuilderTemplate& t, unsigned int nField, unsigned int nSet,
                 const BuilderMessage& bad, void* hParent, void* hModule)
        : CBuilderDialog(table, t, hParent, hModule), m_nField(nField), m_nSet(nSet), m_Bad(bad)
    {}

    int GetValue() const { return m_nValue; }

    int OnCommand(unsigned int wParam, long) override { return SetOrCancel(wParam, m_nSet); }

private:
    bool Build() override
    {
        const std::string text = FieldText(m_nField);
        const unsigned long v = ReadNumber(text);
        if (text.empty() || v < 1 || v > kMaxLevel)
        {
            Refuse(m_Bad, m_nField);
            return false;
        }
        m_nValue = static_cast<int>(v);
        m_sCommand = m_nField == IDC_COUNT_FIELD ? queldbuilder::CountCommand(m_nAddress, m_bChecksum, m_nValue)
                                                 : queldbuilder::BrightnessCommand(m_nAddress, m_bChecksum, m_nValue);
        return true;
    }

    unsigned int m_nField, m_nSet;
    BuilderMessage m_Bad;
    int m_nValue = 0;
};

// The display text: as many characters other than "." as the digit count,
// none that would end the upload or start a record.
class CTextDialog : public CBuilderDialog
{
public:
    CTextDialog(const CommandBuilderTable& table, const DigitRow& row, int nDigits, void* hParent, void* hModule)
        : CBuilderDialog(table, row.sText, hParent, hModule), m_Row(row), m_nDigits(nDigits)
    {}

    int OnCommand(unsigned int wParam, long) override { return SetOrCancel(wParam, IDC_TEXT_SET); }

private:
    bool Build() override
    {
        const std::string text = FieldText(IDC_TEXT_FIELD);
        if (!queldconfig::TypedTextAllowed(text))
        {
            Refuse(m_Table.sBadText, IDC_TEXT_FIELD);
            return false;
        }
        const int found = queldbuilder::DigitsOf(text);
        if (found != m_nDigits)
        {
            RefuseCount(found);
            return false;
        }
        m_sCommand = queldbuilder::TextCommand(m_nAddress, m_bChecksum, text);
        return true;
    }

    // The stop box with the digit count and the number found put into its
    // "%d" marks, literally; focus and selection stay.
    void RefuseCount(int found)
    {
        const char* p = m_pTester ? m_pTester->GetMessageA(m_Row.nBadText) : nullptr;
        std::string s = p ? p : "";
        for (int v : {m_nDigits, found})
        {
            const size_t at = s.find("%d");
            if (at != std::string::npos) s.replace(at, 2, std::to_string(v));
        }
        ::MessageBoxA(Handle(), s.c_str(), m_Table.pCaption, MB_OK | MB_ICONSTOP);
    }

    const DigitRow& m_Row;
    int m_nDigits;
};

std::string Own(const DigitRow& row, CCommandDialog& builder, unsigned int nId, unsigned address, bool bChecksum)
{
    const CommandBuilderTable& table = builder.GetTable();
    const unsigned char a = static_cast<unsigned char>(address);
    if (nId == IDC_DIGIT_TEXT)
    {
        CTextDialog dlg(table, row, builder.GetCount(), builder.GetSafeHandle(), builder.GetModule());
        dlg.SetParams(a, bChecksum, builder.GetTester());
        return dlg.Show(-1) == IDOK ? dlg.GetCommand() : std::string();
    }
    const bool count = nId == IDC_DIGIT_COUNT;
    if (!count && (nId != IDC_DIGIT_BRIGHTNESS || !row.sBrightness.nTemplate)) return std::string();
    const BuilderMessage bad = count ? BuilderMessage{row.nBadCount, nullptr} : BuilderMessage{0, kBadBrightness};
    CLevelDialog dlg(table, count ? row.sCount : row.sBrightness, count ? IDC_COUNT_FIELD : IDC_BRIGHTNESS_FIELD,
                     count ? IDC_COUNT_SET : IDC_BRIGHTNESS_SET, bad, builder.GetSafeHandle(), builder.GetModule());
    dlg.SetParams(a, bChecksum, builder.GetTester());
    if (dlg.Show(-1) != IDOK) return std::string();
    // The texts after it are checked against the count it sets.
    if (count) builder.SetCount(dlg.GetValue());
    return dlg.GetCommand();
}

std::string Own1539(CCommandDialog& b, unsigned int nId, unsigned a, bool c) { return Own(k1539, b, nId, a, c); }
std::string Own14A(CCommandDialog& b, unsigned int nId, unsigned a, bool c) { return Own(k14A, b, nId, a, c); }

const builder::BuilderVariant& Kinds1539() { return queldbuilder::DigitKinds(true); }
const builder::BuilderVariant& Kinds14A() { return queldbuilder::DigitKinds(false); }

const CommandButton kButtons1539[] = {
    {32821, kAddParameters, 1},
    {32822, kAddWatchdog, 2},
    {32823, kAddPause, 3},
    {32824, kAddRestart, 4},
    {32825, kAddRestartWatchdog, 5},
    {IDC_DIGIT_TEXT, kAddOwn, queldbuilder::kKindText},
    {IDC_DIGIT_COUNT, kAddOwn, queldbuilder::kKindCount},
    {32833, kAddFreeText, 9},
    {IDC_DIGIT_BRIGHTNESS, kAddOwn, queldbuilder::kKindBrightness},
};
// Queld14AKit has no brightness: the first rows.
const int kButtons14A = COUNT(kButtons1539) - 1;

const unsigned int kBuilderTexts1539[] = {IDCANCEL, 32821, 32822, 32823, 32824, 32825, 32826,
                                          32827,    32831, 32832, 32833, 32834, 32835};
const unsigned int kBuilderTexts14A[] = {IDCANCEL, 32821, 32822, 32823, 32824, 32825,
                                         32826,    32827, 32831, 32832, 32833, 32834};
const unsigned int kParamTexts[] = {IDCANCEL, 32844, 32845, 32846, 32847, 32848, 32849, 32850, 32851};
const unsigned int kWatchdogTexts[] = {IDCANCEL, 32850, 32852};
const unsigned int kPauseTexts[] = {IDCANCEL, 32856, 32857};
const unsigned int kSendTexts[] = {IDCANCEL, 32866, 32867};

}  // namespace

const CommandBuilderTable g_Queld1539Builder = {
    {2083, kBuilderTexts1539, COUNT(kBuilderTexts1539)},
    Kinds1539,
    32820,  // list
    32828,  // up
    32829,  // down
    32832,  // delete
    32831,  // OK
    kButtons1539,
    COUNT(kButtons1539),
    {2084, kParamTexts, COUNT(kParamTexts)},
    {2085, kWatchdogTexts, COUNT(kWatchdogTexts)},
    {2086, kPauseTexts, COUNT(kPauseTexts)},
    {2088, kSendTexts, COUNT(kSendTexts)},
    "QUELD-15..39",
    {151, nullptr},
    {152, nullptr},
    {153, nullptr},
    {168, nullptr},
    Own1539,
    nullptr,  // the usual controls
    queldconfig::TypedTextAllowed,
    {0, QUELD_BAD_TYPED_TEXT},
};

const CommandBuilderTable g_Queld14ABuilder = {
    {2053, kBuilderTexts14A, COUNT(kBuilderTexts14A)},
    Kinds14A,
    32820,
    32828,
    32829,
    32832,
    32831,
    kButtons1539,
    kButtons14A,
    {2054, kParamTexts, COUNT(kParamTexts)},
    {2055, kWatchdogTexts, COUNT(kWatchdogTexts)},
    {2056, kPauseTexts, COUNT(kPauseTexts)},
    {2058, kSendTexts, COUNT(kSendTexts)},
    "QUELD-14A",
    {101, nullptr},
    {102, nullptr},
    {103, nullptr},
    {113, nullptr},
    Own14A,
    nullptr,
    queldconfig::TypedTextAllowed,
    {0, QUELD_BAD_TYPED_TEXT},
};
