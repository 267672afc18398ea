// The XML dialect of the language files: one minimal input per error code,
// the edge rules of the reader, the writer and its round trip, and the
// document's file handling.  Built for Windows (under Wine) and natively
// (ASan, UBSan).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "window/xmlfile/myxmlfile.h"
#include "window/xmlfile/xmlfileio.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

int Parse(CMyTag& tag, const std::string& text) { return tag.Insert(text.data(), static_cast<int>(text.size())); }

int Parse(const std::string& text)
{
    CMyTag tag;
    return Parse(tag, text);
}

std::string ReadAll(const std::string& name)
{
    std::string out;
    if (FILE* f = std::fopen(name.c_str(), "rb"))
    {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

void WriteAll(const std::string& name, const std::string& data)
{
    FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

std::string TempName(const char* stem)
{
#if defined(_WIN32)
    unsigned long pid = GetCurrentProcessId();
#else
    unsigned long pid = static_cast<unsigned long>(getpid());
#endif
    return std::string("xmltest_") + stem + "_" + std::to_string(pid) + ".lang";
}

void SetReadOnly(const std::string& name, bool on)
{
#if defined(_WIN32)
    SetFileAttributesA(name.c_str(), on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
#else
    (void)name;
    (void)on;
#endif
}

// A language file of the shape Quillan and the tester libraries read, with a
// CP1250 language name (the sources are compiled with that code page for
// Windows).
const char kLanguageFile[] =
    "\xFF\xFE<TesterLanguage language=\"\xC8"
    "e\x9Atina\">\r\n"
    "\t<Message>\r\n"
    "\t\t<MessageItem ID=\"10\" text=\"Identifikace v\xFDrobku selhala!\" />\r\n"
    "\t\t<MessageItem ID=\"11\" text=\"Test %s nen\xED podporov\xE1n\" />\r\n"
    "\t</Message>\r\n"
    "\t<Dialog>\r\n"
    "\t\t<DialogItem ID=\"1005\" text=\"V\xFD"
    "b\xECr testeru\">\r\n"
    "\t\t\t<ControlItem ID=\"1\" text=\"OK\" />\r\n"
    "\t\t</DialogItem>\r\n"
    "\t</Dialog>\r\n"
    "\t<MainMenu>\r\n"
    "\t\t<PopupMenu ID=\"0\" text=\"&amp;Soubor\">\r\n"
    "\t\t\t<MenuItem ID=\"1\" text=\"Ulo\x9Eit\" tooltip=\"Ulo\x9Eit v\xFDsledky\" />\r\n"
    "\t\t</PopupMenu>\r\n"
    "\t</MainMenu>\r\n"
    "</TesterLanguage>\r\n";

struct ErrorCase
{
    const char* text;
    int result;
};

const ErrorCase kErrors[] = {
    {"<<a/>", XML_ERROR_LESS_THAN},
    {"<a><<b/></a>", XML_ERROR_LESS_THAN},
    {"a<b/>", XML_ERROR_NAME_OUTSIDE},
    {"< a/>", XML_ERROR_SPACE_AFTER_LT},
    {"=<a/>", XML_ERROR_EQUALS},
    {"<a==\"1\"/>", XML_ERROR_EQUALS},
    {"'<a/>", XML_ERROR_APOSTROPHE},
    {"<a'/>", XML_ERROR_APOSTROPHE},
    {"\"<a/>", XML_ERROR_QUOTE},
    {"<a b \"1\"/>", XML_ERROR_QUOTE},
    {"/<a/>", XML_ERROR_SLASH},
    {"<a>x/y</a>", XML_ERROR_SLASH},
    {"<a>< b/></a>", XML_ERROR_SPACE_IN_CONTENT},
    {"<a><!-- note --></a>", XML_ERROR_SPACE_IN_CONTENT},
    {"<a  b=\"1\"/>", XML_ERROR_NAME_CHAR},
    {"<a b=\"1\"/ >", XML_ERROR_SPACE},
    {"<a b  =\"1\"/>", XML_ERROR_SPACE},
    {"<a>", XML_ERROR_NO_END_TAG},
    {"<?xml version=\"1.0\"?><a/>", XML_ERROR_NO_END_TAG},
    {"><a/>", XML_ERROR_GREATER_THAN},
    {"<a>x>y</a>", XML_ERROR_GREATER_THAN},
    {"<a></b></a>", XML_ERROR_END_TAG},
    // The text ends before the element is done.
    {" \r\n\t ", XML_ERROR_TRUNCATED},
    {"\xFF\xFE", XML_ERROR_TRUNCATED},
    {"<TesterLanguage language=\"cs", XML_ERROR_TRUNCATED},
    {"<a>text</a ", XML_ERROR_TRUNCATED},
    // A child cut inside its attribute value: the parent must not go on past
    // the end of the text.
    {"<a><b x=\"</b></a>", XML_ERROR_TRUNCATED},
};

TEST(XmlReader, OneInputPerErrorCode)
{
    for (const auto& c : kErrors) EXPECT_EQ(Parse(c.text), c.result) << c.text;
    CMyTag tag;
    EXPECT_EQ(tag.Insert(nullptr, 5), XML_ERROR_NO_TEXT);
    EXPECT_EQ(Parse(""), 0);
}

TEST(XmlReader, MisplacedGreaterThanKeepsTheRest)
{
    // The offending ">" and what follows stay in the first working string;
    // there is no accessor, so only the code is visible here, and the tree
    // keeps what was read.
    CMyTag tag;
    EXPECT_EQ(Parse(tag, "<a b=\"1\">x>y</a>"), XML_ERROR_GREATER_THAN);
    EXPECT_STREQ(tag.GetTagName(), "a");
    EXPECT_STREQ(tag.GetAttribute("b"), "1");
}

TEST(XmlReader, LanguageFileTree)
{
    CMyTag root;
    int r = root.Insert(kLanguageFile, -1);
    ASSERT_GT(r, 0);
    EXPECT_EQ(kLanguageFile[2 + r], '>');  // counted from the root's "<"
    EXPECT_STREQ(root.GetTagName(), "TesterLanguage");
    EXPECT_STREQ(root.GetAttribute("language"),
                 "\xC8"
                 "e\x9Atina");
    CMyTag* message = root.FindTag("Message");
    ASSERT_NE(message, nullptr);
    CMyTag* item = message->GetFirstChildTag();
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->GetTagName(), "MessageItem");
    EXPECT_STREQ(item->GetAttribute("ID"), "10");
    EXPECT_STREQ(item->GetAttribute("text"), "Identifikace v\xFDrobku selhala!");
    item = message->GetNextChildTag();
    ASSERT_NE(item, nullptr);
    // Placeholders and references stay as they are.
    EXPECT_STREQ(item->GetAttribute("text"), "Test %s nen\xED podporov\xE1n");
    EXPECT_EQ(message->GetNextChildTag(), nullptr);
    CMyTag* popup = root.FindTag("MainMenu")->FindTag("PopupMenu");
    EXPECT_STREQ(popup->GetAttribute("text"), "&amp;Soubor");
    EXPECT_STREQ(popup->FindTag("MenuItem")->GetAttribute("tooltip"), "Ulo\x9Eit v\xFDsledky");
    EXPECT_EQ(root.FindTag("Dialog")->FindTag("DialogItem")->FindTag("ControlItem")->GetParent()->GetAttribute("ID"),
              std::string("1005"));
}

TEST(XmlReader, EveryCutOfAFileFails)
{
    // Cut anywhere before the root's final ">", the file must not parse as
    // complete.
    std::string full(kLanguageFile);
    size_t end = full.rfind('>');
    for (size_t n = 1; n <= end; ++n)
    {
        int r = Parse(full.substr(0, n));
        ASSERT_LT(r, 0) << "cut at " << n;
    }
    EXPECT_GT(Parse(full.substr(0, end + 1)), 0);
}

TEST(XmlReader, DialectRules)
{
    {
        CMyTag t;  // two self-closing children with nothing between them
        ASSERT_GT(Parse(t, "<a><b/><c/></a>"), 0);
        ASSERT_NE(t.GetFirstChildTag(), nullptr);
        EXPECT_STREQ(t.GetFirstChildTag()->GetTagName(), "b");
        EXPECT_STREQ(t.GetNextChildTag()->GetTagName(), "c");
        EXPECT_EQ(t.GetNextChildTag(), nullptr);
    }
    {
        CMyTag t;  // one space before "=" and any number after it
        ASSERT_GT(Parse(t, "<a b =   \"1\" c='2'/>"), 0);
        EXPECT_STREQ(t.GetAttribute("b"), "1");
        EXPECT_STREQ(t.GetAttribute("c"), "2");
    }
    {
        CMyTag t;  // inside quotes every character but the closing one is taken
        ASSERT_GT(Parse(t, "<a v=\"x/y>z<'\" w='\"'/>"), 0);
        EXPECT_STREQ(t.GetAttribute("v"), "x/y>z<'");
        EXPECT_STREQ(t.GetAttribute("w"), "\"");
    }
    {
        CMyTag t;  // an end tag with a space before its ">"
        ASSERT_GT(Parse(t, "<a>text</a >"), 0);
        EXPECT_STREQ(t.GetTagValue(), "text");
    }
    {
        CMyTag t;  // a name character right after a value joins the name
        ASSERT_GT(Parse(t, "<a b=\"1\"c/>"), 0);
        EXPECT_STREQ(t.GetTagName(), "ac");
    }
    {
        CMyTag t;  // an empty value is an empty text, a missing one null
        ASSERT_GT(Parse(t, "<a b=\"\"/>"), 0);
        EXPECT_STREQ(t.GetAttribute("b"), "");
        EXPECT_EQ(t.GetAttribute("c"), nullptr);
    }
    {
        CMyTag t;  // text keeps white space; nothing after the root is read
        ASSERT_GT(Parse(t, " <a> x <b/> y </a> trailing / > junk"), 0);
        EXPECT_STREQ(t.GetTagValue(), " x  y ");
    }
}

TEST(XmlReader, NestingIsBounded)
{
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<a>";
        for (int i = 0; i < depth; ++i) s += "</a>";
        return s;
    };
    EXPECT_GT(Parse(nested(XML_MAX_DEPTH)), 0);
    EXPECT_EQ(Parse(nested(XML_MAX_DEPTH + 1)), XML_ERROR_TOO_DEEP);
    EXPECT_EQ(Parse(nested(200000)), XML_ERROR_TOO_DEEP);
}

TEST(XmlReader, NeverReadsPastTheLength)
{
    // The bytes after the length are not looked at.
    const char text[] = "<a></a>garbage";
    CMyTag t;
    EXPECT_EQ(t.Insert(text, 3), XML_ERROR_NO_END_TAG);
    CMyTag u;
    EXPECT_EQ(u.Insert(text, 6), XML_ERROR_NO_END_TAG);
    CMyTag v;
    EXPECT_EQ(v.Insert(text, 7), 6);
}

TEST(XmlTag, EditingOperations)
{
    CMyTag t;
    EXPECT_EQ(t.IsEmpty(), 1);
    EXPECT_EQ(t.SetTagName(""), 0);
    EXPECT_EQ(t.SetTagName("a"), 1);
    EXPECT_EQ(t.SetTagName("b"), 0);
    EXPECT_EQ(t.ChangeTagName("b"), 1);
    EXPECT_STREQ(t.GetTagName(), "b");
    EXPECT_EQ(t.SetAttribute("", "x"), 0);
    EXPECT_EQ(t.SetAttribute("k", nullptr), 0);
    EXPECT_EQ(t.SetAttribute("k", "1"), 1);
    EXPECT_EQ(t.SetAttribute("m", "2"), 1);
    EXPECT_EQ(t.SetAttribute("k", "3"), 1);
    EXPECT_STREQ(t.GetAttribute("k"), "3");
    EXPECT_EQ(t.InsertChildTag("c", 0), t.InsertChildTag("c", 0));
    CMyTag* second = t.InsertChildTag("c", 1);
    CMyTag* third = t.InsertChildTag("d", 0);
    ASSERT_NE(second, nullptr);
    // Removing the first child moves the second into its place.
    EXPECT_EQ(t.DeleteChildTag("c"), 1);
    EXPECT_EQ(t.GetFirstChildTag(), second);
    EXPECT_EQ(t.GetNextChildTag(), third);
    EXPECT_EQ(t.GetPreviousChildTag(), second);
    EXPECT_EQ(t.GetPreviousChildTag(), nullptr);
    EXPECT_EQ(t.DeleteChildTag("d"), 1);
    EXPECT_EQ(t.DeleteChildTag("x"), 0);
    CMyTag copy;
    EXPECT_EQ(copy.Copy(&t), 1);
    EXPECT_STREQ(copy.GetAttribute("m"), "2");
    EXPECT_STREQ(copy.GetFirstChildTag()->GetTagName(), "c");
    // A tree cannot be copied into itself or below itself.
    EXPECT_EQ(second->Copy(&t), 0);
    t.DeleteAtribute();
    EXPECT_EQ(t.GetAttribute("k"), nullptr);
    t.Destroy();
    EXPECT_EQ(t.IsEmpty(), 1);
    EXPECT_EQ(t.GetFirstChildTag(), nullptr);
}

// ---- the writer and the document ----

class XmlFile : public ::testing::Test
{
protected:
    void SetUp() override { m_name = TempName(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    void TearDown() override
    {
        SetReadOnly(m_name, false);
        std::remove(m_name.c_str());
    }
    std::string m_name;
};

TEST_F(XmlFile, OpenParseWalk)
{
    WriteAll(m_name, kLanguageFile);
    CMyXMLFile f;
    ASSERT_EQ(f.Open(m_name.c_str(), 0), 1);
    ASSERT_GT(f.Parse(), 0);
    EXPECT_STREQ(f.GetFileName(), m_name.c_str());
    EXPECT_EQ(f.GetTag(16), 0);  // no cursor yet
    ASSERT_EQ(f.GetTag(XML_TAG_ROOT), 1);
    EXPECT_STREQ(f.GetCurrentTagName(), "TesterLanguage");
    ASSERT_EQ(f.GetTag(XML_TAG_FIRST_CHILD), 1);
    EXPECT_STREQ(f.GetCurrentTagName(), "Message");
    ASSERT_EQ(f.GetTag(XML_TAG_FIRST_CHILD), 1);
    std::vector<std::string> ids;
    do ids.push_back(f.GetCurrentTagAttribute("ID"));
    while (f.GetTag(XML_TAG_NEXT));
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "11"}));
    // The last child stays current after a failed move.
    EXPECT_STREQ(f.GetCurrentTagAttribute("ID"), "11");
    ASSERT_EQ(f.GetTag(XML_TAG_PREVIOUS), 1);
    EXPECT_STREQ(f.GetCurrentTagAttribute("ID"), "10");
    EXPECT_EQ(f.GetTag(XML_TAG_PREVIOUS), 0);
    ASSERT_EQ(f.GetTag(XML_TAG_PARENT), 1);
    ASSERT_EQ(f.GetTag(XML_TAG_NEXT), 1);
    EXPECT_STREQ(f.GetCurrentTagName(), "Dialog");
    EXPECT_EQ(f.GetTag(3), 0);
    f.Close();
    EXPECT_EQ(f.GetCurrentTagName(), nullptr);
    EXPECT_EQ(f.GetFileName(), nullptr);
}

TEST_F(XmlFile, ReadOnlyLanguageFileIsRead)
{
    WriteAll(m_name, kLanguageFile);
    SetReadOnly(m_name, true);
    CMyXMLFile f;
    ASSERT_EQ(f.Open(m_name.c_str(), 0), 1);
    ASSERT_GT(f.Parse(), 0);
    f.GetTag(XML_TAG_ROOT);
    EXPECT_STREQ(f.GetCurrentTagAttribute("language"),
                 "\xC8"
                 "e\x9Atina");
#if defined(_WIN32)
    // Held by a reader that lets nobody write: reading still works.
    f.Close();
    SetReadOnly(m_name, false);
    HANDLE other = CreateFileA(m_name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    ASSERT_EQ(f.Open(m_name.c_str(), 0), 1);
    EXPECT_GT(f.Parse(), 0);
    f.Close();
    CloseHandle(other);
#endif
}

// Shows the document's text, which holds the message after a failed parse.
class CTextXMLFile : public CMyXMLFile
{
public:
    std::string Text() { return m_sText.GetString() ? m_sText.GetString() : ""; }
};

TEST_F(XmlFile, FailedParseLeavesMessage)
{
    WriteAll(m_name, "<a>");
    CTextXMLFile f;
    ASSERT_EQ(f.Open(m_name.c_str(), 0), 1);
    EXPECT_EQ(f.Text(), "<a>");
    EXPECT_EQ(f.Parse(), XML_ERROR_NO_END_TAG);
    EXPECT_EQ(f.Text(), "Parsování XML souboru skončilo chybou -3000");
    WriteAll(m_name, "");
    ASSERT_EQ(f.Open(m_name.c_str(), 0), 0);
    EXPECT_EQ(f.Parse(), 0);
    EXPECT_EQ(f.Text(), "Parsování XML souboru skončilo chybou 0");
}

TEST_F(XmlFile, EmptyAndMissingFiles)
{
    CMyXMLFile f;
    EXPECT_EQ(f.Open(m_name.c_str(), 0), 0);  // missing, not created
    EXPECT_EQ(f.ReadFile(), -1);
    EXPECT_EQ(f.Open(m_name.c_str(), 1), 0);  // created, empty
    EXPECT_EQ(f.ReadFile(), 0);
    EXPECT_EQ(f.Parse(), 0);
    EXPECT_EQ(f.GetCurrentTagName(), nullptr);
    // The same empty file opened for reading.
    CMyXMLFile g;
    EXPECT_EQ(g.Open(m_name.c_str(), 0), 0);
    EXPECT_EQ(g.Parse(), 0);
    WriteAll(m_name, "   \r\n");
    CMyXMLFile h;
    ASSERT_EQ(h.Open(m_name.c_str(), 0), 1);
    EXPECT_EQ(h.Parse(), XML_ERROR_TRUNCATED);
    // A second Parse reads the message, within its bounds.
    EXPECT_LT(h.Parse(), 0);
}

TEST_F(XmlFile, WriterRoundTrip)
{
    CMyXMLFile out;
    ASSERT_EQ(out.Open(m_name.c_str(), 1), 0);
    out.GetTag(XML_TAG_ROOT);
    ASSERT_EQ(out.SetCurrentTagName("TesterLanguage"), 1);
    ASSERT_EQ(out.SetCurrentTagAttribute("language",
                                         "\xC8"
                                         "e\x9Atina"),
              1);
    ASSERT_EQ(out.SetFirstChildTag("Message", 0), 1);
    ASSERT_EQ(out.SetCurrentTagValue("  some text\twith tabs  "), 1);
    ASSERT_EQ(out.SetFirstChildTag("MessageItem", 0), 1);
    ASSERT_EQ(out.SetCurrentTagAttribute("ID", "1"), 1);
    ASSERT_EQ(out.SetCurrentTagAttribute("text", "say \"hi\""), 1);
    ASSERT_EQ(out.SetNextTag("MessageItem", 1), 1);
    ASSERT_EQ(out.SetCurrentTagAttribute("ID", "2"), 1);
    ASSERT_EQ(out.SetCurrentTagAttribute("text", "it's"), 1);
    EXPECT_EQ(out.IsFileModified(), 1);
    ASSERT_EQ(out.Save(), 1);
    EXPECT_EQ(out.IsFileModified(), 0);
    out.Close();

    std::string bytes = ReadAll(m_name);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_NE(bytes.find("\t<Message>\r\nsome text\twith tabs\r\n\t\t<MessageItem ID=\"1\" text='say \"hi\"' />\r\n"),
              std::string::npos)
        << bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 19), "</TesterLanguage>\r\n");

    CMyXMLFile in;
    ASSERT_EQ(in.Open(m_name.c_str(), 0), 1);
    ASSERT_GT(in.Parse(), 0);
    in.GetTag(XML_TAG_ROOT);
    EXPECT_STREQ(in.GetCurrentTagAttribute("language"),
                 "\xC8"
                 "e\x9Atina");
    ASSERT_EQ(in.GetTag(XML_TAG_FIRST_CHILD), 1);
    // The text comes back with the line breaks around it.
    EXPECT_EQ(std::string(in.GetCurrentTagValue()), "\r\nsome text\twith tabs\r\n\t\t\r\n\t\t\r\n\t");
    ASSERT_EQ(in.GetTag(XML_TAG_FIRST_CHILD), 1);
    EXPECT_STREQ(in.GetCurrentTagAttribute("ID"), "1");
    EXPECT_STREQ(in.GetCurrentTagAttribute("text"), "say \"hi\"");
    ASSERT_EQ(in.GetTag(XML_TAG_NEXT), 1);
    EXPECT_STREQ(in.GetCurrentTagAttribute("ID"), "2");
    EXPECT_STREQ(in.GetCurrentTagAttribute("text"), "it's");

    // Written again, the trimmed text gives the same bytes.
    std::string again = m_name + ".2";
    ASSERT_EQ(in.SaveAs(again.c_str()), 1);
    EXPECT_STREQ(in.GetFileName(), again.c_str());
    in.Close();
    EXPECT_EQ(ReadAll(again), bytes);
    std::remove(again.c_str());
}

TEST_F(XmlFile, SaveOfFileOpenedForReading)
{
    WriteAll(m_name, "<a x=\"1\"/>");
    CMyXMLFile f;
    ASSERT_EQ(f.Open(m_name.c_str(), 0), 1);
    ASSERT_GT(f.Parse(), 0);
    f.GetTag(XML_TAG_ROOT);
    ASSERT_EQ(f.SetCurrentTagAttribute("x", "2"), 1);
    ASSERT_EQ(f.Save(), 1);
    EXPECT_EQ(ReadAll(m_name), "\xFF\xFE<a x=\"2\" />\r\n");
}

TEST_F(XmlFile, UnreadableTreeIsRefusedAndNothingWritten)
{
    struct Case
    {
        const char* name;
        const char* attr;
        const char* value;
        const char* text;
    } cases[] = {
        {"a", "v", "both \" and '", nullptr}, {"a", "v w", "x", nullptr},
        {"a", nullptr, nullptr, "x/y"},       {"a", nullptr, nullptr, "x>y"},
        {"a", nullptr, nullptr, "x<y"},       {"a-b", nullptr, nullptr, "text needs an end tag"},
        {"a b", nullptr, nullptr, nullptr},
    };
    WriteAll(m_name, "<keep/>");
    for (const auto& c : cases)
    {
        CMyXMLFile f;
        ASSERT_EQ(f.Open(m_name.c_str(), 0), 1);
        f.GetTag(XML_TAG_ROOT);
        f.SetCurrentTagName(c.name);
        if (c.attr) f.SetCurrentTagAttribute(c.attr, c.value);
        if (c.text) f.SetCurrentTagValue(c.text);
        EXPECT_EQ(f.Save(), XML_WRITE_UNREADABLE) << c.name;
        EXPECT_EQ(f.IsFileModified(), 1);
        f.Close();
        EXPECT_EQ(ReadAll(m_name), "<keep/>");
    }
    // A self-closing element may have such a name.
    CMyXMLFile g;
    ASSERT_EQ(g.Open(m_name.c_str(), 0), 1);
    g.GetTag(XML_TAG_ROOT);
    g.SetCurrentTagName("a-b.c");
    ASSERT_EQ(g.Save(), 1);
    g.Close();
    CMyTag t;
    EXPECT_GT(Parse(t, ReadAll(m_name)), 0);
    EXPECT_STREQ(t.GetTagName(), "a-b.c");
}

TEST_F(XmlFile, FailedWriteIsReported)
{
    WriteAll(m_name, "");
    CMyTag t;
    t.SetTagName("a");
    void* h = XmlFileIo::OpenRead(m_name.c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(t.WriteToFile(h, 0), 0);
    XmlFileIo::Close(h);
    EXPECT_EQ(t.WriteToFile(nullptr, 0), 0);

    CMyXMLFile f;
    EXPECT_EQ(f.Save(), 0);  // no file
    EXPECT_EQ(f.SaveAs(nullptr), 0);
    f.GetTag(XML_TAG_ROOT);
    f.SetCurrentTagName("a");
    EXPECT_EQ(f.SaveAs("no such folder/x.lang"), 0);
#if defined(_WIN32)
    // A file that somebody else holds open against writers cannot be saved.
    WriteAll(m_name, "<a/>");
    CMyXMLFile g;
    ASSERT_EQ(g.Open(m_name.c_str(), 0), 1);
    ASSERT_GT(g.Parse(), 0);
    g.GetTag(XML_TAG_ROOT);
    g.SetCurrentTagAttribute("x", "1");
    HANDLE other = CreateFileA(m_name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(g.Save(), 0);
    EXPECT_EQ(g.IsFileModified(), 1);
    CloseHandle(other);
    EXPECT_EQ(g.Save(), 1);
    g.Close();
    EXPECT_EQ(ReadAll(m_name), "\xFF\xFE<a x=\"1\" />\r\n");
#endif
}

TEST_F(XmlFile, ModifiedFlagAndCopy)
{
    CMyXMLFile a;
    EXPECT_EQ(a.IsEmpty(), 1);
    EXPECT_EQ(a.SetFirstChildTag("x", 0), 0);  // no cursor
    a.GetTag(XML_TAG_ROOT);
    EXPECT_EQ(a.IsFileModified(), 0);
    EXPECT_EQ(a.SetNextTag("x", 0), 0);  // the root has no siblings
    ASSERT_EQ(a.SetCurrentTagName("r"), 1);
    EXPECT_EQ(a.IsFileModified(), 1);
    ASSERT_EQ(a.SetFirstChildTag("c", 0), 1);
    EXPECT_EQ(a.GetTag(XML_TAG_PARENT), 1);
    EXPECT_EQ(a.SetFirstChildTag("d", 0), 0);  // has a named first child
    EXPECT_EQ(a.SetTag(XML_TAG_FIRST_CHILD, "d", 1), 1);
    EXPECT_STREQ(a.GetCurrentTagName(), "d");
    a.GetTag(XML_TAG_PARENT);
    EXPECT_EQ(a.RenameCurrentTag("s", "wrong"), 0);
    EXPECT_EQ(a.RenameCurrentTag("s", "r"), 1);
    EXPECT_EQ(a.DeleteChildTag("c"), 1);

    CMyXMLFile b;
    ASSERT_EQ(b.Copy(&a), 1);
    EXPECT_EQ(b.IsFileModified(), 1);
    EXPECT_EQ(b.GetCurrentTagName(), nullptr);
    b.GetTag(XML_TAG_ROOT);
    EXPECT_STREQ(b.GetCurrentTagName(), "s");
    ASSERT_EQ(b.GetTag(XML_TAG_FIRST_CHILD), 1);
    EXPECT_STREQ(b.GetCurrentTagName(), "d");
    EXPECT_EQ(b.Copy(&b), 0);
}

}  // namespace
