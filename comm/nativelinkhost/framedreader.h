// The answer reader of the framed protocol: one state machine fed byte by
// byte by the port server's worker.  It keeps the unescaped answer without
// its start and stop bytes: command word, status, length, data, CRC.
//
// Platform-neutral.
#pragma once

#include "comm/nativelinkhost/nativelinkhost_api.h"

// The check of a complete answer (command word, status, L, data, CRC):
// -4 shorter than 5 bytes, -3 CRC wrong, -2 length is not frame[3] + 6, 1 valid.
NATIVELINKHOST_API int FramedCheckAnswer(const unsigned char* frame, int length);
// The command word of an escaped request frame (0x90 first), or -1 when the
// bytes do not begin a request.
NATIVELINKHOST_API int FramedRequestCommand(const unsigned char* frame, int length);

class NATIVELINKHOST_API CFramedReader
{
public:
    enum
    {
        ANSWER_SIZE = 4096
    };
    // Reads of the worker: 199 ms each, the 6th empty read in a row ends.
    static const unsigned long READ_MS = 199;
    enum
    {
        EMPTY_READS = 6
    };
    // The longest answer on the line: start byte, command word, status,
    // length, 255 data bytes and the CRC, each of them escaped, stop byte.
    enum
    {
        LONGEST_FRAME = 1 + 2 * (2 + 1 + 1 + 255 + 2) + 1
    };

    // expectedCommand: the answer's command word must equal it; -1 takes any
    // valid answer (a read-only request).
    explicit CFramedReader(int expectedCommand = -1);
    // Feeds one byte.  Returns the answer's length when this byte completed
    // a valid answer, else 0.
    int Feed(unsigned char byte);
    const unsigned char* Answer() const { return m_Answer; }
    // Valid answers dropped because their command word did not match.
    int Foreign() const { return m_nForeign; }

private:
    enum State
    {
        Idle,
        Frame,
        Acked,
        Escape
    };
    void Store(unsigned char b);
    int m_nExpected;
    State m_State;
    State m_Saved;
    int m_nPos;
    int m_nForeign;
    unsigned char m_Answer[ANSWER_SIZE];
};
