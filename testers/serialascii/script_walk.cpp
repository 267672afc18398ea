// The record helpers of the stored-script walk: see script_walk.h.
#include "testers/serialascii/script_walk.h"

#include "testers/serialascii/ascii_protocol.h"

namespace {

const int kQueryLength = 3;
const int kQueryWatchdogLength = 5;
const char kQueryLetters[] = "FM2ESX";

}  // namespace

int ScriptIsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int ScriptHexByte(const char* p) { return AsciiHexDigit(p[0]) * 16 + AsciiHexDigit(p[1]); }

int ScriptAllHex(const char* p, int nFrom, int nTo)
{
    for (int i = nFrom; i < nTo; ++i)
        if (!ScriptIsHex(p[i])) return 0;
    return 1;
}

int ScriptChecksumAt(char cLead, const char* pBody, int nAt)
{
    if (!pBody || !ScriptIsHex(pBody[nAt]) || !ScriptIsHex(pBody[nAt + 1])) return 0;
    const unsigned int sum = static_cast<unsigned char>(cLead) + AsciiChecksum(pBody, nAt);
    return (sum & 0xFF) == static_cast<unsigned int>(ScriptHexByte(pBody + nAt));
}

int ScriptBodyLength(char cLead, const char* pBody, int bChecksum)
{
    if (!pBody) return -1;
    const int n = static_cast<int>(strlen(pBody));
    if (!bChecksum) return n;
    if (n < SCRIPT_CHECKSUM_DIGITS || !ScriptChecksumAt(cLead, pBody, n - SCRIPT_CHECKSUM_DIGITS)) return -1;
    return n - SCRIPT_CHECKSUM_DIGITS;
}

int ScriptSystemForm(const char* b, int n)
{
    if (n == SCRIPT_PARAMETER_LENGTH && ScriptAllHex(b, 2, SCRIPT_PARAMETER_LENGTH)) return SCRIPT_SYSTEM_PARAMETER;
    if (n == SCRIPT_WATCHDOG_LENGTH && b[2] == 'W' && ScriptAllHex(b, 3, SCRIPT_WATCHDOG_LENGTH))
        return SCRIPT_SYSTEM_WATCHDOG;
    return 0;
}

int ScriptQueryForm(const char* b, int n)
{
    static const int kinds[] = {SCRIPT_QUERY_F, SCRIPT_QUERY_M, SCRIPT_QUERY_2,
                                SCRIPT_QUERY_E, SCRIPT_QUERY_S, SCRIPT_QUERY_S};
    if (n == kQueryLength && b[2] && strchr(kQueryLetters, b[2]))
        return kinds[strchr(kQueryLetters, b[2]) - kQueryLetters];
    if (n == kQueryWatchdogLength && b[2] == 'W' && ScriptAllHex(b, 3, kQueryWatchdogLength)) return SCRIPT_QUERY_W;
    return 0;
}

void ScriptParameters(const char* b, int* pAddress, int* pDelay, int* pSpeed, int* pConfig)
{
    *pAddress = ScriptHexByte(b + 2);
    *pDelay = ScriptHexByte(b + 4);
    *pSpeed = ScriptHexByte(b + 6);
    *pConfig = ScriptHexByte(b + 8);
}

int ScriptWatchdog(const char* b) { return ScriptHexByte(b + 3) * 256 + ScriptHexByte(b + 5); }
