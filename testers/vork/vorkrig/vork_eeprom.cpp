// CVORK_EEPROM: see vork_eeprom.h.
//
// Positions below count the record's body, the characters behind its
// leading character: body[0..1] is the address, body[2] the command letter.
#include "testers/vork/vorkrig/vork_eeprom.h"

#include <cstdlib>
#include <cstring>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/serialascii/script_walk.h"

namespace {

const char kDefaultK123[] = "1:0:0";
const unsigned char kDefaultWidth = 10;
const float kDefaultInputMax = 4095.0f;

// Record lengths of the body, without checksum digits (those of the system
// records: script_walk.h).
const int kRangeLength = 16;
const int kUserCounterLength = 9;
const int kUserTimeLength = 8;
const int kUserPulseLength = 4;
const int kUserShortLength = 3;
const int kInputLength = 3;
const int kTimeLength = 6;
const int kSelectionLength = 11;
const int kSelectionVariantLength = 12;

// The range record's numbers: five characters, one of them the point.
const int kRangeNumberWidth = 5;

// The adapter names: a prefix, a series letter, "-", two digits.
const char kItemPrefix[] = "VAD";
const char kItemSeries[] = "ABCDEF";
const char kVariantLetters[] = "UB56";

// Entries whose adapters come in two variants, and the variant letters.
const int kUBFirst = 3, kUBLast = 19;
const int kFiveSixFirst = 30, kFiveSixLast = 33;

int IsRecordSign(char c) { return c == '+' || c == '-'; }

// A decimal floating-point text from p[0] that ends exactly at cStop:
// optional sign, digits with an optional point and fraction (at least one
// digit), optional exponent.  The index of cStop, or -1.
int ScanNumber(const char* p, int nAt, char cStop)
{
    int i = nAt;
    if (IsRecordSign(p[i])) ++i;
    int digits = 0;
    while (CVORK_EEPROM::IsDecimal(p[i])) ++i, ++digits;
    if (p[i] == '.')
    {
        ++i;
        while (CVORK_EEPROM::IsDecimal(p[i])) ++i, ++digits;
    }
    if (digits == 0) return -1;
    if (p[i] == 'e' || p[i] == 'E')
    {
        ++i;
        if (IsRecordSign(p[i])) ++i;
        int exponent = 0;
        while (CVORK_EEPROM::IsDecimal(p[i])) ++i, ++exponent;
        if (exponent == 0) return -1;
    }
    return p[i] == cStop ? i : -1;
}

// A range number: five characters, exactly one ".", the others digits.
int IsRangeNumber(const char* p)
{
    int points = 0;
    for (int i = 0; i < kRangeNumberWidth; ++i)
    {
        if (p[i] == '.')
            ++points;
        else if (!CVORK_EEPROM::IsDecimal(p[i]))
            return 0;
    }
    return points == 1;
}

// The value of a checked range number with its sign; the digits behind the
// point through *pPlaces.
float RangeValue(char cSign, const char* p, int* pPlaces)
{
    // Read as the decimal number it is: the float nearest to it.
    char text[kRangeNumberWidth + 2];
    int places = 0, seenPoint = 0;
    for (int i = 0; i < kRangeNumberWidth; ++i)
    {
        text[i] = p[i];
        if (p[i] == '.')
            seenPoint = 1;
        else if (seenPoint)
            ++places;
    }
    text[kRangeNumberWidth] = 0;
    const float v = std::strtof(text, nullptr);
    if (pPlaces) *pPlaces = places;
    return cSign == '-' ? -v : v;
}

}  // namespace

const char* const CVORK_EEPROM::m_szItem[VORK_ITEM_COUNT] = {
    "Lineární rozsah", "Nelineární rozsah",
    // series A: 1 type
    "VADA-01",
    // series B: 9 types (two variants)
    "VADB-01", "VADB-02", "VADB-03", "VADB-04", "VADB-05", "VADB-06", "VADB-07", "VADB-08", "VADB-09",
    // series C: 4 types (two variants)
    "VADC-01", "VADC-02", "VADC-03", "VADC-04",
    // series D: 4 types (two variants)
    "VADD-01", "VADD-02", "VADD-03", "VADD-04",
    // series E: 5 types
    "VADE-01", "VADE-02", "VADE-03", "VADE-04", "VADE-05",
    // series F: 19 types (entries 30 to 33 in two variants)
    "VADF-01", "VADF-02", "VADF-03", "VADF-04", "VADF-05", "VADF-06", "VADF-07", "VADF-08", "VADF-09", "VADF-10",
    "VADF-11", "VADF-12", "VADF-13", "VADF-14", "VADF-15", "VADF-16", "VADF-17", "VADF-18", "VADF-19"};

CVORK_EEPROM::CVORK_EEPROM() : m_nCommand(VORK_CMD_NONE), m_nAddress(0), m_nConfig(0) { Reset(); }

CVORK_EEPROM::~CVORK_EEPROM() = default;

void CVORK_EEPROM::Reset()
{
    Init();
    m_nAddress = 0;
    m_nConfig = 0;
    m_cOutput = 0;
}

void CVORK_EEPROM::Init()
{
    m_nCommand = VORK_CMD_NONE;
    m_nDelay = SCRIPT_DEFAULT_DELAY;
    m_nWatchDogTime = 0;
    m_nSpeed = SCRIPT_DEFAULT_SPEED;
    m_cOutput = 0;
    for (int i = 0; i < VORK_COUNTER_COUNT; ++i)
    {
        m_cLow[i] = kDefaultWidth;
        m_cHigh[i] = kDefaultWidth;
        m_cEdge[i] = 0;
    }
    for (int i = 0; i < VORK_INPUT_COUNT; ++i)
    {
        m_fInputMin[i] = 0.0f;
        m_fInputMax[i] = kDefaultInputMax;
        m_cReal[i] = 0;
        m_nSelection[i] = 0;
        m_sInputK123[i].InitBuffer(kDefaultK123);
        m_cAlter[i] = 0;
    }
}

int CVORK_EEPROM::SaveEEPROM(const char* pText) { return m_sEEPROM.InitBuffer(pText); }

const char* CVORK_EEPROM::GetEEPROM() { return m_sEEPROM.GetString(); }

void CVORK_EEPROM::SetInitParam(unsigned char nAddress, int bChecksum)
{
    m_nAddress = nAddress;
    if (bChecksum)
        m_nConfig |= VORK_CONFIG_CHECKSUM;
    else
        m_nConfig &= 0xFF & ~VORK_CONFIG_CHECKSUM;
}

int CVORK_EEPROM::Parse(int nType)
{
    Init();
    return ScriptWalk(m_sEEPROM.GetString(), "%$@#^", 1, m_sCommand, [this, nType](char cLead) -> int {
        switch (cLead)
        {
            case '%': return ParseSystemCommand() && ProcessSystemCommand();
            case '$': return ParseUserQuery() && ProcessUserQuery();
            case '@': return ParseUserCommand() && ProcessUserCommand(nType);
            case '#': return ParseAnalogCommand() && ProcessAnalogCommand();
            default: return 1;  // "^": collected, never checked
        }
    });
}

const char* CVORK_EEPROM::GetCurrentCommand() { return m_sCommand.GetString(); }
int CVORK_EEPROM::GetCurrentCommandIndex() { return m_nCommand; }
int CVORK_EEPROM::GetAddress() { return m_nAddress; }
int CVORK_EEPROM::GetDelay() { return m_nDelay; }
int CVORK_EEPROM::GetWatchDogTime() { return m_nWatchDogTime; }
int CVORK_EEPROM::GetConfig() { return m_nConfig; }
int CVORK_EEPROM::GetSpeed() { return m_nSpeed; }

namespace {
int IsCounterBlock(unsigned char i) { return i <= 8 || i == 12; }
}  // namespace

unsigned char CVORK_EEPROM::GetLow(unsigned char i) { return IsCounterBlock(i) ? m_cLow[i] : 0; }
unsigned char CVORK_EEPROM::GetHigh(unsigned char i) { return IsCounterBlock(i) ? m_cHigh[i] : 0; }
unsigned char CVORK_EEPROM::GetEdge(unsigned char i) { return IsCounterBlock(i) ? m_cEdge[i] : 0; }
float CVORK_EEPROM::GetInputMin(unsigned char i) { return i < VORK_INPUT_COUNT ? m_fInputMin[i] : 0.0f; }
float CVORK_EEPROM::GetInputMax(unsigned char i) { return i < VORK_INPUT_COUNT ? m_fInputMax[i] : kDefaultInputMax; }
unsigned char CVORK_EEPROM::GetReal(unsigned char i) { return i < VORK_INPUT_COUNT ? m_cReal[i] : 0; }
unsigned char CVORK_EEPROM::GetAlter(unsigned char i) { return i < VORK_INPUT_COUNT ? m_cAlter[i] : 0; }
unsigned char CVORK_EEPROM::GetSelection(unsigned char i)
{
    return i < VORK_INPUT_COUNT ? static_cast<unsigned char>(m_nSelection[i] & 0xFF) : 0;
}
const char* CVORK_EEPROM::GetInputK123(unsigned char i)
{
    return i < VORK_INPUT_COUNT ? m_sInputK123[i].GetString() : kDefaultK123;
}
int CVORK_EEPROM::GetOutput(unsigned char i) { return i < VORK_INPUT_COUNT ? (m_cOutput >> i) & 1 : 0; }

const char* CVORK_EEPROM::GetItem(int i) { return i >= 0 && i < VORK_ITEM_COUNT ? m_szItem[i] : ""; }

int CVORK_EEPROM::IsDecimal(char c) { return c >= '0' && c <= '9'; }

int CVORK_EEPROM::IsHexadecimal(char c) { return ScriptIsHex(c); }

char CVORK_EEPROM::GetDecimal(char c) { return static_cast<char>(AsciiHexDigit(c)); }

// ---- form checks ----

int CVORK_EEPROM::ChecksumAt(char cLead, int nAt) { return ScriptChecksumAt(cLead, m_sCommand.GetString(), nAt); }

int CVORK_EEPROM::BodyLength(char cLead)
{
    return ScriptBodyLength(cLead, m_sCommand.GetString(), m_nConfig & VORK_CONFIG_CHECKSUM);
}

int CVORK_EEPROM::ByteAt(int nAt) { return ScriptHexByte(m_sCommand.GetString() + nAt); }

int CVORK_EEPROM::BodyAtLeast(int n)
{
    const char* b = m_sCommand.GetString();
    return b && static_cast<int>(strlen(b)) >= n;
}

int CVORK_EEPROM::AddressMatches() { return BodyAtLeast(2) && ByteAt(0) == m_nAddress; }

int CVORK_EEPROM::ParseRange(int nLength)
{
    const char* b = m_sCommand.GetString();
    return nLength == kRangeLength && b[2] == 'R' && IsHexadecimal(b[3]) && IsRecordSign(b[4]) &&
           IsRangeNumber(b + 5) && IsRecordSign(b[10]) && IsRangeNumber(b + 11);
}

int CVORK_EEPROM::ParseSystemCommand()
{
    m_nCommand = VORK_CMD_USER;
    const int n = BodyLength('%');
    const char* b = m_sCommand.GetString();
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    m_nCommand = ScriptSystemForm(b, n);  // the kinds are the walk's
    if (m_nCommand == VORK_CMD_USER && ParseRange(n)) m_nCommand = VORK_CMD_RANGE;
    return m_nCommand != VORK_CMD_USER;
}

int CVORK_EEPROM::ParseUserQuery()
{
    m_nCommand = VORK_CMD_USER;
    const int n = BodyLength('$');
    const char* b = m_sCommand.GetString();
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    m_nCommand = ScriptQueryForm(b, n);
    return m_nCommand != VORK_CMD_USER;
}

int CVORK_EEPROM::ParseUserCommand()
{
    m_nCommand = VORK_CMD_USER;
    const char* b = m_sCommand.GetString();
    if (!b) return 0;
    const int n = static_cast<int>(strlen(b));
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    int length;
    switch (b[2])
    {
        case 'M': length = kUserCounterLength; break;
        case 'T': length = kUserTimeLength; break;
        case 'P': length = kUserPulseLength; break;
        case 'I':
        case 'Y': length = kUserShortLength; break;
        default:
            if (!IsHexadecimal(b[2])) return 0;
            length = kUserShortLength;
    }
    // Only the form's own characters (and the checksum behind them) count;
    // what follows them is the module's business.
    const int checksum = (m_nConfig & VORK_CONFIG_CHECKSUM) ? SCRIPT_CHECKSUM_DIGITS : 0;
    if (n < length + checksum || !ScriptAllHex(b, 3, length)) return 0;
    return checksum ? ChecksumAt('@', length) : 1;
}

int CVORK_EEPROM::ParseSelection(int nLength)
{
    const char* b = m_sCommand.GetString();
    if (nLength != kSelectionLength && nLength != kSelectionVariantLength) return 0;
    if (b[3] < '0' || b[3] > '3') return 0;
    if (strncmp(b + 4, kItemPrefix, 3) != 0 || !strchr(kItemSeries, b[7]) || b[7] == 0) return 0;
    if (b[8] != '-' || !IsDecimal(b[9]) || !IsDecimal(b[10])) return 0;
    return nLength == kSelectionLength || (b[11] && strchr(kVariantLetters, b[11]));
}

int CVORK_EEPROM::ParseCoefficient()
{
    const char* b = m_sCommand.GetString();
    if (b[3] < '0' || b[3] > '3' || b[4] != '(') return 0;
    int i = ScanNumber(b, 5, ':');
    if (i < 0) return 0;
    i = ScanNumber(b, i + 1, ':');
    if (i < 0) return 0;
    i = ScanNumber(b, i + 1, ')');
    if (i < 0) return 0;
    const int rest = static_cast<int>(strlen(b + i + 1));
    if (m_nConfig & VORK_CONFIG_CHECKSUM) return rest == SCRIPT_CHECKSUM_DIGITS && ChecksumAt('#', i + 1);
    return rest == 0;
}

int CVORK_EEPROM::ParseAnalogCommand()
{
    const char* b = m_sCommand.GetString();
    if (!b || strlen(b) < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    int kind;
    if (b[2] == 'L')
    {
        if (!ParseCoefficient()) return 0;
        kind = VORK_CMD_COEFFICIENT;
    }
    else
    {
        const int n = BodyLength('#');
        if (n < 3) return 0;
        if (b[2] >= '0' && b[2] <= '3' && n == kInputLength)
            kind = VORK_CMD_INPUT;
        else if (b[2] == 'T' && n == kTimeLength && ScriptAllHex(b, 3, kTimeLength))
            kind = VORK_CMD_TIME;
        else if (ParseRange(n))
            kind = VORK_CMD_RANGE;
        else if (b[2] == 'S' && ParseSelection(n))
            kind = VORK_CMD_SELECTION;
        else
            return 0;
    }
    m_nCommand = kind;
    return 1;
}

// ---- effects ----

int CVORK_EEPROM::ProcessRange()
{
    if (!BodyAtLeast(kRangeLength)) return 0;
    const char* b = m_sCommand.GetString();
    const int i = GetDecimal(b[3]);
    if (i >= VORK_INPUT_COUNT) return 1;
    int places = 0;
    m_nSelection[i] = 0;
    m_fInputMin[i] = RangeValue(b[4], b + 5, &places);
    m_fInputMax[i] = RangeValue(b[10], b + 11, nullptr);
    m_cReal[i] = static_cast<unsigned char>(places);
    return 1;
}

int CVORK_EEPROM::ProcessSystemCommand()
{
    if (!AddressMatches()) return 0;
    switch (m_nCommand)
    {
        case VORK_CMD_PARAMETER:
            if (!BodyAtLeast(SCRIPT_PARAMETER_LENGTH)) return 0;
            ScriptParameters(m_sCommand.GetString(), &m_nAddress, &m_nDelay, &m_nSpeed, &m_nConfig);
            return 1;
        case VORK_CMD_WATCHDOG:
            if (!BodyAtLeast(SCRIPT_WATCHDOG_LENGTH)) return 0;
            m_nWatchDogTime = ScriptWatchdog(m_sCommand.GetString());
            return 1;
        case VORK_CMD_RANGE: return ProcessRange();
        default: return 0;
    }
}

int CVORK_EEPROM::ProcessUserQuery() { return AddressMatches(); }

int CVORK_EEPROM::ProcessUserCommand(int nType)
{
    if (!AddressMatches() || !BodyAtLeast(kUserShortLength)) return 0;
    const char* b = m_sCommand.GetString();
    if (b[2] == 'M')
    {
        if (!BodyAtLeast(kUserCounterLength)) return 0;
        const int high = ByteAt(5), low = ByteAt(7);
        if (nType == VORK_TYPE_04)
        {
            const int k = GetDecimal(b[4]);
            m_cEdge[k] = static_cast<unsigned char>(GetDecimal(b[3]) & 0x08);
            m_cHigh[k] = static_cast<unsigned char>(high);
            m_cLow[k] = static_cast<unsigned char>(low);
            return 1;
        }
        const int mask = GetDecimal(b[3]) & 0x0F, edges = GetDecimal(b[4]);
        for (int k = 0; k < 4; ++k)
        {
            if (!(mask & (1 << k))) continue;
            m_cEdge[k] = static_cast<unsigned char>((edges >> k) & 1);
            m_cHigh[k] = static_cast<unsigned char>(high);
            m_cLow[k] = static_cast<unsigned char>(low);
        }
        return 1;
    }
    if (IsHexadecimal(b[2])) m_cOutput = static_cast<unsigned char>(GetDecimal(b[2]));
    return 1;  // "I", "P", "T", "Y": no effect here
}

int CVORK_EEPROM::ProcessAnalogCommand()
{
    if (m_nCommand == VORK_CMD_INPUT || m_nCommand == VORK_CMD_TIME) return 1;
    if (!AddressMatches() || !BodyAtLeast(5)) return 0;
    const char* b = m_sCommand.GetString();
    const int n = b[3] - '0';
    if (m_nCommand == VORK_CMD_RANGE) return ProcessRange();
    if (n < 0 || n >= VORK_INPUT_COUNT) return 0;
    switch (m_nCommand)
    {
        case VORK_CMD_SELECTION:
        {
            int entry = -1;
            for (int i = 0; i < VORK_ITEM_COUNT && entry < 0; ++i)
                if (strstr(b + 4, m_szItem[i])) entry = i;
            if (entry < 0) return 0;
            // The variant letter stands behind the type; checksum digits
            // that follow a record without one are not a variant.
            const char v = BodyLength('#') == kSelectionVariantLength ? b[kSelectionLength] : 0;
            if (entry >= kUBFirst && entry <= kUBLast)
            {
                if (v != 'U' && v != 'B') return 0;
                m_cAlter[n] = v == 'B' ? 1 : 0;
            }
            else if (entry >= kFiveSixFirst && entry <= kFiveSixLast)
            {
                if (v != '5' && v != '6') return 0;
                m_cAlter[n] = v == '6' ? 1 : 0;
            }
            m_nSelection[n] = entry;
            return 1;
        }
        case VORK_CMD_COEFFICIENT:
        {
            const char* open = b + 4;
            const char* close = strchr(open, ')');
            if (!close) return 0;
            m_sInputK123[n].SetString(open + 1, static_cast<int>(close - open - 1));
            // Constants make the range non-linear; an adapter's kind stays.
            if (m_nSelection[n] == 0) m_nSelection[n] = 1;
            return 1;
        }
        default: return 0;
    }
}
