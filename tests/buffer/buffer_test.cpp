// The screen buffer of the result log: wrapping, scrolling, tabs and
// back-space, the hex dump, colour strings, the changed flag and the colour
// queries.  Built for Windows (under Wine) and natively (ASan, UBSan).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "window/buffer/stdbuffer.h"

namespace {

// 2.5 MB: always on the heap.
std::unique_ptr<CStdBuffer> NewBuffer() { return std::unique_ptr<CStdBuffer>(new CStdBuffer); }

void Write(CStdBuffer& b, const std::string& s, int hex = 0)
{
    for (char c : s) b.WriteCharCont(c, 0, hex);
}

std::string Row(CStdBuffer& b, int row) { return std::string(b.GetBufferLine(row), CStdBuffer::kColumns); }

// The row without its trailing blanks.
std::string Text(CStdBuffer& b, int row)
{
    std::string r = Row(b, row);
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}

unsigned long Rgb(unsigned r, unsigned g, unsigned bl) { return r | (g << 8) | (bl << 16); }

TEST(StdBuffer, ClearedBuffer)
{
    auto b = NewBuffer();
    Write(*b, "something\n");
    b->Clear();
    for (int r = 0; r < b->GetRows(); r += 499)
    {
        ASSERT_EQ(std::string(b->GetBufferLine(r)), std::string(256, ' ') + "\n") << r;
    }
    EXPECT_EQ(b->GetMaxRow(), 0);
    EXPECT_EQ(b->GetCurrentRow(), 0);
    EXPECT_EQ(b->GetCurrentColumn(), 0);
    EXPECT_EQ(b->GetCurrentColor(), 0x70);
    EXPECT_EQ(b->IsBufferChanged(1), 1);
    EXPECT_EQ(b->IsBufferChanged(1), 0);
    EXPECT_EQ(b->GetBufferLength(), 1290001);
    EXPECT_EQ(b->GetBufferLine(-1), nullptr);
    EXPECT_EQ(b->GetBufferLine(5000), nullptr);
}

TEST(StdBuffer, WrapAt256Columns)
{
    auto b = NewBuffer();
    Write(*b, std::string(300, 'x'));
    EXPECT_EQ(Row(*b, 0), std::string(256, 'x'));
    EXPECT_EQ(Text(*b, 1), std::string(44, 'x'));
    EXPECT_EQ(b->GetCurrentRow(), 1);
    EXPECT_EQ(b->GetCurrentColumn(), 44);
    EXPECT_EQ(b->GetMaxRow(), 2);
    // The line feed and the NUL after every row stay.
    EXPECT_EQ(b->GetBufferLine(0)[256], '\n');
    EXPECT_EQ(b->GetBufferLine(0)[257], '\0');

    // Exactly 256 characters and a line feed leave an empty row behind.
    b->Clear();
    Write(*b, std::string(256, 'y') + "\nz");
    EXPECT_EQ(Text(*b, 1), "");
    EXPECT_EQ(Text(*b, 2), "z");
}

TEST(StdBuffer, ScrollAtTheLastRow)
{
    auto b = NewBuffer();
    ASSERT_EQ(b->SetPosAt(10, 0), 1);
    b->SetCurrentColor(0x71);
    Write(*b, "row ten");
    ASSERT_EQ(b->SetPosAt(4999, 255), 1);
    b->SetCurrentColor(0x72);
    Write(*b, "ab");
    EXPECT_EQ(b->GetCurrentRow(), 4990);
    EXPECT_EQ(b->GetCurrentColumn(), 1);
    EXPECT_EQ(Text(*b, 4990), "b");
    EXPECT_EQ(Row(*b, 4989)[255], 'a');
    EXPECT_EQ(Text(*b, 0), "row ten");
    EXPECT_EQ(b->GetLineColor(0), 0x71);
    for (int r = 4991; r < 5000; ++r)
    {
        EXPECT_EQ(Text(*b, r), "");
        EXPECT_EQ(b->GetLineColor(r), 0x70);
    }
    // A line feed on the last row scrolls as well.
    b->SetPosAt(4999, 3);
    Write(*b, "\n");
    EXPECT_EQ(b->GetCurrentRow(), 4990);
    EXPECT_EQ(b->GetCurrentColumn(), 0);
}

TEST(StdBuffer, TabAndBackSpace)
{
    struct Case
    {
        const char* input;
        const char* row0;
        int column;
    } cases[] = {
        {"a\tb", "a   b", 5}, {"abcd\te", "abcd    e", 9}, {"ab\b", "a", 1}, {"ab\b\bc", "c", 1}, {"\bx", "x", 1},
        {"a\rb", "a", 1},
    };
    for (const auto& c : cases)
    {
        auto b = NewBuffer();
        Write(*b, c.input);
        EXPECT_EQ(Text(*b, 0), c.row0) << c.input;
        if (b->GetCurrentRow() == 0)
        {
            EXPECT_EQ(b->GetCurrentColumn(), c.column) << c.input;
        }
    }
    // A tab that reaches column 256 starts a new row.
    auto b = NewBuffer();
    b->SetPosAt(0, 253);
    Write(*b, "\tq");
    EXPECT_EQ(b->GetCurrentRow(), 1);
    EXPECT_EQ(Text(*b, 1), "q");
}

TEST(StdBuffer, CharacterCodes)
{
    struct Case
    {
        unsigned char code;
        char shown;
    } cases[] = {
        {179, '|'},
        {186, '|'},
        {187, '+'},
        {188, '+'},
        {191, '+'},
        {192, '+'},
        {200, '+'},
        {201, '+'},
        {217, '+'},
        {218, '+'},
        {196, '-'},
        {205, '-'},
        {1, ' '},
        {7, ' '},
        {27, ' '},
        {31, ' '},
        {32, ' '},
        {'A', 'A'},
        {127, 127},
        {0xE8, static_cast<char>(0xE8)},
        {180, static_cast<char>(180)},
        {255, static_cast<char>(255)},
    };
    for (const auto& c : cases)
    {
        auto b = NewBuffer();
        b->WriteCharCont(static_cast<char>(c.code), 0, 0);
        EXPECT_EQ(b->GetBufferLine(0)[0], c.shown) << int(c.code);
        EXPECT_EQ(b->GetCurrentColumn(), 1) << int(c.code);
    }
}

TEST(StdBuffer, HexDump)
{
    auto b = NewBuffer();
    b->SetCurrentColor(0x71);
    b->WriteCharCont(0x41, 0, 1);
    EXPECT_EQ(Row(*b, 0).substr(0, 3), "41 ");
    EXPECT_EQ(Row(*b, 0)[48], '|');
    EXPECT_EQ(Row(*b, 0)[50], 'A');
    EXPECT_EQ(b->GetCurrentColumn(), 3);
    // Digits in the current colour, the bar in the default one.
    EXPECT_EQ(b->GetTextColor(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(b->GetTextColor(0, 48), Rgb(0, 0, 0));
    EXPECT_EQ(b->GetTextColor(0, 50), Rgb(255, 0, 0));

    for (int i = 1; i < 16; ++i) b->WriteHexCont(static_cast<unsigned char>(i == 4 ? 0x0A : 0xB3));
    EXPECT_EQ(Row(*b, 0).substr(12, 6), "0A B3 ");
    EXPECT_EQ(Row(*b, 0)[54], ' ');                               // a control byte shows as a blank
    EXPECT_EQ(static_cast<unsigned char>(Row(*b, 0)[65]), 0xB3);  // raw in the dump
    EXPECT_EQ(b->GetCurrentRow(), 0);
    b->WriteHexCont(0xFF);  // the 17th byte
    EXPECT_EQ(b->GetCurrentRow(), 1);
    EXPECT_EQ(Row(*b, 1).substr(0, 3), "FF ");
    EXPECT_EQ(static_cast<unsigned char>(Row(*b, 1)[50]), 0xFF);
}

TEST(StdBuffer, UnchangedRewriteLeavesFlagAlone)
{
    auto b = NewBuffer();
    const std::string line = "Test \xE8\xB3 OK";  // codes from 128 up too
    Write(*b, line);
    EXPECT_EQ(b->IsBufferChanged(1), 1);
    b->SetPosAt(0, 0);
    Write(*b, line);
    EXPECT_EQ(b->IsBufferChanged(0), 0);
    // The same text in another colour is a change.
    b->SetPosAt(0, 0);
    b->SetCurrentColor(0x71);
    Write(*b, line);
    EXPECT_EQ(b->IsBufferChanged(1), 1);
    EXPECT_EQ(b->IsBufferChanged(1), 0);
}

TEST(StdBuffer, ColorStrings)
{
    struct Case
    {
        const char* sequence;
        unsigned char before;
        unsigned char after;
    } cases[] = {
        {"[1;31m", 0x70, 0x71},
        {"[31m", 0x74, 0x70},
        {"[7m", 0x71, 0x17},
        {"[0m", 0x12, 0x70},
        {"[1;33;44m", 0x70, 0x43},
        {"[1;47m", 0x02, 0x72},
        {"[1;38m", 0x21, 0x21},  // numbers outside the ranges are ignored
        {"[1;99999999999999999999m", 0x21, 0x21},
        {"[1;;32m", 0x21, 0x70},  // an empty number counts as 0, which resets
        {"m", 0x21, 0x21},
        {"", 0x21, 0x21},
        {nullptr, 0x21, 0x21},
    };
    for (const auto& c : cases)
    {
        auto b = NewBuffer();
        b->SetCurrentColor(c.before);
        b->SetCurrentColor(c.sequence);
        EXPECT_EQ(b->GetCurrentColor(), c.after) << (c.sequence ? c.sequence : "(null)");
    }
}

TEST(StdBuffer, ColourQueries)
{
    auto b = NewBuffer();
    b->SetCurrentColor(0x02);  // green on black
    Write(*b, "g");
    b->SetCurrentColor(0x9A);  // nibbles past the palette
    Write(*b, "h");
    b->SetCurrentColor(0x80);  // black on silver
    Write(*b, "s");
    EXPECT_EQ(b->GetTextColor(0, 0), Rgb(64, 192, 64));
    EXPECT_EQ(b->GetBkgndColor(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(b->GetTextColor(0, 1), Rgb(0, 0, 0));
    EXPECT_EQ(b->GetBkgndColor(0, 1), Rgb(255, 255, 255));
    EXPECT_EQ(b->GetBkgndColor(0, 2), Rgb(192, 192, 192));
    EXPECT_EQ(b->GetTextColor(-1, 0), Rgb(0, 0, 0));
    EXPECT_EQ(b->GetBkgndColor(0, 256), Rgb(255, 255, 255));
    EXPECT_EQ(b->IsBkgndColorWhite(0, 0), 0);
    EXPECT_EQ(b->IsBkgndColorWhite(0, 1), 1);
    EXPECT_EQ(b->IsBkgndColorWhite(0, 2), 0);
    EXPECT_EQ(b->IsBkgndColorWhite(0, 3), 1);
    EXPECT_EQ(b->IsBkgndColorWhite(5000, 0), 1);
    EXPECT_EQ(b->GetLineColor(0), 0x02);
    EXPECT_EQ(b->GetLineColor(1), 0x70);
    EXPECT_EQ(b->GetLineColor(9999), 0x70);

    b->SetCurrentColor(0x71);
    Write(*b, "\nall red\n");
    EXPECT_EQ(b->GetLineColor(1), 0x71);
    EXPECT_EQ(b->IsLineColorDifferent(0), 1);
    EXPECT_EQ(b->IsLineColorDifferent(1), 1);  // 0x71 then blanks of 0x70
    EXPECT_EQ(b->IsLineColorDifferent(3), 0);
    EXPECT_EQ(b->IsLineColorDifferent(b->GetCurrentRow()), 1);
    EXPECT_EQ(b->IsLineColorDifferent(5000), 0);
}

TEST(StdBuffer, CursorMoves)
{
    auto b = NewBuffer();
    EXPECT_EQ(b->SetPosAt(5000, 0), 0);
    EXPECT_EQ(b->SetPosAt(0, 256), 0);
    EXPECT_EQ(b->SetPosAt(-1, 0), 0);
    ASSERT_EQ(b->SetPosAt(4999, 255), 1);
    b->MovePosDown(5);
    EXPECT_EQ(b->GetCurrentRow(), 4999);
    b->MovePosRight(1);
    EXPECT_EQ(b->GetCurrentColumn(), 0);  // past 255 back to 0 on the same row
    EXPECT_EQ(b->GetCurrentRow(), 4999);
    b->MovePosUp(10000);
    EXPECT_EQ(b->GetCurrentRow(), 0);
    b->MovePosRight(7);
    b->MovePosLeft(3);
    EXPECT_EQ(b->GetCurrentColumn(), 4);
    b->MovePosLeft(100);
    EXPECT_EQ(b->GetCurrentColumn(), 0);
    b->MovePosUp(-3);
    b->MovePosDown(0);
    EXPECT_EQ(b->GetCurrentRow(), 0);
    EXPECT_EQ(b->GetMaxRow(), 0);  // moving writes nothing
}

TEST(StdBuffer, EraseLine)
{
    auto b = NewBuffer();
    b->SetCurrentColor(0x71);
    Write(*b, "abcdef");
    b->SetPosAt(0, 2);
    b->EraseLine();
    EXPECT_EQ(Text(*b, 0), "ab");
    EXPECT_EQ(b->GetCurrentColumn(), 2);
    EXPECT_EQ(b->GetTextColor(0, 3), Rgb(0, 0, 0));
    EXPECT_EQ(b->GetTextColor(0, 1), Rgb(255, 0, 0));
}

TEST(StdBuffer, WriteToBufferOutsideTheRowIsIgnored)
{
    auto b = NewBuffer();
    EXPECT_EQ(b->WriteToBuffer(256, 'x', 0x71), 0);
    EXPECT_EQ(b->WriteToBuffer(-1, 'x', 0x71), 0);
    EXPECT_EQ(b->GetBufferLine(0)[256], '\n');
    EXPECT_EQ(b->WriteToBuffer(3, 'x', 0x71), 1);
}

}  // namespace
