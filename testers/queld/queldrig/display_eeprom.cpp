// CDisplayEEPROM: see display_eeprom.h.
//
// Positions below count the record's body, the characters behind its
// leading character: body[0..1] is the address, body[2] the command letter.
#include "testers/queld/queldrig/display_eeprom.h"

#include <cstring>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/serialascii/script_walk.h"

namespace {

const char kText[] = "----";
const char kLeads[] = "%$\"^";
const char kRaskLeads[] = "%";
const int kDefaultCount = 4;
const int kDefaultBrightness = 10;
const int kHeightLow = 3, kHeightHigh = 4;
const int kHeightBit = 0x8;
const int kDefaultBargrafConfig = 1;

// Body lengths without checksum digits (those of the system records:
// script_walk.h).
const int kDigitLength = 4;     // AA "W" A, AA "J" A, "^" AA "W" A
const int kBarValueLength = 6;  // AA "S" n AA
const int kBargrafQueryLength = 3;
const int kTextFrom = 3;

}  // namespace

CDisplayEEPROM::CDisplayEEPROM()
    : m_sText(8), m_sCommand(16), m_nCommand(DISPLAY_CMD_NONE), m_nAddress(0), m_nConfig(0), m_nCount(kDefaultCount)
{
    Reset(0);
}

CDisplayEEPROM::~CDisplayEEPROM() = default;

void CDisplayEEPROM::Init()
{
    m_sText.InitBuffer(kText);
    m_nCommand = DISPLAY_CMD_NONE;
    m_nDelay = SCRIPT_DEFAULT_DELAY;
    m_nWatchDogTime = 0;
    m_nSpeed = SCRIPT_DEFAULT_SPEED;
    m_nBrightness = kDefaultBrightness;
    m_nBargrafHeight = kHeightLow;
    m_nBargrafConfig = kDefaultBargrafConfig;
    for (int i = 0; i < DISPLAY_BARS; ++i)
    {
        m_nBargrafMap[i] = 0;
        m_cBargrafBar[i] = 0;
    }
}

void CDisplayEEPROM::Reset(int bRask)
{
    Init();
    m_nCount = kDefaultCount;
    m_nAddress = 0;
    m_nConfig = 0;
    if (bRask)
    {
        m_nSpeed = DISPLAY_SPEED_RASK;
        m_nConfig = DISPLAY_CONFIG_RASK;
    }
}

void CDisplayEEPROM::SetInitParam(unsigned char nAddress, unsigned char nCount, int bChecksum)
{
    m_nAddress = nAddress;
    m_nCount = nCount;
    if (bChecksum)
        m_nConfig |= DISPLAY_CONFIG_CHECKSUM;
    else
        m_nConfig &= 0xFF & ~DISPLAY_CONFIG_CHECKSUM;
}

int CDisplayEEPROM::SaveEEPROM(const char* pText) { return m_sEEPROM.InitBuffer(pText); }
const char* CDisplayEEPROM::GetEEPROM() { return m_sEEPROM.GetString(); }

int CDisplayEEPROM::Parse()
{
    Init();
    return ScriptWalk(m_sEEPROM.GetString(), kLeads, 1, m_sCommand, [this](char cLead) -> int {
        switch (cLead)
        {
            case '%': return ParseSystemCommand() && ProcessSystemCommand();
            case '$': return ParseUserQuery() && ProcessUserQuery();
            case '"': return ParseUserCommand() && ProcessUserCommand();
            default: return ParseBargrafCommand() && ProcessBargrafCommand();
        }
    });
}

int CDisplayEEPROM::ParseRask()
{
    Init();
    m_nSpeed = DISPLAY_SPEED_RASK;
    m_nConfig = DISPLAY_CONFIG_RASK;
    if (!m_sEEPROM.GetString()) return 0;
    // A record of another form is skipped: the walk's own result is of no
    // interest, and "!" is an ordinary character here.
    ScriptWalk(m_sEEPROM.GetString(), kRaskLeads, 0, m_sCommand,
               [this](char) -> int { return ParseRaskSystemCommand() && ProcessRaskSystemCommand(); });
    return 1;
}

const char* CDisplayEEPROM::GetCurrentCommand() { return m_sCommand.GetString(); }
int CDisplayEEPROM::GetCurrentCommandIndex() { return m_nCommand; }
int CDisplayEEPROM::GetAddress() { return m_nAddress; }
int CDisplayEEPROM::GetCount() { return m_nCount; }
int CDisplayEEPROM::GetDelay() { return m_nDelay; }
int CDisplayEEPROM::GetWatchDogTime() { return m_nWatchDogTime; }
int CDisplayEEPROM::GetConfig() { return m_nConfig; }
int CDisplayEEPROM::GetSpeed() { return m_nSpeed; }
int CDisplayEEPROM::GetBrightness() { return m_nBrightness; }
int CDisplayEEPROM::GetBargrafHeight() { return m_nBargrafHeight; }
int CDisplayEEPROM::GetBargrafConfig() { return m_nBargrafConfig; }
const char* CDisplayEEPROM::GetText() { return m_sText.GetString(); }
int CDisplayEEPROM::GetBargrafMap(int i) { return i >= 0 && i < DISPLAY_BARS ? m_nBargrafMap[i] : 0; }
unsigned char CDisplayEEPROM::GetBargrafBar(int i) { return i >= 0 && i < DISPLAY_BARS ? m_cBargrafBar[i] : 0; }

int CDisplayEEPROM::IsHexadecimal(char c) { return ScriptIsHex(c); }
char CDisplayEEPROM::GetDecimal(char c) { return static_cast<char>(AsciiHexDigit(c)); }

// ---- form checks ----

int CDisplayEEPROM::BodyLength(char cLead)
{
    return ScriptBodyLength(cLead, m_sCommand.GetString(), m_nConfig & DISPLAY_CONFIG_CHECKSUM);
}

int CDisplayEEPROM::ByteAt(int nAt) { return ScriptHexByte(m_sCommand.GetString() + nAt); }

int CDisplayEEPROM::BodyAtLeast(int n)
{
    const char* b = m_sCommand.GetString();
    return b && static_cast<int>(strlen(b)) >= n;
}

int CDisplayEEPROM::AddressMatches() { return BodyAtLeast(2) && ByteAt(0) == m_nAddress; }

int CDisplayEEPROM::ParseSystemCommand()
{
    m_nCommand = DISPLAY_CMD_FAILED;
    const int n = BodyLength('%');
    const char* b = m_sCommand.GetString();
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    m_nCommand = ScriptSystemForm(b, n);  // the kinds are the walk's
    return m_nCommand != DISPLAY_CMD_FAILED;
}

int CDisplayEEPROM::ParseUserQuery()
{
    m_nCommand = DISPLAY_CMD_FAILED;
    const int n = BodyLength('$');
    const char* b = m_sCommand.GetString();
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    m_nCommand = ScriptQueryForm(b, n);
    return m_nCommand != DISPLAY_CMD_FAILED;
}

int CDisplayEEPROM::ParseUserCommand()
{
    m_nCommand = DISPLAY_CMD_FAILED;
    const int n = BodyLength('"');
    const char* b = m_sCommand.GetString();
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    switch (b[2])
    {
        case 'W':
        case 'J':
            if (n != kDigitLength || !IsHexadecimal(b[3])) return 0;
            m_nCommand = b[2] == 'W' ? DISPLAY_CMD_COUNT : DISPLAY_CMD_BRIGHTNESS;
            return 1;
        case 'T':
        {
            // A point belongs to the digit before it.
            int digits = 0;
            for (int i = kTextFrom; i < n; ++i)
                if (b[i] != '.') ++digits;
            if (digits != m_nCount) return 0;
            m_nCommand = DISPLAY_CMD_TEXT;
            return 1;
        }
        default: return 0;
    }
}

int CDisplayEEPROM::ParseBargrafCommand()
{
    m_nCommand = DISPLAY_CMD_FAILED;
    const int n = BodyLength('^');
    const char* b = m_sCommand.GetString();
    if (n < 3 || !ScriptAllHex(b, 0, 2)) return 0;
    const int bBar = n > 3 && IsHexadecimal(b[3]) && GetDecimal(b[3]) < DISPLAY_BARS;
    switch (b[2])
    {
        case 'W':
            if (n != kDigitLength || !IsHexadecimal(b[3])) return 0;
            m_nCommand = DISPLAY_CMD_BARGRAF_LAYOUT;
            return 1;
        case 'V':
            if (n != 2 * m_nBargrafHeight + 4 || !bBar || !ScriptAllHex(b, 4, n)) return 0;
            m_nCommand = DISPLAY_CMD_BARGRAF_MAP;
            return 1;
        case 'S':
            if (n != kBarValueLength || !bBar || !ScriptAllHex(b, 4, kBarValueLength)) return 0;
            m_nCommand = DISPLAY_CMD_BARGRAF_BAR;
            return 1;
        case 'I':
            if (n != kBargrafQueryLength) return 0;
            m_nCommand = DISPLAY_CMD_BARGRAF_QUERY;
            return 1;
        default: return 0;
    }
}

int CDisplayEEPROM::ParseRaskSystemCommand()
{
    m_nCommand = DISPLAY_CMD_FAILED;
    const char* b = m_sCommand.GetString();
    if (!b || static_cast<int>(strlen(b)) != SCRIPT_PARAMETER_LENGTH || !ScriptAllHex(b, 0, SCRIPT_PARAMETER_LENGTH))
        return 0;
    m_nCommand = DISPLAY_CMD_PARAMETER;
    return 1;
}

// ---- effects ----

int CDisplayEEPROM::ProcessSystemCommand()
{
    if (!AddressMatches()) return 0;
    switch (m_nCommand)
    {
        case DISPLAY_CMD_PARAMETER:
            if (!BodyAtLeast(SCRIPT_PARAMETER_LENGTH)) return 0;
            ScriptParameters(m_sCommand.GetString(), &m_nAddress, &m_nDelay, &m_nSpeed, &m_nConfig);
            return 1;
        case DISPLAY_CMD_WATCHDOG:
            if (!BodyAtLeast(SCRIPT_WATCHDOG_LENGTH)) return 0;
            m_nWatchDogTime = ScriptWatchdog(m_sCommand.GetString());
            return 1;
        default: return 0;
    }
}

int CDisplayEEPROM::ProcessUserQuery() { return AddressMatches(); }

int CDisplayEEPROM::ProcessUserCommand()
{
    if (!AddressMatches() || !BodyAtLeast(kTextFrom)) return 0;
    const char* b = m_sCommand.GetString();
    switch (m_nCommand)
    {
        case DISPLAY_CMD_COUNT:
        {
            const int v = GetDecimal(b[3]);
            m_nCount = v == 0 ? DISPLAY_COUNT_ZERO_MEANS : v;
            return 1;
        }
        case DISPLAY_CMD_BRIGHTNESS: m_nBrightness = GetDecimal(b[3]); return 1;
        case DISPLAY_CMD_TEXT:
        {
            int n = static_cast<int>(strlen(b)) - kTextFrom;
            if (m_nConfig & DISPLAY_CONFIG_CHECKSUM) n -= SCRIPT_CHECKSUM_DIGITS;
            if (n < 0) n = 0;
            return m_sText.SetString(b + kTextFrom, n);
        }
        default: return 0;
    }
}

int CDisplayEEPROM::ProcessBargrafCommand()
{
    if (!AddressMatches() || !BodyAtLeast(kBargrafQueryLength)) return 0;
    const char* b = m_sCommand.GetString();
    switch (m_nCommand)
    {
        case DISPLAY_CMD_BARGRAF_LAYOUT:
        {
            const int v = GetDecimal(b[3]);
            m_nBargrafHeight = (v & kHeightBit) ? kHeightHigh : kHeightLow;
            m_nBargrafConfig = v & ~kHeightBit;
            return 1;
        }
        case DISPLAY_CMD_BARGRAF_MAP:
        {
            // First digit most significant: 24 bits for height 3, 32 for 4.
            unsigned int map = 0;
            for (int i = 0; i < 2 * m_nBargrafHeight; ++i)
                map = map * 16 + static_cast<unsigned int>(GetDecimal(b[4 + i]));
            m_nBargrafMap[AsciiHexDigit(b[3])] = static_cast<int>(map);
            return 1;
        }
        case DISPLAY_CMD_BARGRAF_BAR:
            m_cBargrafBar[AsciiHexDigit(b[3])] = static_cast<unsigned char>(ByteAt(4));
            return 1;
        case DISPLAY_CMD_BARGRAF_QUERY: return 1;
        default: return 0;
    }
}

int CDisplayEEPROM::ProcessRaskSystemCommand()
{
    if (m_nCommand != DISPLAY_CMD_PARAMETER || !BodyAtLeast(SCRIPT_PARAMETER_LENGTH)) return 0;
    m_nCount = ByteAt(2);
    m_nSpeed = ByteAt(6);
    return 1;
}
