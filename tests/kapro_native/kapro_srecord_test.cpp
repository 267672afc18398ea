// The S-record reader, page assembly, the page records and the download of
// an image into the simulated unit's monitor model, natively.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/kapro_native/kapro_links.h"
#include "testers/kapro/monitor/page_sender.h"
#include "testers/kapro/monitor/srecord.h"

using kapro_test::Bytes;
using kapro_test::UnitLink;

namespace {

// One S-record line of type t with a right checksum (or a wrong one).
std::string Line(char type, unsigned long address, const Bytes& data, int addressBytes = 3, bool badSum = false)
{
    Bytes b;
    for (int i = addressBytes - 1; i >= 0; --i) b.push_back(static_cast<unsigned char>(address >> (8 * i)));
    b.insert(b.end(), data.begin(), data.end());
    const unsigned count = static_cast<unsigned>(b.size() + 1);
    unsigned sum = count;
    char hex[8];
    std::snprintf(hex, sizeof hex, "S%c%02X", type, count);
    std::string s = hex;
    for (unsigned char c : b)
    {
        std::snprintf(hex, sizeof hex, "%02X", c);
        s += hex;
        sum += c;
    }
    std::snprintf(hex, sizeof hex, "%02X", (~sum & 0xFF) ^ (badSum ? 1 : 0));
    return s + hex;
}

// An image: address -> bytes, written as S2 lines of at most 32 bytes,
// between an S0 header and an S5 count, ended by S8 at the entry address.
struct Image
{
    std::map<unsigned long, unsigned char> bytes;
    void Put(unsigned long at, int n, int seed)
    {
        for (int i = 0; i < n; ++i) bytes[at + i] = static_cast<unsigned char>(seed + 7 * i);
    }
    std::vector<std::string> Lines(unsigned long entry, bool withEnd = true) const
    {
        std::vector<std::string> out = {Line('0', 0, Bytes{'h', 'd', 'r'}, 2)};
        for (auto it = bytes.begin(); it != bytes.end();)
        {
            const unsigned long at = it->first;
            Bytes data;
            while (it != bytes.end() && it->first == at + data.size() && data.size() < 32)
                data.push_back((it++)->second);
            out.push_back(Line('2', at, data));
        }
        out.push_back(Line('5', out.size() - 1, {}, 2));
        if (withEnd) out.push_back(Line('8', entry, {}));
        return out;
    }
};

class TempFile
{
public:
    // The lines with their ends, then the tail (a Ctrl-Z some editors write).
    explicit TempFile(const std::vector<std::string>& lines, const char* eol = "\n", const char* tail = "")
    {
        const char* dir = std::getenv("TMPDIR");
        m_path = std::string(dir ? dir : "/tmp") + "/kapro_image_" + std::to_string(getpid()) + "_" +
                 std::to_string(s_count++) + ".s24";
        FILE* f = std::fopen(m_path.c_str(), "wb");
        for (const std::string& l : lines) std::fprintf(f, "%s%s", l.c_str(), eol);
        std::fputs(tail, f);
        std::fclose(f);
    }
    ~TempFile()
    {
        chmod(m_path.c_str(), 0644);
        std::remove(m_path.c_str());
    }
    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
    static int s_count;
};
int TempFile::s_count = 0;

class Progress : public CLoadProgress
{
public:
    void SetRange(long n) override { range = n; }
    void SetPosition(long n) override
    {
        EXPECT_GE(n, last);
        last = n;
        ++calls;
    }
    long range = -1, last = 0;
    int calls = 0;
};

std::string Cmd(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

TEST(KaproSRecord, Lines)
{
    struct Case
    {
        std::string line;
        int reason;
    };
    const Bytes d = {1, 2, 3};
    std::string lower = Line('2', 0x700000, d);
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    lower[0] = 'S';
    const Case cases[] = {
        {Line('2', 0x700000, d), SRECORD_REASON_NONE},
        {lower, SRECORD_REASON_NONE},
        {Line('2', 0x700000, {}), SRECORD_REASON_NONE},
        {Line('0', 0, d, 2), SRECORD_REASON_NONE},
        {Line('5', 3, {}, 2), SRECORD_REASON_NONE},
        {Line('6', 3, {}, 3), SRECORD_REASON_NONE},
        {Line('8', 0x700000, {}), SRECORD_REASON_NONE},
        {Line('1', 0x7000, d, 2), SRECORD_REASON_TYPE},
        {Line('3', 0x700000, d, 4), SRECORD_REASON_TYPE},
        {Line('9', 0x7000, {}, 2), SRECORD_REASON_TYPE},
        {Line('2', 0x700000, d, 3, true), SRECORD_REASON_CHECKSUM},
        {Line('2', 0x700000, d).substr(0, 15), SRECORD_REASON_LENGTH},
        {Line('2', 0x700000, d) + "00", SRECORD_REASON_LENGTH},
        {"S2", SRECORD_REASON_LENGTH},
        {"S2030000FC", SRECORD_REASON_LENGTH},  // a count below the address
        {"S2G4700000AB", SRECORD_REASON_HEX},
        {Line('2', 0x700000, d).replace(12, 1, "x"), SRECORD_REASON_HEX},
        {Line('2', 0xFFFFFE, d), SRECORD_REASON_ADDRESS},
        {Line('2', 0xFFFFFD, d), SRECORD_REASON_NONE},
        {"", SRECORD_REASON_NOT_S},
        {"s2077000000102037F", SRECORD_REASON_NOT_S},
        {":0300000001020376", SRECORD_REASON_NOT_S},
    };
    for (const Case& c : cases)
    {
        _SRECORD rec;
        EXPECT_EQ(c.reason, SRecordParseLine(c.line.c_str(), static_cast<int>(c.line.size()), &rec)) << c.line;
    }
    _SRECORD rec;
    const std::string l = Line('2', 0x12345F, d);
    ASSERT_EQ(SRECORD_REASON_NONE, SRecordParseLine(l.c_str(), static_cast<int>(l.size()), &rec));
    EXPECT_EQ('2', rec.cType);
    EXPECT_EQ(0x12345FUL, rec.nAddress);
    EXPECT_EQ(3, rec.nCount);
    EXPECT_EQ(Bytes(rec.aData, rec.aData + 3), d);
}

TEST(KaproSRecord, WholeFileChecked)
{
    Image img;
    img.Put(0x700000, 40, 1);
    const std::vector<std::string> good = img.Lines(0x700000);
    const std::string s1 = Line('1', 0x7000, {1});
    struct Case
    {
        const char* what;
        std::vector<std::string> lines;
        int result;
        int line;
        int reason;
    };
    std::vector<std::string> blank = good, after = good, twoEnds = good, noEnd = img.Lines(0, false), withS1 = good,
                             longLine = good;
    blank.insert(blank.begin() + 2, "");
    after.push_back(good[1]);
    twoEnds.push_back(good.back());
    withS1.insert(withS1.begin() + 2, s1);
    longLine[1] = std::string(600, 'S');
    const Case cases[] = {
        {"good", good, SRECORD_OK, 0, SRECORD_REASON_NONE},
        {"blank line", blank, SRECORD_BAD_LINE, 3, SRECORD_REASON_NOT_S},
        {"data after the end", after, SRECORD_BAD_LINE, 6, SRECORD_REASON_AFTER_END},
        {"two end records", twoEnds, SRECORD_BAD_LINE, 6, SRECORD_REASON_AFTER_END},
        {"no end record", noEnd, SRECORD_NO_END, 5, SRECORD_REASON_NO_END},
        {"S1 record", withS1, SRECORD_BAD_LINE, 3, SRECORD_REASON_TYPE},
        {"line too long", longLine, SRECORD_BAD_LINE, 2, SRECORD_REASON_TOO_LONG},
        {"empty file", {}, SRECORD_NO_END, 1, SRECORD_REASON_NO_END},
    };
    for (const Case& c : cases)
    {
        TempFile f(c.lines);
        CSRecordFile file;
        ASSERT_EQ(SRECORD_OK, file.Open(f.Path())) << c.what;
        EXPECT_EQ(c.result, file.Check()) << c.what;
        EXPECT_EQ(c.line, file.BadLine()) << c.what;
        EXPECT_EQ(c.reason, file.BadReason()) << c.what;
        EXPECT_STRNE("", SRecordReasonText(c.reason == SRECORD_REASON_NONE ? SRECORD_REASON_TYPE : c.reason));
    }
    // CR LF line ends: the end record as text reads it, with LF only.
    TempFile crlf(good, "\r\n");
    CSRecordFile file;
    ASSERT_EQ(SRECORD_OK, file.Open(crlf.Path()));
    ASSERT_EQ(SRECORD_OK, file.Check());
    _SRECORD rec;
    int n = 0;
    std::string raw;
    while (file.Next(&rec))
    {
        ++n;
        raw = file.RawLine();
    }
    EXPECT_EQ(static_cast<int>(good.size()), n);
    EXPECT_EQ(good.back() + "\n", raw);
    EXPECT_EQ(SRECORD_NOT_OPENED, file.Open("/nonexistent/dir/image.s24"));
}

TEST(KaproPage, Records)
{
    // The CRC of the wire description.
    const unsigned char abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(0x1D05, KaproPageCrc(abc, 3));

    CPageSender page;
    EXPECT_EQ(0, page.BuildRecord());
    EXPECT_EQ(0, page.IsActive());
    // Page 000000 is a page like any other.
    const Bytes run = {0xA1, 0xA2, 0xA3};
    EXPECT_EQ(3, page.Place(0x000005, run.data(), 3));
    EXPECT_EQ(1, page.IsActive());
    EXPECT_EQ(0UL, page.Base());
    EXPECT_EQ(0, page.NeedsSend(0x00007F));
    EXPECT_EQ(1, page.NeedsSend(0x000080));
    int n = page.BuildRecord();
    Bytes s = {0x73, 0x05, 0x00, 0x00, 0x03, 0xA1, 0xA2, 0xA3};
    unsigned short crc = KaproPageCrc(s.data(), static_cast<int>(s.size()));
    s.push_back(static_cast<unsigned char>(crc));
    s.push_back(static_cast<unsigned char>(crc >> 8));
    EXPECT_EQ(s, Bytes(page.Record(), page.Record() + n));

    // A gap makes it an "n" record with the marks.
    EXPECT_EQ(1, page.Place(0x00007F, run.data(), 3)) << "stops at the page's end";
    n = page.BuildRecord();
    ASSERT_EQ(1 + 3 + 16 + 4 + 2, n);
    EXPECT_EQ(0x6E, page.Record()[0]);
    EXPECT_EQ((Bytes{0x00, 0x00, 0x00, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xA1, 0xA2, 0xA3, 0xA1}),
              Bytes(page.Record() + 1, page.Record() + 1 + 3 + 16 + 4));

    // A full page is one run: the longest "s" record.
    CPageSender full;
    Bytes data(200, 0x5A);
    EXPECT_EQ(128, full.Place(0x123480, data.data(), 200));
    n = full.BuildRecord();
    EXPECT_EQ(135, n);
    EXPECT_EQ((Bytes{0x73, 0x80, 0x34, 0x12, 0x80}), Bytes(full.Record(), full.Record() + 5));
    // Every second byte: the longest "n" record but one.
    CPageSender sparse;
    for (int i = 0; i < 128; i += 2) sparse.Place(0x000100 + i, data.data(), 1);
    EXPECT_EQ(1 + 3 + 16 + 64 + 2, sparse.BuildRecord());
}

class KaproDownload : public ::testing::Test
{
protected:
    // The image of the edge cases: page 000000 full (one "s"), a gap in
    // page 000100 (an "n"), a record across 000200, and the end record
    // inside the last page.
    Image Edges()
    {
        Image img;
        img.Put(0x000000, 128, 3);
        img.Put(0x000100, 16, 50);
        img.Put(0x000120, 16, 90);
        img.Put(0x0001F0, 32, 120);
        return img;
    }

    int Load(const char* path, _KAPRO_LOAD_FAULT* fault = nullptr)
    {
        m_progress = Progress();
        return KaproDownloadImage(m_scanner, m_unit, m_page, path, &m_progress, fault);
    }
    void ExpectMemory(const Image& img)
    {
        for (const auto& b : img.bytes) ASSERT_EQ(b.second, m_unit.m_unit.Peek(b.first)) << std::hex << b.first;
    }
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> out;
        for (const Bytes& b : m_unit.m_aWritten)
            out.push_back(b[0] == 0x73 || b[0] == 0x6E ? std::string(1, static_cast<char>(b[0])) : Cmd(b));
        return out;
    }
    void Unit(const std::string& line)
    {
        std::vector<std::string> w;
        size_t from = 0;
        while (from <= line.size())
        {
            size_t to = line.find(' ', from);
            if (to == std::string::npos) to = line.size();
            w.push_back(line.substr(from, to - from));
            from = to + 1;
        }
        ASSERT_EQ("ok", m_unit.Control(w)) << line;
    }

    UnitLink m_unit;
    CMonitorScanner m_scanner;
    CPageSender m_page;
    Progress m_progress;
};

TEST_F(KaproDownload, EdgesOfAnImageArriveWhole)
{
    const Image img = Edges();
    const std::vector<std::string> lines = img.Lines(0x000200);
    TempFile f(lines);
    _KAPRO_LOAD_FAULT fault;
    ASSERT_EQ(KAPRO_LOAD_OK, Load(f.Path(), &fault));
    ExpectMemory(img);
    // Page 000000 as a run, 000100 with its gap, 000180 and 000200 split by
    // the record across the boundary; the last page before the end record.
    EXPECT_EQ((std::vector<std::string>{"SUE\n", "s", "n", "s", "s", lines.back() + "\n", "SUD\n", "G:FF0000\n"}),
              Commands());
    EXPECT_EQ(135u, m_unit.m_aWritten[1].size());
    EXPECT_EQ("ok answered=4 stored=4 bad=0 loaded=1 started=1", m_unit.Control({"pages"}));
    EXPECT_EQ(0, fault.nLine);
    struct stat st;
    stat(f.Path(), &st);
    EXPECT_EQ(static_cast<long>(st.st_size), m_progress.range);
    EXPECT_GE(m_progress.calls, 2);
}

// An image with Windows line ends and a Ctrl-Z after its last line goes to
// the unit as the same image with LF ends: the end record without its CR.
TEST_F(KaproDownload, WindowsLineEndsAndCtrlZ)
{
    const Image img = Edges();
    const std::vector<std::string> lines = img.Lines(0x000200);
    TempFile f(lines, "\r\n", "\x1A");
    ASSERT_EQ(KAPRO_LOAD_OK, Load(f.Path()));
    ExpectMemory(img);
    EXPECT_EQ((std::vector<std::string>{"SUE\n", "s", "n", "s", "s", lines.back() + "\n", "SUD\n", "G:FF0000\n"}),
              Commands());
    EXPECT_EQ("ok answered=4 stored=4 bad=0 loaded=1 started=1", m_unit.Control({"pages"}));
}

TEST_F(KaproDownload, PagesRefusedOrUnanswered)
{
    const Image img = Edges();
    TempFile f(img.Lines(0x000200));
    struct Case
    {
        const char* arm;
        int result;
        size_t pagesSent;
        const char* last;
    };
    const Case cases[] = {
        {"page 2 refuse", KAPRO_LOAD_REFUSED, 2, "n"},
        {"page 1 silent 5", KAPRO_LOAD_UNANSWERED, 5, "s"},
        {"page 3 silent 4", KAPRO_LOAD_OK, 8, "G:FF0000\n"},
    };
    for (const Case& c : cases)
    {
        UnitLink fresh;
        m_unit.m_aWritten.clear();
        std::swap(m_unit.m_unit, fresh.m_unit);
        Unit(c.arm);
        EXPECT_EQ(c.result, Load(f.Path())) << c.arm;
        size_t pages = 0;
        for (const std::string& s : Commands()) pages += s == "s" || s == "n";
        EXPECT_EQ(c.pagesSent, pages) << c.arm;
        // A failed page ends the download there: no end command.
        EXPECT_EQ(c.last, Commands().back()) << c.arm;
    }
}

TEST_F(KaproDownload, UnitSilentAtTheCommands)
{
    const Image img = Edges();
    TempFile f(img.Lines(0x000200));
    struct Case
    {
        const char* arm;
        int result;
        const char* last;
    };
    const Case cases[] = {
        {"silent SUE", KAPRO_LOAD_NO_ANSWER, "SUE\n"},
        {"silent SUD", KAPRO_LOAD_NO_ANSWER, "SUD\n"},
        {"silent S8", KAPRO_LOAD_NO_END, "SUD\n"},
    };
    for (const Case& c : cases)
    {
        m_unit.m_aWritten.clear();
        Unit("default all");
        Unit(c.arm);
        EXPECT_EQ(c.result, Load(f.Path())) << c.arm;
        EXPECT_EQ(c.last, Commands().back()) << c.arm;
    }
}

TEST_F(KaproDownload, ABadFileSendsNothing)
{
    Image img;
    img.Put(0x700000, 100, 1);
    std::vector<std::string> bad = img.Lines(0x700000);
    bad[3] = Line('3', 0x700000, {1, 2}, 4);
    TempFile badLine(bad);
    TempFile noEnd(img.Lines(0x700000, false));
    TempFile readOnly(img.Lines(0x700000));
    chmod(readOnly.Path(), 0444);
    struct Case
    {
        const char* path;
        int result;
        int line;
    };
    std::vector<Case> cases = {
        {badLine.Path(), KAPRO_LOAD_BAD_LINE, 4},
        {noEnd.Path(), KAPRO_LOAD_NO_END, 7},
        {"/nonexistent/gemrol3.s24", KAPRO_LOAD_NOT_OPENED, 0},
    };
    // Root opens a read-only file for writing; elsewhere it is refused.
    if (access(readOnly.Path(), W_OK) != 0) cases.push_back({readOnly.Path(), KAPRO_LOAD_NOT_OPENED, 0});
    for (const Case& c : cases)
    {
        _KAPRO_LOAD_FAULT fault;
        EXPECT_EQ(c.result, Load(c.path, &fault)) << c.path;
        EXPECT_EQ(c.line, fault.nLine) << c.path;
        EXPECT_TRUE(m_unit.m_aWritten.empty()) << c.path;
    }
}

// The analog test program of the KAPRO-02: "SUD" first, no "SUE", each page
// sent once whatever the unit answers, no end command, the jump to 720000;
// the unit then runs the program.
TEST_F(KaproDownload, AnalogProgramSequence)
{
    const _KAPRO_LOAD_STEPS analog = {"SUD\n", 0, nullptr, "G:720000\n"};
    const Image img = Edges();
    const std::vector<std::string> lines = img.Lines(0x000200);
    TempFile f(lines);
    struct Case
    {
        const char* arm;
        int result;
        size_t pagesSent;
        const char* program;
    };
    const Case cases[] = {
        {"default all", KAPRO_LOAD_OK, 4, "analog"},
        {"page 2 refuse", KAPRO_LOAD_OK, 4, "analog"},  // not judged: the download goes on
        {"page 1 silent 1", KAPRO_LOAD_OK, 4, "analog"},  // and not repeated
        {"silent SUD", KAPRO_LOAD_NO_ANSWER, 0, "none"},
        {"silent S8", KAPRO_LOAD_NO_END, 4, "none"},
    };
    for (const Case& c : cases)
    {
        UnitLink fresh("KAPRO-02");
        std::swap(m_unit.m_unit, fresh.m_unit);
        m_unit.m_aWritten.clear();
        Unit(c.arm);
        EXPECT_EQ(c.result, ::KaproDownload(analog, m_scanner, m_unit, m_page, f.Path(), nullptr, nullptr)) << c.arm;
        const std::vector<std::string> sent = Commands();
        size_t pages = 0;
        for (const std::string& s : sent) pages += s == "s" || s == "n";
        EXPECT_EQ(c.pagesSent, pages) << c.arm;
        EXPECT_EQ("SUD\n", sent.front()) << c.arm;
        EXPECT_EQ(sent.end(), std::find(sent.begin(), sent.end(), "SUE\n")) << c.arm;
        EXPECT_EQ(std::string("ok program=") + c.program + " copies=0", m_unit.Control({"program?"})) << c.arm;
        if (c.result == KAPRO_LOAD_OK) EXPECT_EQ("G:720000\n", sent.back()) << c.arm;
    }
    // A broken file sends nothing, "SUD" included.
    TempFile noEnd(img.Lines(0x000200, false));
    m_unit.m_aWritten.clear();
    EXPECT_EQ(KAPRO_LOAD_NO_END, ::KaproDownload(analog, m_scanner, m_unit, m_page, noEnd.Path(), nullptr, nullptr));
    EXPECT_TRUE(m_unit.m_aWritten.empty());
}
