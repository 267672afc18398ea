#include "testers/vork/vork01kit/vork01_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace vork01 {

namespace {

const char kCr = '\r';
const int kLimitChars = 6;        // sign and five characters
const int kRangeReadLength = 14;  // "R", input, two limits
const int kLimitsAfterInput = 5;  // range command: first limit character
const int kItemFirstPolar = 3, kItemLastPolar = 19;
const int kItemFirstNi = 30, kItemLastNi = 33;

// Replaces "0." by "." until none is left (four decimals drop the zero).
void DropLeadingZeros(std::string& s)
{
    for (size_t at = s.find("0."); at != std::string::npos; at = s.find("0.")) s.erase(at, 1);
}

// The number at the start of a text and where it ends.
double NumberAt(const std::string& text, size_t* end)
{
    const char* p = text.c_str();
    char* e = nullptr;
    const double v = strtod(p, &e);
    *end = static_cast<size_t>(e - p);
    return v;
}

double NumberIn(const std::string& text, size_t at, size_t n)
{
    if (at >= text.size()) return 0.0;
    size_t end = 0;
    return NumberAt(text.substr(at, n), &end);
}

char At(const std::string& s, size_t i) { return i < s.size() ? s[i] : 0; }

std::string Format(const char* format, double v)
{
    char b[64];
    snprintf(b, sizeof b, format, v);
    return b;
}

}  // namespace

// ---- range commands ----

std::string FormatRangeCommand(unsigned address, int input, const Range& r)
{
    static const char* const kFormat[kMaxDecimals + 1] = {"%%%02XR%d%c%04.0f.%c%04.0f.\r",
                                                          "%%%02XR%d%c%05.1f%c%05.1f\r", "%%%02XR%d%c%05.2f%c%05.2f\r",
                                                          "%%%02XR%d%c%05.3f%c%05.3f\r", "%%%02XR%d%c%05.4f%c%05.4f\r"};
    const int d = r.decimals < 0 || r.decimals > kMaxDecimals ? 0 : r.decimals;
    char b[96];
    snprintf(b, sizeof b, kFormat[d], address, input, r.lower < 0 ? '-' : '+', std::fabs(r.lower),
             r.upper < 0 ? '-' : '+', std::fabs(r.upper));
    std::string s = b;
    if (d == kMaxDecimals) DropLeadingZeros(s);
    return s;
}

std::string FormatLimit(float value, int decimals)
{
    static const char* const kFormat[kMaxDecimals + 1] = {"%1.0f", "%1.1f", "%2.2f", "%3.3f", "%4.4f"};
    const int d = decimals < 0 || decimals > kMaxDecimals ? 0 : decimals;
    std::string s = Format(kFormat[d], value);
    if (d == kMaxDecimals) DropLeadingZeros(s);
    return s;
}

bool ReadLimit(const std::string& text, float* value, int* decimals)
{
    const size_t point = text.find('.');
    *decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    size_t end = 0;
    *value = static_cast<float>(NumberAt(text, &end));
    return end == text.size();
}

bool IsWholeNumber(const std::string& text)
{
    size_t end = 0;
    NumberAt(text, &end);
    return end > 0 && end == text.size();
}

// The decimals of a limit whose sign stands at 'sign': the position of the
// point among its five characters; the last match wins.
static int DecimalsAt(const std::string& text, size_t sign, bool zeroAtFive)
{
    int d = -1;
    for (int k = kMaxDecimals; k >= (zeroAtFive ? 0 : 1); --k)
        if (At(text, sign + 1 + (kMaxDecimals - k)) == '.') d = k;
    return d;
}

void ReadOldRangeText(const std::string& text, Range ranges[kInputCount], bool found[kInputCount])
{
    for (size_t at = text.find('R'); at != std::string::npos; at = text.find('R', at + 1))
    {
        // Both limits must lie inside the text: a cut command is not read.
        if (text.size() - at < static_cast<size_t>(kRangeReadLength)) break;
        if (!CVORK_EEPROM::IsDecimal(text[at + 1])) continue;
        const int n = HexDigit(text[at + 1]);
        if (n >= kInputCount) continue;
        ranges[n].lower = static_cast<float>(NumberIn(text, at + 2, kLimitChars));
        ranges[n].upper = static_cast<float>(NumberIn(text, at + 2 + kLimitChars, kLimitChars));
        const int d = DecimalsAt(text, at + 2, false);
        ranges[n].decimals = d < 0 ? 0 : d;
        found[n] = true;
    }
}

int CheckOldRange(const std::string& lower, const std::string& upper, Range* r, bool* focusUpper)
{
    float lo = 0, hi = 0;
    int dl = 0, du = 0;
    *focusUpper = false;
    if (!ReadLimit(lower, &lo, &dl)) return 1;
    if (!ReadLimit(upper, &hi, &du))
    {
        *focusUpper = true;
        return 2;
    }
    if (lo >= hi) return 3;
    if (dl != du) return 4;
    r->lower = lo;
    r->upper = hi;
    r->decimals = dl;
    return 0;
}

// ---- adapter form ----

namespace {

const Adapter kAdapters[kItemCount] = {
    {0x80, {"", ""}, {"", ""}},
    {0x180, {"", ""}, {"", ""}},
    {0x0, {"zkratovací", "zkratovací"}, {"modul", "modul"}},
    {0x3, {"0 V", "-10 V"}, {"20 V", "10 V"}},
    {0x3, {"0 V", "-5 V"}, {"10 V", "5 V"}},
    {0x3, {"0 V", "-2.5 V"}, {"5 V", "2.5 V"}},
    {0x3, {"0 V", "-1 V"}, {"2 V", "1 V"}},
    {0x3, {"0 V", "-0.5 V"}, {"1 V", "0.5 V"}},
    {0x3, {"0 mV", "-250 mV"}, {"500 mV", "250 mV"}},
    {0x3, {"0 mV", "-100 mV"}, {"200 mV", "100 mV"}},
    {0x3, {"0 mV", "-50 mV"}, {"100 mV", "50 mV"}},
    {0x3, {"0 mV", "-25 mV"}, {"50 mV", "25 mV"}},
    {0x3, {"0 V", "-10 V"}, {"20 V", "10 V"}},
    {0x3, {"0 V", "-5 V"}, {"10 V", "5 V"}},
    {0x3, {"0 V", "-2.5 V"}, {"5 V", "2.5 V"}},
    {0x3, {"0 V", "-17.5 V"}, {"35 V", "17.5 V"}},
    {0x3, {"0 mA", "-20 mA"}, {"40 mA", "20 mA"}},
    {0x3, {"0 mA", "-10 mA"}, {"20 mA", "10 mA"}},
    {0x3, {"0 mA", "-5 mA"}, {"10 mA", "5 mA"}},
    {0x3, {"0 mA", "-2.5 mA"}, {"5 mA", "2.5 mA"}},
    {0x4, {"0 kOhm", "0 kOhm"}, {"5 kOhm", "5 kOhm"}},
    {0x4, {"0 kOhm", "0 kOhm"}, {"10 kOhm", "10 kOhm"}},
    {0x4, {"0 kOhm", "0 kOhm"}, {"20 kOhm", "20 kOhm"}},
    {0x4, {"0 kOhm", "0 kOhm"}, {"50 kOhm", "50 kOhm"}},
    {0x4, {"0 kOhm", "0 kOhm"}, {"100 kOhm", "100 kOhm"}},
    {0x8, {"-45.8 °C", "-45.8 °C"}, {"160.3 °C", "160.3 °C"}},
    {0x8, {"-45.8 °C", "-45.8 °C"}, {"268.8 °C", "268.8 °C"}},
    {0x8, {"0 °C", "0 °C"}, {"155.9 °C", "155.9 °C"}},
    {0x8, {"0 °C", "0 °C"}, {"253.9 °C", "253.9 °C"}},
    {0x8, {"0 °C", "0 °C"}, {"404.3 °C", "404.3 °C"}},
    {0x11, {"-60.5 °C", "-48.32 °C"}, {"103.6 °C", "85.9 °C"}},
    {0x11, {"0 °C", "0 °C"}, {"150.1 °C", "126.4 °C"}},
    {0x11, {"-60.5 °C", "-48.32 °C"}, {"59.6 °C", "48.8 °C"}},
    {0x11, {"-60.5 °C", "-48.32 °C"}, {"211.2 °C", "181.9 °C"}},
    {0x8, {"-45.8 °C", "-45.8 °C"}, {"106.7 °C", "106.7 °C"}},
    {0x8, {"-208.5 °C", "-208.5 °C"}, {"51.3 °C", "51.3 °C"}},
    {0x8, {"-110.8 °C", "-110.8 °C"}, {"107.9 °C", "107.9 °C"}},
    {0x8, {"-95.87 °C", "-95.87 °C"}, {"52.9 °C", "52.9 °C"}},
    {0x20, {"0 °C", "0 °C"}, {"160.1 °C", "160.1 °C"}},
    {0x20, {"-63.37 °C", "-63.37 °C"}, {"150.5 °C", "150.5 °C"}},
    {0x40, {"0 Ohm", "0 Ohm"}, {"111.7 Ohm", "111.7 Ohm"}},
    {0x40, {"0 Ohm", "0 Ohm"}, {"134.4 Ohm", "134.4 Ohm"}},
    {0x40, {"0 Ohm", "0 Ohm"}, {"604.9 Ohm", "604.9 Ohm"}},
    {0x40, {"0 Ohm", "0 Ohm"}, {"1012 Ohm", "1012 Ohm"}},
};

bool IsPolar(int item) { return item >= kItemFirstPolar && item <= kItemLastPolar; }
bool IsNi(int item) { return item >= kItemFirstNi && item <= kItemLastNi; }

}  // namespace

const Adapter& AdapterOf(int item) { return kAdapters[item >= 0 && item < kItemCount ? item : 0]; }

char VariantLetter(int item, int alternative)
{
    if (IsPolar(item)) return alternative ? 'B' : 'U';
    if (IsNi(item)) return alternative ? '6' : '5';
    return 0;
}

int AlternativeOfLetter(int item, char letter)
{
    if (IsPolar(item)) return letter == 'U' ? 0 : letter == 'B' ? 1 : -1;
    if (IsNi(item)) return letter == '5' ? 0 : letter == '6' ? 1 : -1;
    return -1;
}

void ChooseSocket(InputSetting& in, int item, bool refill)
{
    if (item < 0 || item >= kItemCount) return;
    in.socket = item;
    const Adapter& a = AdapterOf(item);
    if (refill)
    {
        in.constantsBySocket = false;
        if (a.flags & kAdapterConstants)
            in.k[0] = in.k[1] = in.k[2] = "";
        else if (item == kItemLinear)
            in.k[0] = "1", in.k[1] = "0", in.k[2] = "0";
        else
            in.constantsBySocket = true;
    }
    ChooseAlternative(in, 0, refill);
}

void ChooseAlternative(InputSetting& in, int alternative, bool refill)
{
    if (in.socket < 0 || in.socket >= kItemCount) return;
    const int alt = alternative == 1 ? 1 : 0;
    if (refill)
    {
        in.lower = AdapterOf(in.socket).lower[alt];
        in.upper = AdapterOf(in.socket).upper[alt];
    }
    in.alternative = alt;
}

namespace {

void ReadRangeCommand(const std::string& c, InputSetting inputs[kInputCount])
{
    const int n = HexDigit(At(c, 4));
    if (n >= kInputCount) return;
    ChooseSocket(inputs[n], kItemLinear, true);
    if (c.size() <= static_cast<size_t>(kLimitsAfterInput)) return;
    const int d = DecimalsAt(c, kLimitsAfterInput, true);
    if (d < 0) return;
    const float lo = static_cast<float>(NumberIn(c, kLimitsAfterInput, kLimitChars));
    const float hi = static_cast<float>(NumberIn(c, kLimitsAfterInput + kLimitChars, kLimitChars));
    inputs[n].lower = FormatLimit(lo, d);
    inputs[n].upper = FormatLimit(hi, d);
}

// The text from 'from' up to the first of 'stops' (or the end).
std::string Upto(const std::string& c, size_t from, const char* stops)
{
    if (from >= c.size()) return "";
    const size_t end = c.find_first_of(stops, from);
    return c.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Where the number at 'from' ends.
size_t NumberEnd(const std::string& c, size_t from)
{
    if (from >= c.size()) return c.size();
    size_t end = 0;
    NumberAt(c.substr(from), &end);
    return from + end;
}

void ReadLinearisationCommand(const std::string& c, InputSetting inputs[kInputCount])
{
    const int n = HexDigit(At(c, 4));
    if (n >= kInputCount || c.size() < 6) return;
    InputSetting& in = inputs[n];
    ChooseSocket(in, kItemNonlinear, false);
    const size_t k0 = 6;
    in.k[0] = Upto(c, k0, ":");
    const size_t k1 = NumberEnd(c, k0) + 1;
    in.k[1] = Upto(c, k1, ":");
    const size_t k2 = NumberEnd(c, k1) + 1;
    in.k[2] = Upto(c, k2, "):<");
    in.constantsBySocket = false;
}

void ReadSocketCommand(const std::string& c, InputSetting inputs[kInputCount])
{
    const int n = HexDigit(At(c, 4));
    if (n >= kInputCount) return;
    InputSetting& in = inputs[n];
    const std::string name = c.size() > 5 ? c.substr(5, 7) : "";
    for (int i = 0; i < kItemCount; ++i)
        if (strcasecmp(CVORK_EEPROM::GetItem(i), name.c_str()) == 0)
        {
            ChooseSocket(in, i, true);
            break;
        }
    const int alt = AlternativeOfLetter(in.socket, At(c, 12));
    if (alt >= 0) in.alternative = alt;
    ChooseAlternative(in, in.alternative, true);
}

}  // namespace

void ReadNewRangeText(const std::string& text, InputSetting inputs[kInputCount])
{
    if (text.empty())
    {
        for (int n = 0; n < kInputCount; ++n)
        {
            ChooseSocket(inputs[n], kItemLinear, true);
            inputs[n].lower = "0";
            inputs[n].upper = "4095";
        }
        return;
    }
    size_t from = 0;
    for (size_t mark = text.find(kCrMark); mark != std::string::npos; mark = text.find(kCrMark, from))
    {
        const std::string c = text.substr(from, mark - from);
        from = mark + kCrMarkLength;
        switch (At(c, 3))
        {
            case 'R': ReadRangeCommand(c, inputs); break;
            case 'S': ReadSocketCommand(c, inputs); break;
            case 'L': ReadLinearisationCommand(c, inputs); break;
            default: break;
        }
    }
}

std::string BuildInputCommand(unsigned address, bool bChecksum, int input, int socket, int alternative, const Range& r,
                              const std::string k[3])
{
    std::string out;
    if (socket <= kItemNonlinear)
    {
        out = CrToMark(WithChecksum(FormatRangeCommand(address, input, r), bChecksum));
        if (socket == kItemNonlinear)
        {
            const std::string lin =
                "#" + Hex2(address) + "L" + std::to_string(input) + "(" + k[0] + ":" + k[1] + ":" + k[2] + ")\r";
            out += CrToMark(WithChecksum(lin, bChecksum));
        }
        return out;
    }
    std::string cmd = "#" + Hex2(address) + "S" + std::to_string(input) + CVORK_EEPROM::GetItem(socket);
    const char letter = VariantLetter(socket, alternative);
    if (letter) cmd += letter;
    cmd += kCr;
    return CrToMark(WithChecksum(cmd, bChecksum));
}

// ---- the limit fields' filter ----

namespace {

int CountDigits(const std::string& s, size_t from = 0, size_t to = std::string::npos)
{
    int n = 0;
    for (size_t i = from; i < s.size() && i < to; ++i) n += isdigit(static_cast<unsigned char>(s[i])) ? 1 : 0;
    return n;
}

const int kBackspace = 8, kCtrlC = 3, kCtrlV = 22;

}  // namespace

FilterResult FilterLimitChar(FieldState& f, int ch)
{
    const bool selected = f.selEnd > f.selStart;
    if (ch >= '0' && ch <= '9')
    {
        if (CountDigits(f.text) < kLimitDigits) return kFilterPass;
        return selected && CountDigits(f.text, f.selStart, f.selEnd) > 0 ? kFilterPass : kFilterDrop;
    }
    if (ch == '-')
    {
        if (f.text.find('-') != std::string::npos)
        {
            f.text.erase(0, 1);
            f.selStart = f.selStart > 0 ? f.selStart - 1 : 0;
            f.selEnd = f.selEnd > 0 ? f.selEnd - 1 : 0;
        }
        else
        {
            f.text.insert(0, 1, '-');
            ++f.selStart;
            ++f.selEnd;
        }
        return kFilterReplace;
    }
    if (ch == '.' || ch == ',')
    {
        if (!f.text.empty() && f.text[0] == '-' && f.selStart == 0 && !selected) return kFilterDrop;
        const size_t point = f.text.find('.');
        if (point == std::string::npos) return kFilterPassPoint;
        const int p = static_cast<int>(point);
        return selected && p >= f.selStart && p < f.selEnd ? kFilterPassPoint : kFilterDrop;
    }
    if (ch == kBackspace || ch == kCtrlC || ch == kCtrlV) return kFilterPass;
    return kFilterDrop;
}

std::string CleanLimitText(const std::string& text)
{
    std::string out;
    bool separator = false;
    int digits = 0;
    for (char c : text)
    {
        if (c == '-' && out.empty())
            out += c;
        else if ((c == '.' || c == ',') && !separator)
        {
            separator = true;
            out += c;
        }
        else if (isdigit(static_cast<unsigned char>(c)) && digits < kLimitDigits)
        {
            ++digits;
            out += c;
        }
    }
    return out;
}

// ---- the command builder ----

const builder::BuilderVariant& Vork01Builder() { return builder::VorkVariant(true); }

std::string ValueSendingCommand(unsigned address, bool bChecksum, unsigned display, int channel, bool bSigned,
                                bool bThreeDigits)
{
    const int n = (channel & 3) + (bSigned ? 8 : 0) + (bThreeDigits ? 4 : 0);
    char d[4];
    snprintf(d, sizeof d, "%X", n);
    return CrToMark(WithChecksum("#" + Hex2(address) + "T" + Hex2(display) + d + kCr, bChecksum));
}

// ---- the whole stored script ----

int ScriptLengthEstimate(bool bChecksum, const std::string& ranges, const std::string& init,
                         const std::string& watchdogState)
{
    return (bChecksum ? 30 : 26) + static_cast<int>(ranges.size() + watchdogState.size()) + (init.empty() ? 0 : 2);
}

// ---- the module's reading replies ----

namespace {

// A reading as the module writes it: an optional sign, digits with at most
// one point, at least one digit before or after it.
bool IsReading(const std::string& v)
{
    size_t i = v.empty() || (v[0] != '-' && v[0] != '+') ? 0 : 1;
    int digits = 0, points = 0;
    for (; i < v.size(); ++i)
    {
        if (v[i] >= '0' && v[i] <= '9')
            ++digits;
        else if (v[i] == '.' && points++ == 0)
            continue;
        else
            return false;
    }
    return digits > 0;
}

}  // namespace

bool ReplyValueText(const std::string& reply, bool bChecksum, std::string* value)
{
    // A whole reply: ">" first, its CR last; a cut one is no reading.
    const size_t cr = reply.find('\r');
    if (reply.empty() || reply[0] != '>' || cr == std::string::npos) return false;
    std::string v = reply.substr(0, cr);
    if (bChecksum)
    {
        // With the module's checksum the reply must carry the right one.
        if (v.size() < 3 || v.substr(v.size() - 2) != ChecksumDigits(v.substr(0, v.size() - 2))) return false;
        v.resize(v.size() - 2);
    }
    v.erase(0, 1);
    const size_t b = v.find_first_not_of(" \t");
    const size_t e = v.find_last_not_of(" \t");
    v = b == std::string::npos ? "" : v.substr(b, e - b + 1);
    if (!IsReading(v)) return false;
    if (!v.empty() && v[0] == '+') v.erase(0, 1);
    *value = v;
    return true;
}

float ReadingOf(const std::string& value) { return static_cast<float>(atof(value.c_str())); }

const Stage& StageOf(int i)
{
    static const Stage kStages[kStageCount] = {{0.98, 1.0}, {1.97, 1.99}, {4.25, 4.27}, {9.03, 9.06}};
    return kStages[i >= 0 && i < kStageCount ? i : 0];
}

bool InStage(int stage, float reading)
{
    const double r = reading;
    return r >= StageOf(stage).lower && r <= StageOf(stage).upper;
}

long FirmwareDate(const char* ident)
{
    if (!ident) return 0;
    std::string s = ident;
    s = s.substr(0, s.find(kCr));
    const size_t star = s.find('*');
    if (star == std::string::npos) return 0;
    return strtol(s.c_str() + star + 1, nullptr, 10);
}

}  // namespace vork01
