// The answer reader of the Kestrion bus: one state machine fed byte by byte
// by the port server's worker.  The answer is one frame from its first byte
// (or the part of a variable frame that was cut off).
//
// Platform-neutral.
#pragma once

#include "comm/kestrionlinkhost/kestrionlinkhost_api.h"

class KESTRIONLINKHOST_API CKestrionReader
{
public:
    enum
    {
        ANSWER_SIZE = 4096
    };
    // Reads of the worker: 199 ms each, readAnyway whenever the empty reads
    // so far are a multiple of 3; 16 empty reads in a row end the reader.
    static const unsigned long READ_MS = 199;
    enum
    {
        EMPTY_READS = 16,
        ANYWAY_EVERY = 3
    };
    // The longest frame the reader takes: a variable frame of LE 255.
    enum
    {
        LONGEST_FRAME = 255 + 6
    };

    CKestrionReader();
    // Feeds one byte; 1 when a frame is complete (Length() is its length).
    int Feed(unsigned char byte);
    // The reader ended without a complete frame: the collected part of the
    // last variable frame that reached its body, or 0.
    int Finish();
    // Forgets the frame just completed (it was not the one wanted); the
    // reader goes on with the next byte.
    void Drop();
    int Length() const { return m_nLength; }
    // The answer was the short acknowledgement: the queues are to be purged.
    int WasAcknowledgement() const { return m_bAck; }
    const unsigned char* Answer() const { return m_Answer; }

private:
    enum State
    {
        Idle,
        Short1,
        Short2,
        Short3,
        Short4,
        ShortEnd,
        LongLe,
        LongLe2,
        LongStart2,
        LongDa,
        LongSa,
        LongBody,
        LongEnd
    };
    int Step(unsigned char b);
    State m_State;
    int m_nPos;
    int m_nRest;
    int m_nPartial;
    int m_nLength;
    int m_bAck;
    unsigned char m_Answer[ANSWER_SIZE];
};
