// The walk of a unit's stored script, shared by the models of the VORK
// modules' scripts and the QUELD displays' configuration texts: records are
// collected from their leading character up to CR; a leading character
// inside a record starts a new one (the old one is dropped unchecked); "!"
// ends the walk, also inside a record; a record cut off at the end of the
// text is not checked.  Each complete record is handed to the model, which
// finds its body (the characters behind the leading one) in sCommand.
//
// Also the record helpers of the two models: hexadecimal digits and the
// record checksum (the low byte of the sum of the leading character and the
// body before the two digits); and what the two models declare alike: the
// shared record kinds and configuration bits under each model's names, and
// the fields they both hold first.
//
// Platform-neutral: no <windows.h>, also built natively.
#pragma once

#include <cstring>

#include "testers/serialascii/ascii_protocol.h"
#include "window/dynstring/dynstring.h"

const char SCRIPT_CR = '\r';
const char SCRIPT_END = '!';
const int SCRIPT_CHECKSUM_DIGITS = 2;
// First room of the record being collected.
const int SCRIPT_RECORD_ROOM = 16;
// Body lengths of the two system records without checksum digits: the
// parameter record AA NN DD BB FF, the watchdog AA "W" AAAA.
const int SCRIPT_PARAMETER_LENGTH = 10;
const int SCRIPT_WATCHDOG_LENGTH = 7;
// The answer delay and speed code that hold until a parameter record sets
// them.
const int SCRIPT_DEFAULT_DELAY = 10;
const int SCRIPT_DEFAULT_SPEED = 4;

int ScriptIsHex(char c);
// The byte of the two digits at p[0], p[1] (each read with AsciiHexDigit).
int ScriptHexByte(const char* p);
// 1 when p[nFrom..nTo) are all hexadecimal digits.
int ScriptAllHex(const char* p, int nFrom, int nTo);
// 1 when the two characters at pBody[nAt] are hexadecimal and equal the low
// byte of the sum of cLead and pBody[0..nAt).
int ScriptChecksumAt(char cLead, const char* pBody, int nAt);
// The body's length without its checksum digits when bChecksum is set and
// they are present and right, the whole length without the flag; -1 for a
// missing body or a missing or wrong checksum.
int ScriptBodyLength(char cLead, const char* pBody, int bChecksum);

// The forms that the two models share, on a body of n characters (checksum
// digits excluded) whose address is hexadecimal: the "%" system record AA
// NN DD BB FF (1) or AA "W" AAAA (2), and the "$" queries AA and one of
// "FMES2X" (3 to 8) or AA "W" AA (7).  0 for any other form.
enum
{
    SCRIPT_SYSTEM_PARAMETER = 1,
    SCRIPT_SYSTEM_WATCHDOG = 2,
    SCRIPT_QUERY_F = 3,
    SCRIPT_QUERY_M = 4,
    SCRIPT_QUERY_2 = 5,
    SCRIPT_QUERY_E = 6,
    SCRIPT_QUERY_W = 7,
    SCRIPT_QUERY_S = 8,  // "S" or "X"
};
// The shared kinds under a model's own names (P_PARAMETER to P_QUERY_S):
// the models keep the forms' results as their current record's kind.
#define SCRIPT_RECORD_KINDS(P)                                                                                    \
    P##_PARAMETER = SCRIPT_SYSTEM_PARAMETER, P##_WATCHDOG = SCRIPT_SYSTEM_WATCHDOG, P##_QUERY_F = SCRIPT_QUERY_F, \
    P##_QUERY_M = SCRIPT_QUERY_M, P##_QUERY_2 = SCRIPT_QUERY_2, P##_QUERY_E = SCRIPT_QUERY_E,                     \
    P##_QUERY_W = SCRIPT_QUERY_W, P##_QUERY_S = SCRIPT_QUERY_S
// The bits of the system record's configuration byte under a model's own
// names (P_CHECKSUM, P_PARITY, P_EVEN).
#define SCRIPT_CONFIG_BITS(P) \
    P##_CHECKSUM = ASCII_CONFIG_CHECKSUM, P##_PARITY = ASCII_CONFIG_PARITY, P##_EVEN = ASCII_CONFIG_EVEN
int ScriptSystemForm(const char* pBody, int n);
int ScriptQueryForm(const char* pBody, int n);
// The values of a checked system record: the parameter record's new
// address, delay, speed code and configuration byte; the watchdog's time.
void ScriptParameters(const char* pBody, int* pAddress, int* pDelay, int* pSpeed, int* pConfig);
int ScriptWatchdog(const char* pBody);

// The fields that both models hold first, in this order: the script, the
// body and kind of the current record, and what the system records set
// (address, answer delay, watchdog time, configuration byte, speed code).
#define SCRIPT_MODEL_FIELDS \
    CDynString m_sEEPROM;   \
    CDynString m_sCommand;  \
    int m_nCommand;         \
    int m_nAddress;         \
    int m_nDelay;           \
    int m_nWatchDogTime;    \
    int m_nConfig;          \
    int m_nSpeed;

// Walks pText.  pLeads: the characters that start a record.  bStopAtEnd:
// "!" ends the walk (else it is an ordinary character).  onRecord(cLead)
// checks and applies the record now in sCommand and returns 1 when it was
// accepted.  1 when every complete record was accepted, 0 when one was not
// or there is no text.
template <class F>
int ScriptWalk(const char* pText, const char* pLeads, int bStopAtEnd, CDynString& sCommand, F onRecord)
{
    if (!pText) return 0;
    int result = 1;
    char cLead = 0;  // the record being collected; 0 while idle
    for (const char* p = pText; *p; ++p)
    {
        const char c = *p;
        if (cLead)
        {
            if (c == SCRIPT_CR)
            {
                if (!onRecord(cLead)) result = 0;
                cLead = 0;
                continue;
            }
            sCommand.Append(c);
        }
        if (strchr(pLeads, c))
        {
            sCommand.InitBuffer(SCRIPT_RECORD_ROOM);
            cLead = c;
        }
        else if (bStopAtEnd && c == SCRIPT_END)
        {
            sCommand.InitBuffer(SCRIPT_RECORD_ROOM);
            return result;
        }
    }
    return result;
}
