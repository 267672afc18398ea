// The text of a saved result log: which rows the colour filter keeps, how a
// row becomes a line, and the closing line.  The caller hands the rows over
// through a small interface, so the rules are kept apart from the screen
// buffer and from the file.
//
// Platform-neutral: no <windows.h>, also built natively.
#pragma once

#include "window/dynstring/dynstring.h"

// Filter bits of the colour classes.
enum
{
    LOG_FILTER_BLACK = 1,    // 0x70 information
    LOG_FILTER_GREEN = 2,    // 0x72 results
    LOG_FILTER_BLUE = 4,     // 0x74 configuration
    LOG_FILTER_RED = 8,      // 0x71 errors
    LOG_FILTER_OTHERS = 16,  // any other colour
    LOG_FILTER_ALL = 31,
};

enum
{
    LOG_ROWS = 5000,
    LOG_COLUMNS = 256
};

// The filter bit of a row whose colour (first colour that is not 0x70) is c.
unsigned int LogRowClass(unsigned char c);

// The rows of the log, as the screen buffer keeps them.
class CLogRows
{
public:
    virtual ~CLogRows() {}
    // One more than the last row written (0 for an empty log).
    virtual int GetMaxRow() = 0;
    // The row's 256 characters (followed by its end mark), or NULL.
    virtual const char* GetRow(int nRow) = 0;
    virtual unsigned char GetRowColor(int nRow) = 0;
};

// The last row a reader may take, given the buffer's row count: rows 0 to
// nMaxRow, never past the last row the buffer has.
int LogLastRow(int nMaxRow);

// Appends the row's text without its trailing blanks and end mark, then
// "\r\n".  1, or 0 when memory ran out.
int AppendLogLine(CDynString& sOut, const char* pRow);

// The whole file: the kept rows, "\r\n\r\n" and the closing line
// "Vytvořeno aplikací Quillan [dd-mm-yyyy  hh:mm:ss]\r\n".  1 / 0.
int BuildLogText(CLogRows& rows, unsigned int nFilter, int nDay, int nMonth, int nYear, int nHour, int nMinute,
                 int nSecond, CDynString& sOut);

// Number of printed pages for the log: at least one.
int LogPageCount(int nMaxRow, int nLinesPerPage);
