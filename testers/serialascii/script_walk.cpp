// The record helpers of the stored-script walk: see script_walk.h.
#include "testers/serialascii/script_walk.h"

#include "testers/serialascii/ascii_protocol.h"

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
