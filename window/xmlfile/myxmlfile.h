// CMyXMLFile: an XML document bound to a file, with a cursor (the current
// tag) through which callers walk and edit the tree of CMyTag elements.
//
// Language files are only read: Open, Parse, GetTag moves, the current
// tag's name and attributes, Close.  A file opened without create is opened
// read-only, so a write-protected language file can be read; Save opens it
// for writing only when it is saved.
//
// Platform-neutral: the file calls go through xmlfileio.h.
#pragma once

#include "window/xmlfile/mytag.h"

// Moves of GetTag.
enum
{
    XML_TAG_ROOT = 1,
    XML_TAG_FIRST_CHILD = 16,
    XML_TAG_NEXT = 256,
    XML_TAG_PREVIOUS = 512,
    XML_TAG_PARENT = 4096,
};

// Largest file ReadFile takes in; language files are a few kilobytes.
const int XML_MAX_FILE_SIZE = 16 * 1024 * 1024;

class PANEWORKS_API CMyXMLFile : public CMyObject
{
public:
    CMyXMLFile();
    ~CMyXMLFile() override;

    CMyXMLFile(const CMyXMLFile&) = delete;
    CMyXMLFile& operator=(const CMyXMLFile&) = delete;

    // Closes what is open, then opens the file (read-only, shared; create 1:
    // for reading and writing, created when missing) and reads it whole.
    // 1 when at least one byte was read; 0 otherwise (a handle to an empty
    // or new file stays open for Save).
    int Open(const char* fileName, int create);
    // 1 whole file read; 0 empty file; -1 no file open; -2 size not
    // available; -3 no memory; -4 read failed; -5 fewer bytes than the size;
    // -6 the file is larger than XML_MAX_FILE_SIZE.
    int ReadFile();
    // The position of the root's final ">" (above 0), or 0 / a negative
    // code of CMyTag::Insert; on failure the text holds the message.
    int Parse();
    // 1 saved; 0 no open file or a failed open or write (the file may then
    // be cut short; IsFileModified stays 1); XML_WRITE_UNREADABLE when the
    // tree holds what the reader could not read back (nothing written).
    int Save();
    // The same into a file created anew under fileName.
    int SaveAs(const char* fileName);
    void Close();
    void CloseFile();

    int GetTag(unsigned long move);
    int GetRootTag() { return GetTag(XML_TAG_ROOT); }
    int GetFirstChildTag() { return GetTag(XML_TAG_FIRST_CHILD); }
    int GetNextTag() { return GetTag(XML_TAG_NEXT); }
    int GetPreviousTag() { return GetTag(XML_TAG_PREVIOUS); }
    int GetParentTag() { return GetTag(XML_TAG_PARENT); }

    const char* GetCurrentTagName();
    const char* GetCurrentTagValue();
    const char* GetCurrentTagAttribute(const char* name);

    int SetTag(unsigned long move, const char* name, int always);
    int SetFirstChildTag(const char* name, int always);
    int SetNextTag(const char* name, int always);
    int SetCurrentTagName(const char* name);
    int SetCurrentTagValue(const char* text);
    int SetCurrentTagAttribute(const char* name, const char* value);
    int DeleteChildTag(const char* name);
    int RenameCurrentTag(const char* newName, const char* oldName);

    int Copy(CMyXMLFile* other);
    int IsEmpty();
    const char* GetFileName();
    int IsFileModified();

protected:
    void* m_hFile;       // the open file; null when none
    int m_nSize;         // size of the text held in m_sText
    CDynString m_sText;  // the whole file text, NUL-terminated
    CDynString m_sFileName;
    CMyTag m_Root;
    CMyTag* m_pCurrent;  // the cursor; null until set
    int m_bModified;

private:
    int WriteTree();
    int m_bWritable;  // the handle was opened for writing
};
