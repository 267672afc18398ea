// CDynWString under Wine with the Czech ANSI code page (the bench runs Wine
// with LC_ALL=cs_CZ.UTF-8): conversions from and to CP1250, comparisons,
// and the growth rules it shares with CDynString.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "window/widestring/dynwstring.h"

namespace {

// "Žluťoučký kůň" in CP1250 and in UTF-16.
const char kHorseAnsi[] = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2";
const wchar_t kHorseWide[] = L"\u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148";

TEST(DynWString, BenchUsesCodePage1250)
{
    ASSERT_EQ(GetACP(), 1250u) << "run Wine with LC_ALL=cs_CZ.UTF-8";
    // The sources' Czech texts are CP1250 bytes in the binary.
    EXPECT_STREQ("Žluťoučký kůň", kHorseAnsi);
}

TEST(DynWString, FromAnsi)
{
    CDynWString s;
    ASSERT_EQ(s.SetString("abc"), 1);
    EXPECT_EQ(s.GetBufferSize(), 12);  // 2 * (4 + 2)
    EXPECT_STREQ(s.GetString(), L"abc");
    ASSERT_EQ(s.SetString(kHorseAnsi), 1);
    EXPECT_STREQ(s.GetString(), kHorseWide);
    EXPECT_EQ(s.SetString(static_cast<const char*>(nullptr)), 0);
    ASSERT_EQ(s.SetString(""), 1);
    EXPECT_EQ(s.GetLength(), 0);
}

TEST(DynWString, ToAnsi)
{
    CDynWString s(kHorseWide);
    const char* a = s.GetAnsiString();
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a, kHorseAnsi);
    EXPECT_EQ(s.GetAnsiBufferSize(), 2 * (14 + 2));
    // A character the code page lacks becomes the default character.
    CDynWString t(L"a\u4E2Db");
    EXPECT_STREQ(t.GetAnsiString(), "a?b");
    CDynWString empty;
    EXPECT_EQ(empty.GetAnsiString(), nullptr);
    empty.InitBuffer(4);
    EXPECT_EQ(empty.GetAnsiString(), nullptr);
}

TEST(DynWString, AppendAnsi)
{
    CDynWString s(std::wstring(100, L'x').c_str());
    ASSERT_EQ(s.Append("\xE8"), 1);  // č
    EXPECT_EQ(s.GetLength(), 101);
    EXPECT_EQ(std::wstring(s.GetString()), std::wstring(100, L'x') + L"\u010D");
    EXPECT_EQ(s.GetBufferSize(), 200);  // 2 + 100 = 102 < 200: no growth

    CDynWString t;
    ASSERT_EQ(t.SetString("ab"), 1);  // capacity 10
    ASSERT_EQ(t.Append("cdefg"), 1);  // 6 + 2 < 10: in place
    EXPECT_EQ(t.GetBufferSize(), 10);
    ASSERT_EQ(t.Append("h"), 1);  // 2 + 7 < 10: still in place, full now
    EXPECT_EQ(t.GetBufferSize(), 10);
    ASSERT_EQ(t.Append("i"), 1);  // 2 + 8 >= 10: grows to 2 * 10
    EXPECT_EQ(t.GetBufferSize(), 20);
    EXPECT_STREQ(t.GetString(), L"abcdefghi");
    EXPECT_EQ(t.Append(static_cast<const char*>(nullptr)), 0);

    CDynWString u;  // without a buffer it is SetString
    ASSERT_EQ(u.Append(kHorseAnsi), 1);
    EXPECT_STREQ(u.GetString(), kHorseWide);
}

TEST(DynWString, CompareWide)
{
    CDynWString s(L"abc");
    EXPECT_EQ(s.Compare(L"ABC", 0, 0), 0);
    EXPECT_NE(s.Compare(L"ABC", 0, 1), 0);
    EXPECT_EQ(s.Compare(L"abc", 0, 1), 0);
    EXPECT_EQ(s.Compare(L"bc", 1, 1), 0);
    EXPECT_LT(s.Compare(L"abd", 0, 1), 0);
    EXPECT_GT(s.Compare(L"ab", 0, 1), 0);
    EXPECT_EQ(s.Compare(L"", 3, 1), -1);  // pos equal to the length
    EXPECT_EQ(s.Compare(L"abc", -1, 1), -1);
    EXPECT_EQ(s.Compare(static_cast<const wchar_t*>(nullptr), 0, 1), -1);
    CDynWString czech(L"\u010De\u0161tina");
    EXPECT_EQ(czech.Compare(L"\u010CE\u0160TINA", 0, 0), 0);
    CDynWString none;
    EXPECT_EQ(none.Compare(static_cast<const wchar_t*>(nullptr), 0, 1), 0);
    EXPECT_EQ(none.Compare(L"a", 0, 1), -1);
    CDynWString empty(L"");
    EXPECT_EQ(empty.Compare(L"", 0, 1), 0);
}

TEST(DynWString, CompareAnsi)
{
    CDynWString s(L"abc");
    EXPECT_EQ(s.Compare("ABC", 0, 0), 0);
    EXPECT_NE(s.Compare("ABC", 0, 1), 0);
    EXPECT_EQ(s.Compare("c", 2, 1), 0);
    EXPECT_EQ(s.Compare("", 3, 1), -1);
    EXPECT_EQ(s.Compare("abc", -1, 1), -1);
    EXPECT_EQ(s.Compare(static_cast<const char*>(nullptr), 0, 1), -1);
    CDynWString czech(L"\u010De\u0161tina");
    EXPECT_EQ(czech.Compare("\xE8"
                            "e\x9Atina",
                            0, 1),
              0);
    EXPECT_EQ(czech.Compare("\xC8"
                            "E\x8ATINA",
                            0, 0),
              0);  // upper-cased in CP1250
    EXPECT_NE(czech.Compare("\xC8"
                            "E\x8ATINA",
                            0, 1),
              0);
    CDynWString none;
    EXPECT_EQ(none.Compare(static_cast<const char*>(nullptr), 0, 1), 0);
    EXPECT_EQ(none.Compare("a", 0, 1), -1);
    EXPECT_EQ(none.Compare("a", -1, 1), -1);
}

TEST(DynWString, FindString)
{
    CDynWString s(L"abc");
    EXPECT_EQ(s.FindString("bc", 0), s.GetString() + 1);
    EXPECT_EQ(s.FindString("bc", 2), nullptr);
    EXPECT_EQ(s.FindString("bc", 3), nullptr);
    EXPECT_EQ(s.FindString("bc", -1), nullptr);
    EXPECT_EQ(s.FindString(nullptr, 0), nullptr);
    CDynWString horse(kHorseWide);
    EXPECT_EQ(horse.FindString("k\xF9\xF2", 0), horse.GetString() + 10);
    CDynWString none;
    EXPECT_EQ(none.FindString("a", 0), nullptr);
}

TEST(DynWString, SharedGrowthRules)
{
    CDynWString s(L"abc");
    EXPECT_EQ(s.GetBufferSize(), 32);
    ASSERT_EQ(s.Append(L"123456789012345678901234567890"), 1);
    EXPECT_EQ(s.GetBufferSize(), 66);
    EXPECT_EQ(s.InitBuffer(10), 1);
    EXPECT_EQ(s.GetBufferSize(), 66);
    EXPECT_EQ(s.GetLength(), 0);

    CDynWString f;
    std::wstring hundred(100, L'q');
    ASSERT_EQ(f.Format(L"%s", hundred.c_str()), 1);  // 32, then 130
    EXPECT_EQ(f.GetBufferSize(), 130);
    EXPECT_EQ(std::wstring(f.GetString()), hundred);
    ASSERT_EQ(f.Format(L"%d-%s", 7, f.GetString()), 1);  // its own text as argument
    EXPECT_EQ(std::wstring(f.GetString()), L"7-" + hundred);

    CDynWString r(L"axb");
    EXPECT_EQ(r.Replace(L"x", L"yy", 0), 1);
    EXPECT_STREQ(r.GetString(), L"ayyb");
    EXPECT_EQ(r.Replace(L"b", L"", 0), 1);
    EXPECT_STREQ(r.GetString(), L"ayy");
    EXPECT_EQ(r.Replace(L"z", L"", 0), 0);
    EXPECT_EQ(r.Replace(L"a", L"", 3), -2);
    CDynWString empty(L"");
    EXPECT_EQ(empty.Replace(L"a", L"b", 0), -2);

    CDynWString t(L"   ");
    EXPECT_EQ(t.TrimLeft(), 1);
    EXPECT_STREQ(t.GetString(), L"   ");
    EXPECT_EQ(t.Trim(), 1);
    EXPECT_STREQ(t.GetString(), L"");
    CDynWString nb(L"\u00A0x\u00A0");  // no-break spaces are text
    nb.Trim();
    EXPECT_STREQ(nb.GetString(), L"\u00A0x\u00A0");

    CDynWString a(L"abcd");
    EXPECT_EQ(a.SetStringAt(L"zz", 1), 1);
    EXPECT_STREQ(a.GetString(), L"azz");
    CDynWString c(L"abcd");
    EXPECT_EQ(c.SetCharCountAt(1, L'-', 3), 1);
    EXPECT_STREQ(c.GetString(), L"a---");
    EXPECT_EQ(c.SetCharCountAt(1, L'-', 4), 0);
    EXPECT_EQ(c.ReplaceChar(L'-', L'+', 2), 1);
    EXPECT_STREQ(c.GetString(), L"a-+-");
    EXPECT_EQ(c.FindChar(L'-', 2), c.GetString() + 3);
    EXPECT_EQ(c.FindCharReverse(L'-', 0), c.GetString() + 3);
    EXPECT_EQ(c.SetString(L"xyz", 2), 1);
    EXPECT_STREQ(c.GetString(), L"xy");
    EXPECT_EQ(c.SetString(L"xyz", 4), 0);
}

TEST(DynWString, AnsiBuffer)
{
    CDynWString s;
    EXPECT_EQ(s.InitAnsi(5), 1);
    EXPECT_EQ(s.GetAnsiBufferSize(), 10);
    EXPECT_EQ(s.InitAnsi(3), 1);
    EXPECT_EQ(s.GetAnsiBufferSize(), 10);
    s.FreeAnsi();
    EXPECT_EQ(s.GetAnsiBufferSize(), 0);
}

}  // namespace
