// The reader of the S-record images that the KAPRO and VELTO tests download
// (Motorola S-records with 24-bit addresses).
//
// A line is "S", the type digit, the byte count as two hex digits (address,
// data and checksum bytes), then 2 x count hex digits: the address, the
// data, the checksum (the ones' complement of the sum of count, address and
// data bytes).  The line ends with LF or CR LF; the file is read as a text
// file is: a CR before LF is not part of the line, and a Ctrl-Z (0x1A)
// ends the file.
//
// Only S2 (data, 24-bit address) and S8 (end record) are used; S0 (header)
// and S5/S6 (record counts) are checked and skipped; any other type is
// refused, since S1 and S3 would load at wrong addresses.  An image has
// exactly one S8, and it is its last line.
//
// The whole file is checked before a byte goes to the unit (Check), so that
// a broken image sends nothing; the download then walks it again (Next).
//
// Platform-neutral (stdio only); built natively too.
#pragma once

#include <cstdio>

#include "testers/kapro/monitor/monitor_api.h"

// Results of the check, as the download reports them.
enum
{
    SRECORD_OK = 1,
    SRECORD_NOT_OPENED = -1,
    SRECORD_NO_END = -10,
    SRECORD_BAD_LINE = -11,
};

enum
{
    SRECORD_DATA_MAX = 255 - 4,      // data bytes of the longest S2
    SRECORD_LINE_MAX = 4 + 2 * 255,  // the longest line without its end
    SRECORD_ADDRESS_LIMIT = 0x1000000,
};

// Why a line was refused (SRecordReasonText gives a Czech text).
enum
{
    SRECORD_REASON_NONE = 0,
    SRECORD_REASON_NOT_S,      // empty, or no "S" first
    SRECORD_REASON_TYPE,       // a type that is not loaded (S1, S3, S4, S7, S9)
    SRECORD_REASON_HEX,        // a character that is no hex digit
    SRECORD_REASON_LENGTH,     // length is not 4 + 2 x count, or count too small
    SRECORD_REASON_CHECKSUM,   // checksum wrong
    SRECORD_REASON_ADDRESS,    // data beyond the 24-bit address space
    SRECORD_REASON_AFTER_END,  // a line after the S8
    SRECORD_REASON_TOO_LONG,   // longer than any S-record line
    SRECORD_REASON_NO_END,     // no S8 at all
};

// One record of the image.
struct _SRECORD
{
    char cType;              // '0', '2', '5', '6' or '8'
    unsigned long nAddress;  // S2, S8: the 24-bit address
    int nCount;              // S2: the data bytes (count - 4)
    unsigned char aData[SRECORD_DATA_MAX + 1];
    int nLineLength;  // characters of the line, its end included
};

// Checks one line (nLength characters, its end removed) and fills rec.
// SRECORD_REASON_NONE when it is a valid line of an accepted type.
KAPRO_MONITOR_API int SRecordParseLine(const char* pLine, int nLength, _SRECORD* pRecord);

// A short Czech text for a reason (fixed, as the download's texts are).
KAPRO_MONITOR_API const char* SRecordReasonText(int nReason);

class KAPRO_MONITOR_API CSRecordFile
{
public:
    CSRecordFile();
    ~CSRecordFile();
    CSRecordFile(const CSRecordFile&) = delete;
    CSRecordFile& operator=(const CSRecordFile&) = delete;

    // Opens with read and write access ("r+"), as the download always did:
    // a read-only image is refused.  1, or SRECORD_NOT_OPENED.
    int Open(const char* pPath);
    void Close();
    int IsOpen() const { return m_pFile != nullptr; }
    long Length() const { return m_nLength; }

    // Reads the whole file: SRECORD_OK, SRECORD_BAD_LINE or SRECORD_NO_END;
    // then the file is at its start again.  After a failure, BadLine() is
    // the number of the line (from 1; for a missing S8 the line after the
    // last) and BadReason() its reason.
    int Check();
    int BadLine() const { return m_nBadLine; }
    int BadReason() const { return m_nBadReason; }

    // The next line after a successful Check: 1 with rec filled, 0 at the
    // end (or when a line no longer reads as it did).
    int Next(_SRECORD* pRecord);
    // The line that Next read last as text reads it: its LF included, a CR
    // before it left out (the end record goes to the unit so).
    const char* RawLine() const { return m_szLine; }

private:
    // Reads one line with its LF into m_szLine: its length without the LF
    // in *pLength, with it in *pRaw.  1 read, 0 end of file, -1 longer than
    // any record line (the rest of it is skipped).
    int ReadLine(int* pLength, int* pRaw);
    void Rewind();

    std::FILE* m_pFile;
    long m_nLength;
    int m_nBadLine;
    int m_nBadReason;
    int m_bEnded;  // a Ctrl-Z was read
    char m_szLine[SRECORD_LINE_MAX + 3];
};
