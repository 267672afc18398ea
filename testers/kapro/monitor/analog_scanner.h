// The reader of the measurements that the KAPRO-02 analog test program
// prints on the serial line: records "A", the channel digit, ":" and the
// value ("A4:256").  The program's channels 0, 1, 2, 4, 5 and 6 are the
// inputs AD0 to AD5; channel 3 is not read.  Every "A" first evaluates the
// values read so far: an input passes once it has shown the bottom (below
// 2), the middle (253 to 256) and the top (above 511) of its range.
//
// The text arrives in reads of any size: a record, and a number within it,
// may be split across two reads.  The scanner keeps its state between
// Feed calls, so a number is carried on and ends at its first non-digit
// (that character is then read as the start of what follows).  Blanks and
// signs between ":" and the number are skipped.
//
// Platform-neutral; built natively too.
#pragma once

#include "testers/kapro/monitor/monitor_api.h"

enum
{
    KAPRO_ANALOG_INPUTS = 6,
    KAPRO_ANALOG_START = 50,     // every value at the start of a run
    KAPRO_ANALOG_BOTTOM = 1,     // mark bits
    KAPRO_ANALOG_MIDDLE = 2,
    KAPRO_ANALOG_TOP = 4,
    KAPRO_ANALOG_DONE = 0xFF,
};

// What an evaluation changed for one input.
enum
{
    KAPRO_ANALOG_SAME = 0,
    KAPRO_ANALOG_MARKED = 1,  // a level newly seen: the running icon
    KAPRO_ANALOG_PASSED = 2,  // all three seen: the passed icon
};

class KAPRO_MONITOR_API CAnalogScanner
{
public:
    CAnalogScanner() { Reset(); }

    // Values back to the start value, no marks, state 0.
    void Reset();
    // One character; 1 when it was an "A" that evaluated the inputs (then
    // Change(i) tells what changed and Value(i) is to be shown).
    int Feed(char c);
    int Value(int i) const { return m_aValue[i]; }
    unsigned char Mark(int i) const { return m_aMark[i]; }
    int Change(int i) const { return m_aChange[i]; }
    // All six inputs passed.
    int AllDone() const;

private:
    void Evaluate();
    // The input of a channel digit, -1 for one that is not read.
    static int InputOf(char c);

    int m_aValue[KAPRO_ANALOG_INPUTS];
    unsigned char m_aMark[KAPRO_ANALOG_INPUTS];
    int m_aChange[KAPRO_ANALOG_INPUTS];
    int m_nState;   // 0 wait for "A", 1 channel, 2 ":", 3 before the number, 4 in it
    int m_nInput;   // of the record being read
    long m_nNumber; // the digits read so far
};
