// libFuzzer target of the screen buffer's terminal-style writes and colour
// strings.  The input is a script: a command byte and its operands.  After
// it, every row must still end with a line feed and a NUL, and the cursor
// must be inside the screen.  A scroll moves 2.5 MB, so scripts are short.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "window/buffer/stdbuffer.h"

namespace {

CStdBuffer* Buffer()
{
    static CStdBuffer* buffer = new CStdBuffer;  // 2.5 MB, once
    return buffer;
}

void Check(CStdBuffer& b)
{
    for (int r = 0; r < b.GetRows(); ++r)
    {
        const char* row = b.GetBufferLine(r);
        if (row[256] != '\n' || row[257] != '\0') __builtin_trap();
    }
    int row = b.GetCurrentRow();
    int column = b.GetCurrentColumn();
    if (row < 0 || row >= b.GetRows() || column < 0 || column > b.GetColumns()) __builtin_trap();
    if (b.GetMaxRow() < 0 || b.GetMaxRow() > b.GetRows()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024) return 0;
    CStdBuffer& b = *Buffer();
    b.Clear();
    size_t i = 0;
    auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
    while (i < size)
    {
        uint8_t op = next();
        switch (op % 8)
        {
            case 0:
            {  // a run of text
                size_t n = next();
                for (size_t k = 0; k < n && i < size; ++k) b.WriteCharCont(static_cast<char>(next()), 0, 0);
                break;
            }
            case 1:
            {  // a run of hex bytes
                size_t n = next();
                for (size_t k = 0; k < n && i < size; ++k) b.WriteCharCont(static_cast<char>(next()), 0, 1);
                break;
            }
            case 2:
            {  // a colour string up to a NUL
                std::string s;
                while (i < size && data[i] != 0 && s.size() < 64) s.push_back(static_cast<char>(next()));
                next();
                b.SetCurrentColor(s.c_str());
                break;
            }
            case 3:
            {  // a cursor position, in and out of range
                int row = (next() << 8 | next()) - 100;
                int column = next() - 10;
                b.SetPosAt(row, column);
                break;
            }
            case 4:
            {  // relative moves
                int n = static_cast<int8_t>(next()) * 50;
                switch (next() % 4)
                {
                    case 0: b.MovePosUp(n); break;
                    case 1: b.MovePosDown(n); break;
                    case 2: b.MovePosLeft(n); break;
                    default: b.MovePosRight(n); break;
                }
                break;
            }
            case 5: b.SetCurrentColor(static_cast<unsigned char>(next())); break;
            case 6:
            {  // a burst of line feeds, to scroll
                int n = next();
                for (int k = 0; k < n; ++k) b.WriteCharCont('\n', 0, 0);
                break;
            }
            default:
            {  // queries and direct cell writes
                int row = next() * 20;
                int column = next();
                b.GetTextColor(row, column);
                b.GetBkgndColor(row, column);
                b.IsBkgndColorWhite(row, column);
                b.IsLineColorDifferent(row);
                b.GetLineColor(row);
                b.WriteToBuffer(column - 5, static_cast<char>(next()), static_cast<unsigned char>(next()));
                b.EraseLine();
                b.IsBufferChanged(next() & 1);
                break;
            }
        }
    }
    Check(b);
    return 0;
}
