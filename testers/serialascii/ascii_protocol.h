// The service mode and command language of the units on the serial ASCII
// line (VORK modules, QUELD displays): vocabulary, the two-digit checksum,
// the speed codes, the identification's product name, the binary frame of
// the display tests, segment codes, the start thread's answer count, and the
// checks of a configuration file before it goes to the unit.
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests
// and fuzzers of the file check and the frame reader).  The tester classes
// (asciirig.h) put the port server and the operator around these.
#pragma once

#include "window/dynstring/dynstring.h"

// ---- service mode ----
const unsigned char ASCII_ESC = 0x1B;  // sent until the unit answers ":"
const unsigned char ASCII_READY = ':';
const char ASCII_CR = '\r';
const char ASCII_LF = '\n';
#define ASCII_IDENTIFY "?/"     // answer: lead "/" name "*" date CR
#define ASCII_READ_SCRIPT "??"  // answer: "?" records "!" CR
#define ASCII_LEAVE "*"         // leaves service mode; answer ends with CR
#define ASCII_STORE "!"         // ends an upload (alone: clears the script)
#define ASCII_SCRIPT_END "!\r"  // the end of a read script
const char ASCII_STORE_CHAR = '!';
const char ASCII_QUERY_CHAR = '?';
const char ASCII_LEAVE_CHAR = '*';
const char ASCII_CR_TEXT[] = "\r";

// Answers the start thread needs before the unit counts as in service mode.
const int ASCII_START_ANSWERS = 4;

// ---- line ----
const long ASCII_SERVICE_BAUD = 2400;
const int ASCII_SERVICE_BYTE_SIZE = 8;
const int ASCII_SERVICE_PARITY = 0;
enum
{
    ASCII_PARITY_NONE = 0,
    ASCII_PARITY_ODD = 1,
    ASCII_PARITY_EVEN = 2,
};
const int ASCII_CONFIG_CHECKSUM = 0x40;
const int ASCII_CONFIG_PARITY = 0x20;
const int ASCII_CONFIG_EVEN = 0x10;

// The line of a speed code and configuration byte: codes 1 to 8 are 300 Bd
// doubled (code - 1) times, 9 is 57600, any other code counts as 4 (2400).
long AsciiBaudOfCode(int nCode);
int AsciiParityOfConfig(int nConfig);

// ---- command language ----

// The value of a hexadecimal digit ("0"-"9", "A"-"F", "a"-"f"); 0 for any
// other character.
int AsciiHexDigit(char c);
// Low byte of the sum of the byte values of p[0..n-1].
unsigned char AsciiChecksum(const char* p, int n);
// Inserts the checksum of every character but the last (the command's
// final CR) before the first CR, as two upper-case hexadecimal digits;
// sScratch carries them.  0 and nothing changed for flag 0, a NULL command
// or one without buffer; otherwise the result of CDynString::Replace (1
// done, 0 no CR, negative on error).
int AsciiAppendCRC(CDynString* pCommand, int bChecksum, CDynString& sScratch);

// Display segment codes ("\" and two upper-case hex digits) into
// characters: per row of the table the first occurrence of the code, then
// the first of the code with the point.  A NULL text is ignored.
void AsciiReplaceSegments(CDynString* pText);

// ---- identification ----

// The product name in the identification: sWork := the text cut at its
// first "*"; the tail from its last cLetter, else the text behind its first
// "/", else an empty text (a static one, never NULL).
char* AsciiProductName(CDynString& sWork, const char* pIdentification, char cLetter);

// Appends the n bytes of one read to a text answer; zero bytes (line
// noise) are dropped, so that they do not cut off what follows them.
// 1, or 0 when memory ran out.
int AsciiAppendRead(CDynString& sText, const unsigned char* p, int n);

// Removes every c at the start of the text.
void AsciiDropLeading(CDynString& sText, char c);

// ---- start thread ----
enum
{
    ASCII_START_NOTHING = 0,   // neither ":" nor ESC in the read
    ASCII_START_ANSWER = 1,    // ":" came first
    ASCII_START_LOOPBACK = 2,  // ESC came first: the line is looped back
};
// Looks at the bytes up to the first that is ESC or ":".
int AsciiStartAnswer(const unsigned char* p, int n);

// ---- binary exchange ----
const int ASCII_FRAME_SIZE = 32;
const unsigned char ASCII_FRAME_START = 0xFF;

// The frame of the binary exchange: every 0xFF starts it again (bytes
// before the first one are dropped); complete at the expected length.
class CAsciiFrameReader
{
public:
    // 0 when the expected length does not fit the frame (1 to 32).
    int Start(int nExpected);
    // Takes bytes in order; 1 as soon as the frame is complete (the rest of
    // the bytes is not looked at), else 0.
    int Feed(const unsigned char* p, int n);
    const unsigned char* Frame() const { return m_cFrame; }
    unsigned char* Frame() { return m_cFrame; }
    int Length() const { return m_nIndex < 0 ? 0 : m_nIndex; }

private:
    unsigned char m_cFrame[ASCII_FRAME_SIZE] = {};
    int m_nExpected = 0;
    int m_nIndex = -1;  // -1: no 0xFF yet
};

// ---- configuration files ----

// The text of a file as read: sText := the nBytes bytes.  0 when they hold
// a zero byte (the text would be shorter than the file) or memory ran out.
int AsciiTakeFileText(CDynString& sText, const char* pBytes, int nBytes);
// Every CR LF pair becomes CR.
void AsciiFoldLineEnds(CDynString& sText);
// "?" or "*" in the text: characters the unit would take as commands.
int AsciiHasDisallowed(const char* pText);
void AsciiRemoveDisallowed(CDynString& sText);
// Removes every LF (the download writes the script without them).
void AsciiRemoveLineFeeds(CDynString& sText);

// What an upload would send: the text up to its first "!" (the records).
enum
{
    ASCII_BODY_EMPTY = 0,   // no record at all: uploading would clear the unit
    ASCII_BODY_OK = 1,      // every line a record, an allowed lead or blank, the last ended by CR
    ASCII_BODY_FAULTY = 2,  // a line with another lead, or a record cut off
};
// pLeads: the record characters; pFreeLeads: further allowed leads of a
// line that is no record (">" free text).  *pLength: the characters before
// the first "!" (the whole text without one).
int AsciiUploadBody(const char* pText, const char* pLeads, const char* pFreeLeads, int* pLength);

// 1 when a read script holds its end, "!" followed by CR.
int AsciiScriptComplete(const char* pText);
