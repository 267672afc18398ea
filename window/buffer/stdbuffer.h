// CStdBuffer: the coloured character-cell screen behind the result log,
// 5000 rows of 256 columns, each cell a character and a colour attribute
// (high nibble background, low nibble text; 0x70 black on white).
//
// A writer feeds it characters one at a time as a terminal would; a reader
// (the log view) takes whole rows, their colours and the changed flag.  The
// lock guards only a cell write with the changed flag against
// IsBufferChanged, which the view's timer calls; scrolling and the row
// readers take no lock, since writers and readers share one thread.
//
// The object is one fixed block of about 2.5 MB and allocates nothing: make
// it static or on the heap, never on the stack.
//
// Platform-neutral: no <windows.h>; the lock is in bufferlock.h.
#pragma once

#include "window/buffer/bufferlock.h"

class PANEWORKS_API CStdBuffer
{
public:
    enum
    {
        kRows = 5000,
        kColumns = 256,
        kRowBytes = kColumns + 2,  // the row, a line feed and a NUL
        kScrollRows = 10,
        kDefaultColor = 0x70,
    };

    CStdBuffer();
    virtual ~CStdBuffer();
    CStdBuffer(const CStdBuffer&) = delete;
    CStdBuffer& operator=(const CStdBuffer&) = delete;

    int InitBuffer();
    int Clear();
    int ClearBuffer() { return Clear(); }

    // One character (hexMode 0) or one byte of a hex dump (hexMode 1) at the
    // cursor; the second argument is not used.  Returns 1.
    int WriteCharCont(char c, int unused, int hexMode);
    int WriteHexCont(unsigned char b);
    // Puts c and color into the cell (cursor row, column); returns GetMaxRow.
    int WriteToBuffer(int column, char c, unsigned char color);
    void EraseLine();

    int SetPosAt(int row, int column);
    void MovePosUp(int n);
    void MovePosDown(int n);
    void MovePosLeft(int n);
    void MovePosRight(int n);
    void MoveBufferUp();

    int GetCurrentRow() const { return m_nRow; }
    int GetCurrentColumn() const { return m_nColumn; }
    int GetMaxRow() const { return m_nMaxRow; }
    int GetRows() const { return kRows; }
    int GetColumns() const { return kColumns; }
    int GetBufferLength() const { return kRows * kRowBytes + 1; }
    char* GetBufferLine(int row);

    void SetCurrentColor(unsigned char color) { m_nColor = color; }
    unsigned char GetCurrentColor() const { return m_nColor; }
    // Sets the current colour from an ANSI-style parameter text such as
    // "[1;31m".
    void SetCurrentColor(const char* sequence);

    // Palette values (0x00BBGGRR, a COLORREF).
    unsigned long GetTextColor(int row, int column);
    unsigned long GetBkgndColor(int row, int column);
    int IsBkgndColorWhite(int row, int column);
    int IsLineColorDifferent(int row);
    unsigned char GetLineColor(int row);

    int IsBufferChanged(int clear);

private:
    void NewLine();
    static bool IsCell(int row, int column);

    int m_nRow;
    int m_nColumn;  // 256: the next character wraps first
    char m_Text[kRows][kRowBytes];
    char m_cTerminator;  // always 0
    char m_BlankRow[kRowBytes];
    int m_nMaxRow;           // one more than the highest row written
    unsigned char m_nColor;  // colour of characters written from now on
    unsigned char m_Color[kRows][kColumns];
    CStdBufferLock m_csLock;  // guards cell writes and m_bChanged
    int m_bChanged;
};
