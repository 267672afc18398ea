// The status answer of the QUELD ASCII displays, "!" AA s CCCC CR, to the
// status queries "^" AA "I" (bargraph indicators) and the double quote
// AA "I" (digit displays with counter inputs), and the five value fields
// that the test dialogs fill from it.
//
// The answer is looked through from its first character for the first "?"
// or "!".  A "?" first is the display's error.  A "!" counts only when at
// least five more characters follow it and a CR follows it somewhere; the
// text from the "!" on is cut to 8 characters: "!", the address, the status
// character s and four hexadecimal digits.  s carries input S1 in bit 0,
// input S2 in bit 1 and, in bit 2, a flag whose absence is a reset of the
// display.  The digits from the fifth character on are one hexadecimal
// number up to the first character that is not a digit: counter S1 in its
// high byte, counter S2 in its low byte.  Anything else is no answer.
//
// Platform-neutral (built natively too: tests/queld_native).
#pragma once

enum
{
    QUELD_STATUS_NONE = 0,   // no answer, or none that counts
    QUELD_STATUS_ERROR = 1,  // "?" before any "!"
    QUELD_STATUS_READ = 2,   // the status was read
};

struct _QUELD_STATUS
{
    int bInputS1, bInputS2;  // 0 or 1
    int bReset;              // the flag of bit 2 is missing
    unsigned int nCounterS1, nCounterS2;  // 0..255
};

// pAnswer may be NULL (no answer).  *pStatus is filled only for
// QUELD_STATUS_READ.
int QueldReadStatus(const char* pAnswer, _QUELD_STATUS* pStatus);

// The five value fields of a status poll and the reset count, which starts
// at 0 with every worker and is never cleared while it runs.
class CQueldStatusFields
{
public:
    enum
    {
        COUNTER_S1,
        COUNTER_S2,
        INPUT_S1,
        INPUT_S2,
        RESETS,
        FIELDS,
    };

    CQueldStatusFields();

    // Reads an answer: 1 when the fields show something new (their texts
    // in Text), 0 when they keep what they show.  A status counts a reset
    // and shows all five; the error shows "Err" in all five, the reset
    // count keeping its value for the next status.
    int Take(const char* pAnswer);
    const char* Text(int nField) const;
    unsigned int Resets() const { return m_nResets; }

private:
    unsigned int m_nResets;
    char m_szText[FIELDS][12];
};
