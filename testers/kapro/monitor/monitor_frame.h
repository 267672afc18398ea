// The KAPRO and VELTO monitor's command frame and its reply scanner.
//
// One ASCII command (or a binary page record) at a time travels in a request
// frame; the unit answers with a framed text.  Request, PC to unit:
//
//     68 L L 68 7F 7F 47 F5 <n command bytes> CS 16      L = n + 4
//
// CS is the 8-bit sum of the bytes from the first 7F up to the last command
// byte.  Reply, unit to PC:
//
//     68 L L 68 7F xx 07 F5 <L - 4 text bytes, at least one> CS 16
//
// The byte xx may be anything, 00 included; the reply's CS is not checked;
// bytes other than 16 after it are skipped until 16 comes.
//
// The scanner is one state machine over the bytes of as many reads as a
// reply needs, started afresh by every call of ScanReply; a reply that comes
// after a call gave up is read as noise (or as the first frame) by the next
// call.
//
// Platform-neutral (no <windows.h>): the tester's port server and the clock
// come in through CMonitorLink.  Built natively too (tests/kapro_native).
#pragma once

#include "testers/kapro/monitor/monitor_api.h"

// Frame vocabulary.
enum
{
    KAPRO_FRAME_START = 0x68,
    KAPRO_FRAME_ADDRESS = 0x7F,
    KAPRO_REQUEST_CONTROL = 0x47,
    KAPRO_REPLY_CONTROL = 0x07,
    KAPRO_FRAME_MARK = 0xF5,
    KAPRO_FRAME_STOP = 0x16,
};

// Sizes: the tester's frame buffer, hence the longest command, and the
// worker's receive and reply-text buffers.
enum
{
    KAPRO_FRAME_OVERHEAD = 10,
    KAPRO_FRAME_BUFFER = 256,
    KAPRO_COMMAND_MAX = KAPRO_FRAME_BUFFER - KAPRO_FRAME_OVERHEAD,
    KAPRO_RECEIVE_SIZE = 512,
    KAPRO_REPLY_SIZE = 512,
};

// Results of ScanReply besides the text length (n > 0) and 0 (a reply that
// lacks the expected text).
enum
{
    KAPRO_SCAN_NO_COMMAND = -1,
    KAPRO_SCAN_TIMEOUT = -10,
    KAPRO_SCAN_BAD_LENGTH = -1000,
};

// The time a reply is waited for unless the caller names another.
const unsigned long KAPRO_REPLY_LIMIT_MS = 1000;
// The port server's read time.  A read that the server refused (it answers
// at once) is padded to it, so that a loop of reads up to a time limit waits
// as it does on a silent line instead of spinning; the server itself gives a
// closed or vanished port's reads their time.  (An empty read right after
// data may come back at once on a live port: it is not padded.)
const unsigned long KAPRO_READ_MS = 399;

// Writes the request frame of n command bytes into pFrame (nSize bytes).
// Returns the frame's length n + 10, or 0 when n is negative, the command is
// missing or the frame does not fit.
KAPRO_MONITOR_API int KaproBuildRequest(unsigned char* pFrame, int nSize, const unsigned char* pCommand, int n);

// The way to the unit: the tester's Query (the port server's result: answer
// bytes copied, 0 none, -1 refused, -2 more than nMax came) and a
// millisecond tick count that may wrap.
class KAPRO_MONITOR_API CMonitorLink
{
public:
    virtual int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) = 0;
    virtual unsigned long TickCount() = 0;
    // Waits nMs milliseconds.
    virtual void Pause(unsigned long nMs) = 0;
    // Query with a read, padded to the read time when it was refused.
    int PacedQuery(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax);

protected:
    ~CMonitorLink() = default;
};

// The reply state machine.  Feed takes the bytes of one read; it returns 1
// once a whole reply frame has been taken apart (its text NUL-terminated in
// the text buffer, its length in *pLength; bytes after it are dropped), else
// 0, keeping its state for the next read.
class KAPRO_MONITOR_API CReplyScanner
{
public:
    CReplyScanner() { Reset(); }
    void Reset();
    int Feed(const unsigned char* p, int n, char* pText, int nTextSize, int* pLength);

private:
    int m_nState;
    int m_nLength;  // L of the frame being read
    int m_nIndex;   // text bytes stored so far
};

// ScanReply with the receive and reply-text buffers of one worker: every
// KAPRO and VELTO worker embeds one.
class KAPRO_MONITOR_API CMonitorScanner
{
public:
    CMonitorScanner();

    // Text forms: the command is a NUL-terminated text.
    int ScanReply(CMonitorLink& link, const char* pCommand, const char* pExpected,
                  unsigned long nLimitMs = KAPRO_REPLY_LIMIT_MS);
    // Binary forms: nLength command bytes; -1000 for a length of 0 or less.
    int ScanReply(CMonitorLink& link, const unsigned char* pCommand, int nLength, const char* pExpected,
                  unsigned long nLimitMs = KAPRO_REPLY_LIMIT_MS);

    // The text of the last complete reply (NUL-terminated; empty before one).
    const char* Reply() const { return m_szReply; }
    unsigned char* ReceiveBuffer() { return m_aReceive; }

private:
    int Scan(CMonitorLink& link, unsigned long nStart, const unsigned char* pCommand, int nLength,
             const char* pExpected, unsigned long nLimitMs);

    unsigned char m_aReceive[KAPRO_RECEIVE_SIZE];
    char m_szReply[KAPRO_REPLY_SIZE];
};
