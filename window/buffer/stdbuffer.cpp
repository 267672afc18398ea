#include "window/buffer/stdbuffer.h"

#include <cstring>

namespace {

unsigned long Rgb(unsigned r, unsigned g, unsigned b) { return static_cast<unsigned long>(r | (g << 8) | (b << 16)); }

// Nibbles 0 to 8; above that text is black and background white.
const unsigned long kPalette[9] = {
    Rgb(0, 0, 0),     Rgb(255, 0, 0),   Rgb(64, 192, 64),   Rgb(255, 255, 0),   Rgb(0, 0, 255),
    Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255), Rgb(192, 192, 192),
};

const char kHexDigits[] = "0123456789ABCDEF";

// The dump's text column: byte i of a row is at column 50 + i.
const int kHexSeparatorColumn = 48;
const int kHexTextBase = 49;
const int kHexLastStart = 47;

}  // namespace

CStdBuffer::CStdBuffer() { InitBuffer(); }

CStdBuffer::~CStdBuffer() {}

bool CStdBuffer::IsCell(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }

int CStdBuffer::InitBuffer()
{
    memset(m_BlankRow, ' ', kColumns);
    m_BlankRow[kColumns] = '\n';
    m_BlankRow[kColumns + 1] = '\0';
    m_nColor = kDefaultColor;
    memset(m_Color, kDefaultColor, sizeof m_Color);
    m_nMaxRow = 0;
    m_nRow = 0;
    m_nColumn = 0;
    m_csLock.Enter();
    m_bChanged = 1;
    m_csLock.Leave();
    return Clear();
}

int CStdBuffer::Clear()
{
    m_csLock.Enter();
    for (int r = 0; r < kRows; ++r) memcpy(m_Text[r], m_BlankRow, kRowBytes);
    m_cTerminator = '\0';
    m_nColor = kDefaultColor;
    memset(m_Color, kDefaultColor, sizeof m_Color);
    m_nRow = 0;
    m_nColumn = 0;
    m_nMaxRow = 0;
    m_bChanged = 1;
    m_csLock.Leave();
    return 1;
}

void CStdBuffer::NewLine()
{
    m_nColumn = 0;
    ++m_nRow;
    if (m_nRow >= kRows)
    {
        m_nRow = kRows - 1;
        MoveBufferUp();
    }
}

void CStdBuffer::MoveBufferUp()
{
    const int keep = kRows - kScrollRows;
    memmove(m_Text[0], m_Text[kScrollRows], static_cast<size_t>(keep) * kRowBytes);
    memmove(m_Color[0], m_Color[kScrollRows], static_cast<size_t>(keep) * kColumns);
    for (int r = keep; r < kRows; ++r) memcpy(m_Text[r], m_BlankRow, kRowBytes);
    memset(m_Color[keep], kDefaultColor, static_cast<size_t>(kScrollRows) * kColumns);
    m_nRow = keep;
}

int CStdBuffer::WriteToBuffer(int column, char c, unsigned char color)
{
    if (!IsCell(m_nRow, column)) return m_nMaxRow;
    if (m_Text[m_nRow][column] != c || m_Color[m_nRow][column] != color)
    {
        m_csLock.Enter();
        m_Text[m_nRow][column] = c;
        m_Color[m_nRow][column] = color;
        m_bChanged = 1;
        m_csLock.Leave();
    }
    if (m_nRow + 1 > m_nMaxRow) m_nMaxRow = m_nRow + 1;
    return m_nMaxRow;
}

int CStdBuffer::WriteCharCont(char c, int /*unused*/, int hexMode)
{
    if (hexMode == 1) return WriteHexCont(static_cast<unsigned char>(c));

    if (m_nColumn >= kColumns) NewLine();

    unsigned char code = static_cast<unsigned char>(c);
    char put = c;
    switch (code)
    {
        case 8:  // back-space: blank the cell before the cursor and stay on it
            if (m_nColumn > 0) --m_nColumn;
            WriteToBuffer(m_nColumn, ' ', m_nColor);
            return 1;
        case 9:  // tab: to the next stop of four; nothing is written
            m_nColumn = (m_nColumn + 4) & ~3;
            if (m_nColumn >= kColumns) NewLine();
            return 1;
        case 10:
        case 13: NewLine(); return 1;
        // The box-drawing characters of the OEM code page become ASCII.
        case 179:
        case 186: put = '|'; break;
        case 187:
        case 188:
        case 191:
        case 192:
        case 200:
        case 201:
        case 217:
        case 218: put = '+'; break;
        case 196:
        case 205: put = '-'; break;
        default:
            if (code >= 1 && code <= 31) put = ' ';
            break;
    }
    WriteToBuffer(m_nColumn, put, m_nColor);
    ++m_nColumn;
    return 1;
}

int CStdBuffer::WriteHexCont(unsigned char b)
{
    if (m_nColumn >= kHexLastStart) NewLine();
    WriteToBuffer(m_nColumn, kHexDigits[b >> 4], m_nColor);
    WriteToBuffer(m_nColumn + 1, kHexDigits[b & 0x0F], m_nColor);
    WriteToBuffer(m_nColumn + 2, ' ', m_nColor);
    m_nColumn += 3;
    WriteToBuffer(kHexSeparatorColumn, '|', kDefaultColor);
    WriteToBuffer(m_nColumn / 3 + kHexTextBase, b < 32 ? ' ' : static_cast<char>(b), m_nColor);
    return 1;
}

void CStdBuffer::EraseLine()
{
    for (int col = m_nColumn; col < kColumns; ++col) WriteToBuffer(col, ' ', kDefaultColor);
}

int CStdBuffer::SetPosAt(int row, int column)
{
    if (!IsCell(row, column)) return 0;
    m_nRow = row;
    m_nColumn = column;
    return 1;
}

void CStdBuffer::MovePosUp(int n)
{
    if (n <= 0) return;
    m_nRow = (n >= m_nRow) ? 0 : m_nRow - n;
}

void CStdBuffer::MovePosDown(int n)
{
    if (n <= 0) return;
    m_nRow = (n >= kRows - 1 - m_nRow) ? kRows - 1 : m_nRow + n;
}

void CStdBuffer::MovePosLeft(int n)
{
    if (n <= 0) return;
    m_nColumn = (n >= m_nColumn) ? 0 : m_nColumn - n;
}

void CStdBuffer::MovePosRight(int n)
{
    if (n <= 0) return;
    m_nColumn = (n > kColumns - 1 - m_nColumn) ? 0 : m_nColumn + n;
}

char* CStdBuffer::GetBufferLine(int row)
{
    if (row < 0 || row >= kRows) return nullptr;
    return m_Text[row];
}

void CStdBuffer::SetCurrentColor(const char* sequence)
{
    if (!sequence) return;
    size_t length = strlen(sequence);
    if (length < 2) return;
    int fg = -1;
    int bg = -1;
    int attribute = 0;
    size_t pos = 0;
    while (length - pos >= 2)
    {
        ++pos;  // the introducer or separator
        int number = 0;
        while (pos < length && sequence[pos] >= '0' && sequence[pos] <= '9')
        {
            if (number < 1000)  // larger numbers mean nothing here
                number = number * 10 + (sequence[pos] - '0');
            ++pos;
        }
        if (number == 0 || number == 1 || number == 4 || number == 5 || number == 7 || number == 8)
            attribute = number;
        else if (number >= 30 && number <= 37)
            fg = number - 30;
        else if (number >= 40 && number <= 47)
            bg = (number - 40) << 4;
    }
    if (fg < 0) fg = m_nColor & 0x0F;
    if (bg < 0) bg = m_nColor & 0xF0;
    if (attribute == 0)
        m_nColor = kDefaultColor;
    else if (attribute == 7)
        m_nColor = static_cast<unsigned char>((fg << 4) | (bg >> 4));
    else
        m_nColor = static_cast<unsigned char>(fg | bg);
}

unsigned long CStdBuffer::GetTextColor(int row, int column)
{
    if (!IsCell(row, column)) return kPalette[0];
    int nibble = m_Color[row][column] & 0x0F;
    return nibble <= 8 ? kPalette[nibble] : kPalette[0];
}

unsigned long CStdBuffer::GetBkgndColor(int row, int column)
{
    if (!IsCell(row, column)) return kPalette[7];
    int nibble = m_Color[row][column] >> 4;
    return nibble <= 8 ? kPalette[nibble] : kPalette[7];
}

int CStdBuffer::IsBkgndColorWhite(int row, int column)
{
    if (!IsCell(row, column)) return 1;
    unsigned char a = m_Color[row][column];
    return ((a >= 112 && a <= 127) || a >= 144) ? 1 : 0;
}

int CStdBuffer::IsLineColorDifferent(int row)
{
    if (row < 0 || row >= kRows) return 0;
    if (row == m_nRow) return 1;
    for (int col = 1; col < kColumns; ++col)
        if (m_Color[row][col] != m_Color[row][0]) return 1;
    return 0;
}

unsigned char CStdBuffer::GetLineColor(int row)
{
    if (row < 0 || row >= kRows) return kDefaultColor;
    for (int col = 0; col < kColumns; ++col)
        if (m_Color[row][col] != kDefaultColor) return m_Color[row][col];
    return kDefaultColor;
}

int CStdBuffer::IsBufferChanged(int clear)
{
    m_csLock.Enter();
    int changed = m_bChanged;
    if (clear) m_bChanged = 0;
    m_csLock.Leave();
    return changed;
}
