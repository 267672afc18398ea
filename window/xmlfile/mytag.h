// CMyTag: one element of an XML language file, with its attributes, its text
// and its child elements; it parses and writes its own subtree.
//
// The dialect is a small subset of XML with rules of its own: no comments,
// no prolog, no entity decoding; an attribute follows the element name (or
// the previous attribute) after exactly one white-space character; element
// text may not hold "/" or ">".  Anything outside it is refused with a
// negative code (below).  The writer writes only what the reader reads back.
//
// Platform-neutral: no <windows.h>; file handles travel as void*.
#pragma once

#include "window/dynstring/dynstring.h"

// Results of CMyTag::Insert (and CMyXMLFile::Parse) besides a position >= 0.
enum
{
    XML_ERROR_NO_TEXT = -1,
    XML_ERROR_LESS_THAN = -1001,         // "<" out of place
    XML_ERROR_NAME_OUTSIDE = -1002,      // a name character before the first "<"
    XML_ERROR_SPACE_AFTER_LT = -1003,    // white space right after "<"
    XML_ERROR_EQUALS = -1004,            // "=" out of place
    XML_ERROR_APOSTROPHE = -1005,        // "'" out of place
    XML_ERROR_QUOTE = -1006,             // double quote out of place
    XML_ERROR_SLASH = -1007,             // "/" out of place
    XML_ERROR_SPACE_IN_CONTENT = -1056,  // white space right after "<" in content
    XML_ERROR_NAME_CHAR = -1100,         // a name character where none may stand
    XML_ERROR_SPACE = -1200,             // white space where none may stand
    XML_ERROR_ATTRIBUTE_MEMORY = -2000,
    XML_ERROR_NO_END_TAG = -3000,
    XML_ERROR_CHILD_MEMORY = -4000,
    XML_ERROR_TOO_DEEP = -5000,      // elements nested deeper than XML_MAX_DEPTH
    XML_ERROR_GREATER_THAN = -6000,  // ">" out of place
    XML_ERROR_END_TAG = -6001,       // end tag of another element
    XML_ERROR_TRUNCATED = -7000,     // the text ends before the element is done
};

// Results of the writer besides 1 (written) and 0 (no file, write failed).
enum
{
    XML_WRITE_UNREADABLE = -1,  // a name, value or text the reader could not read back
};

// Deepest nesting the reader accepts; the root is level 1.  The system's
// files use three levels.
const int XML_MAX_DEPTH = 64;

struct PANEWORKS_API _MY_TAG_ATTRIBUTE_STRUCT
{
    CDynString sName;
    CDynString sValue;
    _MY_TAG_ATTRIBUTE_STRUCT* pNext;

    _MY_TAG_ATTRIBUTE_STRUCT() : pNext(nullptr) {}
    ~_MY_TAG_ATTRIBUTE_STRUCT();
    _MY_TAG_ATTRIBUTE_STRUCT(const _MY_TAG_ATTRIBUTE_STRUCT&) = delete;
    _MY_TAG_ATTRIBUTE_STRUCT& operator=(const _MY_TAG_ATTRIBUTE_STRUCT&) = delete;
};

class CMyTag;

struct _MY_TAG_CHILD_STRUCT
{
    CMyTag* pTag;
    _MY_TAG_CHILD_STRUCT* pNext;
    _MY_TAG_CHILD_STRUCT* pPrevious;
};

class PANEWORKS_API CMyTag : public CMyObject
{
public:
    explicit CMyTag(CMyTag* parent = nullptr);
    ~CMyTag() override;

    CMyTag(const CMyTag&) = delete;
    CMyTag& operator=(const CMyTag&) = delete;

    // Parses text (length below 0: up to its NUL) into this tag.  The
    // position of the element's final ">" counted from its "<", 0 for an
    // empty text, or a negative code.  Never reads past the end of the text.
    int Insert(const char* text, int length);
    // Stores the attribute held in the two working strings; 1, 0 no memory.
    int InsertAttribute();
    CMyTag* InsertChildTag();
    CMyTag* InsertChildTag(const char* name, int always);
    CMyTag* FindTag(const char* name);

    const char* GetTagName();
    const char* GetTagValue();
    const char* GetAttribute(const char* name);
    int SetTagName(const char* name);
    int ChangeTagName(const char* name);
    int SetTagValue(const char* text);
    int SetAttribute(const char* name, const char* value);

    CMyTag* GetParent();
    CMyTag* GetFirstChildTag();
    CMyTag* GetNextChildTag();
    CMyTag* GetPreviousChildTag();

    int DeleteChildTag(const char* name);
    void DeleteChildTag();
    void DeleteAtribute();
    void Destroy();
    int Copy(CMyTag* other);
    int IsEmpty();

    // 1 when the writer can write this subtree so that the reader reads it
    // back, else XML_WRITE_UNREADABLE.
    int CanWrite();
    // Writes this element and its children at depth (tabs), FF FE first at
    // depth 0.  1 written; 0 no file or a failed write; XML_WRITE_UNREADABLE
    // (nothing written) when CanWrite refuses.
    int WriteToFile(void* file, int depth);

private:
    int Parse(const char* text, int length, int level);
    // A child element from its "<" in text: the position of its final ">"
    // (inside text), or a negative code.
    int ParseChild(const char* text, int length, int level);
    int WriteTree(void* file, int depth);
    int WriteLine(void* file);
    _MY_TAG_ATTRIBUTE_STRUCT* AppendAttribute(const char* name, const char* value);
    void FreeChildren();
    void RemoveLastChild();
    void FreeAttributes();
    int Level();

    CDynString m_sName;
    CDynString m_sValue;
    CDynString m_sWork1;
    CDynString m_sWork2;
    _MY_TAG_ATTRIBUTE_STRUCT m_FirstAttribute;
    _MY_TAG_CHILD_STRUCT m_FirstChild;
    _MY_TAG_CHILD_STRUCT* m_pChildCursor;
    CMyTag* m_pParent;
    _MY_TAG_CHILD_STRUCT* m_pLastChild;  // the end of the child list, for appending
};
