// Growth rules, guards and aliasing of CDynString and the splitting rules of
// CCmdLine.  Built for Windows (under Wine) and natively (ASan, UBSan).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "window/dynstring/cmdline.h"

namespace {

struct CapacityCase
{
    const char* name;
    void (*run)(CDynString&);
    int capacity;
    const char* text;
};

void Abc(CDynString& s) { s.InitBuffer("abc"); }
void AbcPlus30(CDynString& s)
{
    s.InitBuffer("abc");
    s.Append("123456789012345678901234567890");
}
void Init10On32(CDynString& s)
{
    s.InitBuffer("abc");
    s.InitBuffer(10);
}
void Init32On32(CDynString& s)
{
    s.InitBuffer("abc");
    s.InitBuffer(32);
}
void CharOnEmpty(CDynString& s) { s.Append('x'); }
void CharOneShort(CDynString& s)
{
    s.InitBuffer(1);
    s.Append("a");
    s.Append('b');
}
void Format100(CDynString& s) { s.Format("%s", std::string(100, 'q').c_str()); }
void FormatFits(CDynString& s)
{
    s.InitBuffer(100);
    s.Format("%d", 42);
}
void CtorSmall(CDynString& s) { s.InitBuffer(16); }

const CapacityCase kCapacity[] = {
    {"text of three letters", Abc, 32, "abc"},
    {"append past the capacity regrows to 2L", AbcPlus30, 66, "abc123456789012345678901234567890"},
    {"InitBuffer below the capacity keeps it", Init10On32, 32, ""},
    {"InitBuffer at the capacity reallocates", Init32On32, 64, ""},
    {"Append(char) without a buffer", CharOnEmpty, 32, "x"},
    {"Append(char) one short of the capacity regrows", CharOneShort, 6, "ab"},
    {"format overflow grows c to 4c+2", Format100, 130, nullptr},
    {"format that fits keeps the buffer", FormatFits, 200, "42"},
    {"InitBuffer(16)", CtorSmall, 32, ""},
};

TEST(DynString, CapacityRules)
{
    for (const CapacityCase& c : kCapacity)
    {
        CDynString s;
        c.run(s);
        EXPECT_EQ(c.capacity, s.GetBufferSize()) << c.name;
        if (c.text)
        {
            EXPECT_STREQ(c.text, s.GetString()) << c.name;
        }
    }
    CDynString big(5);
    EXPECT_EQ(32, big.GetBufferSize());
    CDynString none;
    EXPECT_EQ(nullptr, none.GetString());
    EXPECT_EQ(0, none.GetLength());
}

TEST(DynString, Replace)
{
    struct
    {
        const char* text;
        const char* find;
        const char* with;
        int pos;
        int result;
        const char* after;
    } cases[] = {
        {"axb", "x", "yy", 0, 1, "ayyb"}, {"abc", "b", "", 0, 1, "ac"},     {"abc", "b", "B", 0, 1, "aBc"},
        {"abab", "ab", "X", 1, 1, "abX"}, {"abc", "z", "y", 0, 0, "abc"},   {"abc", "", "-", 1, 1, "a-bc"},
        {"abc", "a", "b", 3, -2, "abc"},  {"abc", "a", "b", -1, -2, "abc"}, {"", "a", "b", 0, -2, ""},
    };
    for (const auto& c : cases)
    {
        CDynString s(c.text);
        EXPECT_EQ(c.result, s.Replace(c.find, c.with, c.pos)) << c.text << " " << c.find;
        EXPECT_STREQ(c.after, s.GetString()) << c.text << " " << c.find;
    }
    CDynString none;
    EXPECT_EQ(-1, none.Replace("a", "b", 0));
    CDynString s("abc");
    EXPECT_EQ(-1, s.Replace(nullptr, "b", 0));
    // Growing across the capacity: 30 characters into a text of capacity 32.
    CDynString g("a#b");
    EXPECT_EQ(1, g.Replace("#", std::string(30, '=').c_str(), 0));
    EXPECT_EQ(2 * (3 + 30), g.GetBufferSize());
    EXPECT_EQ(32, g.GetLength());
}

TEST(DynString, TrimKeepsHighBytes)
{
    struct
    {
        const char* in;
        const char* left;
        const char* right;
        const char* both;
    } cases[] = {
        {"   ", "   ", "", ""},
        {" \t\r\nab c\v\f ", "ab c\v\f ", " \t\r\nab c", "ab c"},
        {"\xA0x\x85", "\xA0x\x85", "\xA0x\x85", "\xA0x\x85"},
        {" \xA0 ", "\xA0 ", " \xA0", "\xA0"},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
    {
        CDynString l(c.in), r(c.in), b(c.in);
        EXPECT_EQ(1, l.TrimLeft());
        EXPECT_EQ(1, r.TrimRight());
        EXPECT_EQ(1, b.Trim());
        EXPECT_STREQ(c.left, l.GetString());
        EXPECT_STREQ(c.right, r.GetString());
        EXPECT_STREQ(c.both, b.GetString());
    }
    CDynString none;
    EXPECT_EQ(0, none.Trim());
}

TEST(DynString, PositionedWritesAndSearches)
{
    CDynString s("abcd");
    EXPECT_EQ(1, s.SetStringAt("zz", 1));
    EXPECT_STREQ("azz", s.GetString());
    EXPECT_EQ(0, s.SetStringAt("q", 4));  // past the end: refused, no gap
    EXPECT_EQ(1, s.SetStringAt("q", 3));  // at the end: appends in place
    EXPECT_STREQ("azzq", s.GetString());
    EXPECT_EQ(0, s.SetStringAt(std::string(40, 'x').c_str(), 0));  // beyond the capacity

    CDynString d("abcd");
    EXPECT_EQ(1, d.SetCharCountAt(1, '-', 3));
    EXPECT_STREQ("a---", d.GetString());
    EXPECT_EQ(0, d.SetCharCountAt(1, '-', 4));
    EXPECT_EQ(0, d.SetCharCountAt(0, '-', 0));

    CDynString f("a.b.c");
    EXPECT_EQ(f.GetString() + 1, f.FindChar('.', 0));
    EXPECT_EQ(f.GetString() + 3, f.FindChar('.', 2));
    EXPECT_EQ(f.GetString() + 3, f.FindCharReverse('.', 0));
    EXPECT_EQ(nullptr, f.FindChar('.', 6));
    EXPECT_EQ(nullptr, f.FindChar('.', -1));
    EXPECT_EQ(nullptr, f.FindChar('x', 0));

    EXPECT_EQ(1, f.ReplaceChar('.', ',', 2));
    EXPECT_STREQ("a.b,c", f.GetString());
    EXPECT_EQ(0, f.ReplaceChar('x', ',', 0));
    EXPECT_EQ(-1, f.ReplaceChar('.', ',', 9));
    EXPECT_EQ(-1, f.ReplaceChar('\0', ',', 0));

    CDynString n;
    EXPECT_EQ(0, n.SetString(nullptr, 1));
    EXPECT_EQ(0, n.SetString("ab", 3));  // source shorter than n
    EXPECT_EQ(0, n.SetString("ab", -1));
    EXPECT_EQ(1, n.SetString("abcdef", 3));
    EXPECT_STREQ("abc", n.GetString());
}

TEST(DynString, OwnTextAsSource)
{
    CDynString s("abc");
    // The regrow path must not read the freed buffer.
    ASSERT_EQ(1, s.Format("%s%s%s%s%s%s%s%s%s%s%s%s", s.GetString(), s.GetString(), s.GetString(), s.GetString(),
                          s.GetString(), s.GetString(), s.GetString(), s.GetString(), s.GetString(), s.GetString(),
                          s.GetString(), s.GetString()));
    EXPECT_EQ(std::string(12 * 1, 'a').size(), 12u);
    EXPECT_STREQ("abcabcabcabcabcabcabcabcabcabcabcabc", s.GetString());
    ASSERT_EQ(1, s.Format("<%s>", s.GetString()));
    EXPECT_STREQ("<abcabcabcabcabcabcabcabcabcabcabcabc>", s.GetString());

    CDynString t("xyz");
    EXPECT_EQ(1, t.Append(t.GetString()));
    EXPECT_STREQ("xyzxyz", t.GetString());
    EXPECT_EQ(1, t.InitBuffer(t.GetString() + 3));
    EXPECT_STREQ("xyz", t.GetString());
    EXPECT_EQ(1, t.SetString(t.GetString() + 1, 2));
    EXPECT_STREQ("yz", t.GetString());
    std::string longer(40, 'k');
    CDynString u(longer.c_str());
    EXPECT_EQ(1, u.Append(u.GetString()));
    EXPECT_EQ(std::string(80, 'k'), u.GetString());
}

TEST(DynString, FormatEdges)
{
    CDynString s;
    EXPECT_EQ(0, s.Format(nullptr));
    EXPECT_EQ(0, s.FormatList(nullptr, "x"));
    // A result that fills the capacity exactly is terminated and kept.
    CDynString exact(16);  // capacity 32
    ASSERT_EQ(1, exact.Format("%s", std::string(32, 'e').c_str()));
    EXPECT_EQ(32, exact.GetBufferSize());
    EXPECT_EQ(std::string(32, 'e'), exact.GetString());
    ASSERT_EQ(1, exact.Format("%s", std::string(33, 'f').c_str()));
    EXPECT_EQ(130, exact.GetBufferSize());
    EXPECT_EQ(std::string(33, 'f'), exact.GetString());
    // A placeholder inside a substituted text stays text.
    CDynString p;
    ASSERT_EQ(1, p.Format("[%s]", "%s%n%d"));
    EXPECT_STREQ("[%s%n%d]", p.GetString());
}

struct CmdCase
{
    const char* line;
    std::vector<std::string> params;
};

TEST(CmdLine, Splitting)
{
    const CmdCase cases[] = {
        {"prog \"a b\" 'c'  d", {"prog", "a b", "c", "d"}},
        {"abc\"d e\" f", {"d e", "f"}},
        {"  lead trail  ", {"lead", "trail"}},
        {"one", {"one"}},
        {"\"C:\\Program Files\\Quillan\\Quillan.exe\" _Tester_Version_",
         {"C:\\Program Files\\Quillan\\Quillan.exe", "_Tester_Version_"}},
        {"a \"\" b", {"a"}},  // an empty pair of quotes ends the list
        {"a 'x\"y' b", {"a", "x\"y", "b"}},
        {"   ", {}},
        {"", {}},
    };
    for (const CmdCase& c : cases)
    {
        CCmdLine cmd(c.line);
        std::vector<std::string> got;
        for (int ok = cmd.GetFirstParam(); ok; ok = cmd.GetNextParam()) got.push_back(cmd.GetParam());
        EXPECT_EQ(c.params, got) << c.line;
        EXPECT_EQ(0, cmd.GetNextParam()) << c.line;
    }
}

TEST(CmdLine, UnmatchedQuoteAndReuse)
{
    CCmdLine cmd("prog \"open");
    ASSERT_EQ(1, cmd.GetFirstParam());
    EXPECT_STREQ("prog", cmd.GetParam());
    EXPECT_EQ(0, cmd.GetNextParam());
    EXPECT_EQ(nullptr, cmd.GetParam());
    EXPECT_EQ(-1, cmd.GetPosition());

    // A shorter line in the same buffers: the old tail must not show through.
    CCmdLine reuse("first-long-parameter second-long-parameter");
    ASSERT_EQ(1, reuse.GetFirstParam());
    ASSERT_EQ(1, reuse.GetNextParam());
    ASSERT_EQ(1, reuse.SetCommandLine("x y"));
    EXPECT_EQ(0, reuse.GetNextParam());  // reset by Init
    ASSERT_EQ(1, reuse.GetFirstParam());
    EXPECT_STREQ("x", reuse.GetParam());
    ASSERT_EQ(1, reuse.GetNextParam());
    EXPECT_STREQ("y", reuse.GetParam());
    EXPECT_EQ(0, reuse.GetNextParam());

    CCmdLine br("a 'b");
    EXPECT_EQ(1, br.FindBreak(1) == 4);
    EXPECT_EQ(CCmdLine::BREAK_END, br.GetBreakType());
    EXPECT_EQ(2, br.FindBreak(3));
    EXPECT_EQ(-1, br.FindBreak(2));
}

}  // namespace
