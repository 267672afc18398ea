#include "window/xmlfile/mytag.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "window/base/linkedlist.h"
#include "window/xmlfile/xmlfileio.h"

namespace {

enum CharClass
{
    kLess,
    kNameChar,
    kWhite,
    kEquals,
    kApostrophe,
    kQuote,
    kSlash,
    kGreater,
    kOther
};

enum State
{
    kOutside,      // before the element
    kOpen,         // after "<"
    kName,         // in the element name (also after an attribute value)
    kGap,          // one white-space character after the name; attribute name
    kAttrEnd,      // white space after an attribute name
    kAfterEquals,  // after "="
    kSingle,       // in a value in single quotes
    kDouble,       // in a value in double quotes
    kSelfClose,    // after "/" in a start tag
    kContent,      // in the element's content
    kContentOpen,  // after "<" in the content
    kEndName,      // in an end-tag name, after "</"
    kEndGap,       // white space in an end tag
};

// Bytes from 0x80 up are "other": they are taken into names, values and text,
// and skipped before the top element (so the FF FE pair the writer puts
// first is passed over).
CharClass Classify(unsigned char c)
{
    switch (c)
    {
        case '<': return kLess;
        case '=': return kEquals;
        case '\'': return kApostrophe;
        case '"': return kQuote;
        case '/': return kSlash;
        case '>': return kGreater;
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '\v':
        case '\f': return kWhite;
        default: break;
    }
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return kNameChar;
    return kOther;
}

bool IsWhite(char c) { return Classify(static_cast<unsigned char>(c)) == kWhite; }

// What a character of a class does in a state.  Every punctuation error of
// the dialect is one entry here; the actions that build the element are
// carried out by CMyTag::Parse.
enum Action
{
    kFail,          // the entry's error code
    kSkip,          // nothing
    kGo,            // on to the entry's state
    kMarkOpen,      // the element's "<": on to kOpen
    kAddName,       // a character of the element name: on to kName
    kAddAttrName,   // a character of an attribute name
    kAddValue,      // a character of an attribute value
    kAttrDone,      // the closing quote: the attribute is stored, on to kName
    kStartTagDone,  // ">" of a start tag: its end tag must follow, on to kContent
    kElementDone,   // ">" of "/>" : the element is done
    kAddContent,    // a character of the element's text
    kMarkChild,     // "<" in the content: on to kContentOpen
    kChild,         // a name after "<" in the content: a child element
    kEndTagOpen,    // "/" after "<" in the content: on to kEndName
    kAddEndName,    // a character of the end-tag name
    kEndTagDone,    // ">" of the end tag: it must name the element
    kMisplacedGt,   // ">" out of place
};

struct Step
{
    Action action;
    State next;  // for kGo
    int error;   // for kFail
};

constexpr Step Fail(int error) { return {kFail, kOutside, error}; }
constexpr Step Go(State next) { return {kGo, next, 0}; }
constexpr Step Do(Action action) { return {action, kOutside, 0}; }

constexpr Step kLt = Fail(XML_ERROR_LESS_THAN);
constexpr Step kEq = Fail(XML_ERROR_EQUALS);
constexpr Step kAp = Fail(XML_ERROR_APOSTROPHE);
constexpr Step kQu = Fail(XML_ERROR_QUOTE);
constexpr Step kSl = Fail(XML_ERROR_SLASH);
constexpr Step kNm = Fail(XML_ERROR_NAME_CHAR);
constexpr Step kSp = Fail(XML_ERROR_SPACE);
constexpr Step kGt = Do(kMisplacedGt);
constexpr Step kNo = Do(kSkip);

// Rows by State, columns by CharClass:
//   <  name  white  =  '  "  /  >  other
const Step kSteps[][kOther + 1] = {
    // kOutside
    {Do(kMarkOpen), Fail(XML_ERROR_NAME_OUTSIDE), kNo, kEq, kAp, kQu, kSl, kGt, kNo},
    // kOpen
    {kLt, Do(kAddName), Fail(XML_ERROR_SPACE_AFTER_LT), kEq, kAp, kQu, kSl, kGt, Do(kAddName)},
    // kName
    {kLt, Do(kAddName), Go(kGap), kEq, kAp, kQu, Go(kSelfClose), Do(kStartTagDone), Do(kAddName)},
    // kGap
    {kLt, Do(kAddAttrName), Go(kAttrEnd), Go(kAfterEquals), kAp, kQu, Go(kSelfClose), Do(kStartTagDone),
     Do(kAddAttrName)},
    // kAttrEnd
    {kLt, kNm, kSp, Go(kAfterEquals), kAp, kQu, kSl, kGt, kNo},
    // kAfterEquals
    {kLt, kNm, kNo, kEq, Go(kSingle), Go(kDouble), kSl, kGt, kNo},
    // kSingle
    {Do(kAddValue), Do(kAddValue), Do(kAddValue), Do(kAddValue), Do(kAttrDone), Do(kAddValue), Do(kAddValue),
     Do(kAddValue), Do(kAddValue)},
    // kDouble
    {Do(kAddValue), Do(kAddValue), Do(kAddValue), Do(kAddValue), Do(kAddValue), Do(kAttrDone), Do(kAddValue),
     Do(kAddValue), Do(kAddValue)},
    // kSelfClose
    {kLt, kNm, kSp, kEq, kAp, kQu, kSl, Do(kElementDone), kNo},
    // kContent
    {Do(kMarkChild), Do(kAddContent), Do(kAddContent), Do(kAddContent), Do(kAddContent), Do(kAddContent), kSl, kGt,
     Do(kAddContent)},
    // kContentOpen
    {kLt, Do(kChild), Fail(XML_ERROR_SPACE_IN_CONTENT), kEq, kAp, kQu, Do(kEndTagOpen), kGt, kNo},
    // kEndName
    {kLt, Do(kAddEndName), Go(kEndGap), kEq, kAp, kQu, kSl, Do(kEndTagDone), kNo},
    // kEndGap
    {kLt, kNm, Go(kEndGap), kEq, kAp, kQu, kSl, Do(kEndTagDone), kNo},
};
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == kEndGap + 1, "one row per state");

// A NUL byte can be no part of a C text; it is dropped.
void Add(std::string& s, char c)
{
    if (c) s.push_back(c);
}

void Empty(CDynString& s)
{
    if (s.GetString()) s.GetString()[0] = '\0';
}

bool IsEmptyText(const CDynString& s) { return !s.GetString() || !s.GetString()[0]; }

const char* TextOf(const CDynString& s) { return s.GetString() ? s.GetString() : ""; }

// Whether "</name>" or "</name " occurs in text.
bool HasEndTag(std::string_view text, const std::string& name)
{
    std::string open = "</" + name;
    size_t at = 0;
    while ((at = text.find(open, at)) != std::string_view::npos)
    {
        size_t after = at + open.size();
        if (after < text.size() && (text[after] == '>' || text[after] == ' ')) return true;
        at += 1;
    }
    return false;
}

// Characters that the reader takes into a start-tag or attribute name.
bool IsNameText(const char* s)
{
    if (!s || !*s) return false;
    for (; *s; ++s)
    {
        CharClass k = Classify(static_cast<unsigned char>(*s));
        if (k != kNameChar && k != kOther) return false;
    }
    return true;
}

// An end tag collects only name characters.
bool IsEndTagName(const char* s)
{
    for (; *s; ++s)
        if (Classify(static_cast<unsigned char>(*s)) != kNameChar) return false;
    return true;
}

// The text without its leading and trailing white space.
std::string_view Trimmed(const char* s)
{
    std::string_view v(s ? s : "");
    while (!v.empty() && IsWhite(v.front())) v.remove_prefix(1);
    while (!v.empty() && IsWhite(v.back())) v.remove_suffix(1);
    return v;
}

}  // namespace

_MY_TAG_ATTRIBUTE_STRUCT::~_MY_TAG_ATTRIBUTE_STRUCT()
{
    sName.FreeBuffer();
    sValue.FreeBuffer();
}

CMyTag::CMyTag(CMyTag* parent)
    : m_FirstChild{nullptr, nullptr, nullptr}, m_pChildCursor(nullptr), m_pParent(parent), m_pLastChild(nullptr)
{}

CMyTag::~CMyTag()
{
    FreeChildren();
    FreeAttributes();
}

// ---- parsing ---------------------------------------------------------------

int CMyTag::Level()
{
    int level = 1;
    for (CMyTag* p = m_pParent; p; p = p->m_pParent) ++level;
    return level;
}

int CMyTag::Insert(const char* text, int length)
{
    if (!text) return XML_ERROR_NO_TEXT;
    if (length < 0) length = static_cast<int>(strlen(text));
    return Parse(text, length, Level());
}

int CMyTag::Parse(const char* text, int length, int level)
{
    if (!text) return XML_ERROR_NO_TEXT;
    if (level > XML_MAX_DEPTH) return XML_ERROR_TOO_DEEP;

    Empty(m_sName);
    Empty(m_sValue);
    Empty(m_sWork1);
    Empty(m_sWork2);

    // Collected here and stored when the parse ends, however it ends, so
    // that every error leaves the tree as far as it was built.
    std::string name, content, work1, work2;
    int lt = 0;         // the element's "<"
    int contentLt = 0;  // the last "<" in the content
    State state = kOutside;

    auto done = [&](int result) {
        m_sName.InitBuffer(name.c_str());
        m_sValue.InitBuffer(content.c_str());
        return result;
    };

    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        const Step& step = kSteps[state][Classify(static_cast<unsigned char>(c))];
        switch (step.action)
        {
            case kFail: return done(step.error);
            case kSkip: break;
            case kGo: state = step.next; break;
            case kMarkOpen:
                lt = i;
                state = kOpen;
                break;
            case kAddName:
                Add(name, c);
                state = kName;
                break;
            case kAddAttrName: Add(work1, c); break;
            case kAddValue: Add(work2, c); break;
            case kAttrDone:
                if (!m_sWork1.InitBuffer(work1.c_str()) || !m_sWork2.InitBuffer(work2.c_str()) || !InsertAttribute())
                    return done(XML_ERROR_ATTRIBUTE_MEMORY);
                Empty(m_sWork1);
                Empty(m_sWork2);
                work1.clear();
                work2.clear();
                state = kName;
                break;
            case kStartTagDone:
                if (!HasEndTag(std::string_view(text + i + 1, static_cast<size_t>(length - i - 1)), name))
                    return done(XML_ERROR_NO_END_TAG);
                work1.clear();
                state = kContent;
                break;
            case kElementDone: return done(i - lt);
            case kAddContent: Add(content, c); break;
            case kMarkChild:
                contentLt = i;
                state = kContentOpen;
                break;
            case kChild:
            {
                // The child parses from the "<" on, and this parse goes on
                // right after the child's final ">".
                const int r = ParseChild(text + contentLt, length - contentLt, level);
                if (r < 0) return done(r);
                i = contentLt + r;  // the loop steps past the ">"
                state = kContent;
                break;
            }
            case kEndTagOpen:
                work1.clear();
                state = kEndName;
                break;
            case kAddEndName: Add(work1, c); break;
            case kEndTagDone: return done(work1 == name ? i - lt : XML_ERROR_END_TAG);
            case kMisplacedGt:
            {
                // What follows the offending ">" stays for the caller to look at.
                std::string rest(text + i, strnlen(text + i, static_cast<size_t>(length - i)));
                m_sWork1.InitBuffer(rest.c_str());
                return done(XML_ERROR_GREATER_THAN);
            }
        }
    }

    // The text ended before the element was done.
    return done(length == 0 ? 0 : XML_ERROR_TRUNCATED);
}

int CMyTag::ParseChild(const char* text, int length, int level)
{
    CMyTag* child = InsertChildTag();
    if (!child) return XML_ERROR_CHILD_MEMORY;
    const int r = child->Parse(text, length, level + 1);
    if (r < 0) return r;
    if (r == 0 || r >= length) return XML_ERROR_TRUNCATED;
    return r;
}

int CMyTag::InsertAttribute() { return AppendAttribute(TextOf(m_sWork1), TextOf(m_sWork2)) ? 1 : 0; }

_MY_TAG_ATTRIBUTE_STRUCT* CMyTag::AppendAttribute(const char* name, const char* value)
{
    _MY_TAG_ATTRIBUTE_STRUCT* record = &m_FirstAttribute;
    if (!IsEmptyText(m_FirstAttribute.sName))
    {
        _MY_TAG_ATTRIBUTE_STRUCT* last = &m_FirstAttribute;
        while (last->pNext) last = last->pNext;
        record = new (std::nothrow) _MY_TAG_ATTRIBUTE_STRUCT;
        if (!record) return nullptr;
        if (!record->sName.InitBuffer(name) || !record->sValue.InitBuffer(value))
        {
            delete record;
            return nullptr;
        }
        last->pNext = record;
        return record;
    }
    if (!record->sName.InitBuffer(name) || !record->sValue.InitBuffer(value))
    {
        record->sName.FreeBuffer();
        record->sValue.FreeBuffer();
        return nullptr;
    }
    return record;
}

// ---- children --------------------------------------------------------------

CMyTag* CMyTag::InsertChildTag()
{
    CMyTag* tag = new (std::nothrow) CMyTag(this);
    if (!tag) return nullptr;
    if (!m_FirstChild.pTag)
    {
        m_FirstChild.pTag = tag;
        m_FirstChild.pNext = nullptr;
        m_FirstChild.pPrevious = nullptr;
        m_pLastChild = &m_FirstChild;
        return tag;
    }
    _MY_TAG_CHILD_STRUCT* node = new (std::nothrow) _MY_TAG_CHILD_STRUCT{tag, nullptr, m_pLastChild};
    if (!node)
    {
        delete tag;
        return nullptr;
    }
    m_pLastChild->pNext = node;
    m_pLastChild = node;
    return tag;
}

CMyTag* CMyTag::InsertChildTag(const char* name, int always)
{
    if (!name || !*name) return nullptr;
    if (!always)
    {
        if (CMyTag* existing = FindTag(name)) return existing;
    }
    CMyTag* tag = InsertChildTag();
    if (tag && !tag->SetTagName(name))
    {
        RemoveLastChild();
        return nullptr;
    }
    return tag;
}

void CMyTag::RemoveLastChild()
{
    _MY_TAG_CHILD_STRUCT* last = m_pLastChild;
    if (!last) return;
    if (m_pChildCursor == last) m_pChildCursor = last->pPrevious;
    delete last->pTag;
    if (last == &m_FirstChild)
    {
        m_FirstChild = {nullptr, nullptr, nullptr};
        m_pLastChild = nullptr;
        return;
    }
    last->pPrevious->pNext = nullptr;
    m_pLastChild = last->pPrevious;
    delete last;
}

CMyTag* CMyTag::FindTag(const char* name)
{
    if (!name || !m_FirstChild.pTag) return nullptr;
    for (_MY_TAG_CHILD_STRUCT* n = &m_FirstChild; n; n = n->pNext)
        if (n->pTag && strcmp(TextOf(n->pTag->m_sName), name) == 0) return n->pTag;
    return nullptr;
}

CMyTag* CMyTag::GetParent() { return m_pParent; }

CMyTag* CMyTag::GetFirstChildTag()
{
    m_pChildCursor = m_FirstChild.pTag ? &m_FirstChild : nullptr;
    return m_FirstChild.pTag;
}

CMyTag* CMyTag::GetNextChildTag()
{
    if (!m_pChildCursor || !m_pChildCursor->pNext) return nullptr;
    m_pChildCursor = m_pChildCursor->pNext;
    return m_pChildCursor->pTag;
}

CMyTag* CMyTag::GetPreviousChildTag()
{
    if (!m_pChildCursor || !m_pChildCursor->pPrevious) return nullptr;
    m_pChildCursor = m_pChildCursor->pPrevious;
    return m_pChildCursor->pTag;
}

int CMyTag::DeleteChildTag(const char* name)
{
    if (!name || !m_FirstChild.pTag) return 0;
    _MY_TAG_CHILD_STRUCT* node = &m_FirstChild;
    while (node && strcmp(TextOf(node->pTag->m_sName), name) != 0) node = node->pNext;
    if (!node) return 0;

    m_pChildCursor = nullptr;
    delete node->pTag;
    if (node == &m_FirstChild)
    {
        _MY_TAG_CHILD_STRUCT* second = m_FirstChild.pNext;
        if (!second)
        {
            m_FirstChild = {nullptr, nullptr, nullptr};
            m_pLastChild = nullptr;
            return 1;
        }
        // The second child moves into the inline first place.
        m_FirstChild.pTag = second->pTag;
        m_FirstChild.pNext = second->pNext;
        if (second->pNext) second->pNext->pPrevious = &m_FirstChild;
        if (m_pLastChild == second) m_pLastChild = &m_FirstChild;
        delete second;
        return 1;
    }
    node->pPrevious->pNext = node->pNext;
    if (node->pNext) node->pNext->pPrevious = node->pPrevious;
    if (m_pLastChild == node) m_pLastChild = node->pPrevious;
    delete node;
    return 1;
}

void CMyTag::DeleteChildTag() { FreeChildren(); }

void CMyTag::FreeChildren()
{
    if (m_FirstChild.pTag)
    {
        delete m_FirstChild.pTag;
        DeleteLinkedRecords(m_FirstChild.pNext, [](_MY_TAG_CHILD_STRUCT* n) { delete n->pTag; });
    }
    m_FirstChild = {nullptr, nullptr, nullptr};
    m_pLastChild = nullptr;
    m_pChildCursor = nullptr;
}

// ---- attributes, name and text ---------------------------------------------

void CMyTag::FreeAttributes()
{
    DeleteLinkedRecords(m_FirstAttribute.pNext);
    Empty(m_FirstAttribute.sName);
    Empty(m_FirstAttribute.sValue);
}

void CMyTag::DeleteAtribute() { FreeAttributes(); }

const char* CMyTag::GetTagName() { return IsEmptyText(m_sName) ? nullptr : m_sName.GetString(); }

const char* CMyTag::GetTagValue() { return IsEmptyText(m_sValue) ? nullptr : m_sValue.GetString(); }

const char* CMyTag::GetAttribute(const char* name)
{
    if (!name || !*name) return nullptr;
    for (_MY_TAG_ATTRIBUTE_STRUCT* a = &m_FirstAttribute; a; a = a->pNext)
        if (!IsEmptyText(a->sName) && strcmp(a->sName.GetString(), name) == 0) return TextOf(a->sValue);
    return nullptr;
}

int CMyTag::SetTagName(const char* name)
{
    if (!IsEmptyText(m_sName) || !name || !*name) return 0;
    return m_sName.InitBuffer(name);
}

int CMyTag::ChangeTagName(const char* name)
{
    if (!name || !*name) return 0;
    return m_sName.InitBuffer(name);
}

int CMyTag::SetTagValue(const char* text)
{
    if (!text) return 0;
    return m_sValue.InitBuffer(text);
}

int CMyTag::SetAttribute(const char* name, const char* value)
{
    if (!name || !*name || !value) return 0;
    for (_MY_TAG_ATTRIBUTE_STRUCT* a = &m_FirstAttribute; a; a = a->pNext)
        if (!IsEmptyText(a->sName) && strcmp(a->sName.GetString(), name) == 0) return a->sValue.InitBuffer(value);
    return AppendAttribute(name, value) ? 1 : 0;
}

void CMyTag::Destroy()
{
    FreeAttributes();
    FreeChildren();
    Empty(m_sName);
    Empty(m_sValue);
    Empty(m_sWork1);
    Empty(m_sWork2);
    m_pParent = nullptr;
    m_pChildCursor = nullptr;
}

int CMyTag::Copy(CMyTag* other)
{
    if (!other) return 0;
    // Copying a tree into itself or into one of its own elements would
    // never end.
    for (CMyTag* t = this; t; t = t->m_pParent)
        if (t == other) return 0;
    if (!m_sName.InitBuffer(TextOf(other->m_sName)) || !m_sValue.InitBuffer(TextOf(other->m_sValue))) return 0;
    for (_MY_TAG_ATTRIBUTE_STRUCT* a = &other->m_FirstAttribute; a; a = a->pNext)
    {
        if (IsEmptyText(a->sName)) continue;
        if (!AppendAttribute(a->sName.GetString(), TextOf(a->sValue))) return 0;
    }
    if (other->m_FirstChild.pTag)
    {
        for (_MY_TAG_CHILD_STRUCT* n = &other->m_FirstChild; n; n = n->pNext)
        {
            CMyTag* child = InsertChildTag();
            if (!child || !child->Copy(n->pTag)) return 0;
        }
    }
    return 1;
}

int CMyTag::IsEmpty()
{
    return IsEmptyText(m_sName) && IsEmptyText(m_sValue) && IsEmptyText(m_FirstAttribute.sName) &&
                   IsEmptyText(m_FirstAttribute.sValue) && !m_FirstAttribute.pNext
               ? 1
               : 0;
}

// ---- writing ---------------------------------------------------------------

int CMyTag::CanWrite()
{
    const char* name = TextOf(m_sName);
    if (!IsNameText(name)) return XML_WRITE_UNREADABLE;
    std::string_view text = Trimmed(TextOf(m_sValue));
    // The reader takes "<" for a child and refuses "/" and ">" in text.
    if (text.find_first_of("</>") != std::string_view::npos) return XML_WRITE_UNREADABLE;
    // An end tag holds only name characters.
    if ((m_FirstChild.pTag || !text.empty()) && !IsEndTagName(name)) return XML_WRITE_UNREADABLE;
    for (_MY_TAG_ATTRIBUTE_STRUCT* a = &m_FirstAttribute; a; a = a->pNext)
    {
        if (IsEmptyText(a->sName)) continue;
        if (!IsNameText(a->sName.GetString())) return XML_WRITE_UNREADABLE;
        // No escapes exist: a value is quoted with the quote it does not hold.
        const char* v = TextOf(a->sValue);
        if (strchr(v, '"') && strchr(v, '\'')) return XML_WRITE_UNREADABLE;
    }
    if (m_FirstChild.pTag)
        for (_MY_TAG_CHILD_STRUCT* n = &m_FirstChild; n; n = n->pNext)
            if (n->pTag->CanWrite() != 1) return XML_WRITE_UNREADABLE;
    return 1;
}

int CMyTag::WriteToFile(void* file, int depth)
{
    if (!file) return 0;
    if (CanWrite() != 1) return XML_WRITE_UNREADABLE;
    return WriteTree(file, depth);
}

int CMyTag::WriteLine(void* file) { return XmlFileIo::Write(file, TextOf(m_sWork2), m_sWork2.GetLength()) ? 1 : 0; }

int CMyTag::WriteTree(void* file, int depth)
{
    if (depth == 0 && !XmlFileIo::Write(file, "\xFF\xFE", 2)) return 0;

    // m_sWork2 is the line buffer.
    if (!m_sWork2.InitBuffer(64)) return 0;
    for (int i = 0; i < depth; ++i) m_sWork2.Append('\t');
    int ok = m_sWork2.Append("<") && m_sWork2.Append(TextOf(m_sName));
    for (_MY_TAG_ATTRIBUTE_STRUCT* a = &m_FirstAttribute; ok && a; a = a->pNext)
    {
        if (IsEmptyText(a->sName)) continue;
        const char* value = TextOf(a->sValue);
        const char* quote = strchr(value, '"') ? "'" : "\"";
        ok = m_sWork2.Append(" ") && m_sWork2.Append(a->sName.GetString()) && m_sWork2.Append("=") &&
             m_sWork2.Append(quote) && m_sWork2.Append(value) && m_sWork2.Append(quote);
    }
    if (!ok) return 0;

    if (m_sValue.GetString()) m_sValue.Trim();
    bool hasText = !IsEmptyText(m_sValue);

    if (!m_FirstChild.pTag && !hasText)
    {
        if (!m_sWork2.Append(" />\r\n")) return 0;
        return WriteLine(file);
    }
    if (!m_sWork2.Append(">\r\n") || !WriteLine(file)) return 0;
    if (hasText)
    {
        if (!XmlFileIo::Write(file, m_sValue.GetString(), m_sValue.GetLength()) || !XmlFileIo::Write(file, "\r\n", 2))
            return 0;
    }
    if (m_FirstChild.pTag)
        for (_MY_TAG_CHILD_STRUCT* n = &m_FirstChild; n; n = n->pNext)
            if (n->pTag->WriteTree(file, depth + 1) != 1) return 0;

    if (!m_sWork2.InitBuffer(64)) return 0;
    for (int i = 0; i < depth; ++i) m_sWork2.Append('\t');
    if (!m_sWork2.Append("</") || !m_sWork2.Append(TextOf(m_sName)) || !m_sWork2.Append(">\r\n")) return 0;
    return WriteLine(file);
}
