#include "window/xmlfile/myxmlfile.h"

#include <cstring>
#include <string>

#include "window/xmlfile/xmlfileio.h"

namespace {

void Empty(CDynString& s)
{
    if (s.GetString()) s.GetString()[0] = '\0';
}

}  // namespace

CMyXMLFile::CMyXMLFile() : m_hFile(nullptr), m_nSize(0), m_pCurrent(nullptr), m_bModified(0), m_bWritable(0) {}

CMyXMLFile::~CMyXMLFile() { Close(); }

int CMyXMLFile::Open(const char* fileName, int create)
{
    Close();
    if (!fileName || !*fileName) return 0;
    void* h = (create == 1) ? XmlFileIo::OpenReadWrite(fileName, true) : XmlFileIo::OpenRead(fileName);
    if (!h) return 0;
    m_hFile = h;
    m_bWritable = (create == 1);
    if (!m_sFileName.InitBuffer(fileName))
    {
        CloseFile();
        return 0;
    }
    return ReadFile() == 1 ? 1 : 0;
}

int CMyXMLFile::ReadFile()
{
    auto fail = [this](int code) {
        Empty(m_sText);
        m_nSize = 0;
        return code;
    };
    if (!m_hFile) return fail(-1);
    long long size = XmlFileIo::Size(m_hFile);
    if (size < 0) return fail(-2);
    if (size == 0) return fail(0);
    if (size > XML_MAX_FILE_SIZE) return fail(-6);
    int n = static_cast<int>(size);
    // Capacity is twice the request: ask for half the size, rounded up.
    if (!m_sText.InitBuffer((n + 1) / 2)) return fail(-3);
    if (!XmlFileIo::Rewind(m_hFile)) return fail(-4);
    int got = XmlFileIo::Read(m_hFile, m_sText.GetString(), n);
    if (got < 0) return fail(-4);
    if (got < n) return fail(-5);
    m_sText.GetString()[n] = '\0';
    m_nSize = n;
    return 1;
}

int CMyXMLFile::Parse()
{
    const char* text = m_sText.GetString();
    int length = m_nSize;
    if (length > m_sText.GetBufferSize()) length = m_sText.GetBufferSize();
    if (!text)
    {
        text = "";
        length = 0;
    }
    int result = m_Root.Insert(text, length);
    if (result > 0) return result;
    m_sText.Format("Parsování XML souboru skončilo chybou %d", result);
    m_nSize = m_sText.GetLength();
    OutputDebugStringA(m_sText.GetString());
    return result;
}

int CMyXMLFile::WriteTree()
{
    int result = m_Root.WriteToFile(m_hFile, 0);
    if (result != 1) return result;
    if (!XmlFileIo::Truncate(m_hFile)) return 0;
    m_bModified = 0;
    return 1;
}

int CMyXMLFile::Save()
{
    if (!m_hFile) return 0;
    if (m_Root.CanWrite() != 1) return XML_WRITE_UNREADABLE;
    if (!m_bWritable)
    {
        // Opened read-only: open the same file for writing now.
        void* h = XmlFileIo::OpenReadWrite(m_sFileName.GetString() ? m_sFileName.GetString() : "", false);
        if (!h) return 0;
        XmlFileIo::Close(m_hFile);
        m_hFile = h;
        m_bWritable = 1;
    }
    if (!XmlFileIo::Rewind(m_hFile)) return 0;
    return WriteTree();
}

int CMyXMLFile::SaveAs(const char* fileName)
{
    if (!fileName || !*fileName) return 0;
    if (m_Root.CanWrite() != 1) return XML_WRITE_UNREADABLE;
    std::string name(fileName);  // may point into m_sFileName
    CloseFile();
    void* h = XmlFileIo::CreateNew(name.c_str());
    if (!h) return 0;
    m_hFile = h;
    m_bWritable = 1;
    if (!m_sFileName.InitBuffer(name.c_str())) return 0;
    return WriteTree();
}

void CMyXMLFile::CloseFile()
{
    XmlFileIo::Close(m_hFile);
    m_hFile = nullptr;
    m_bWritable = 0;
    Empty(m_sFileName);
}

void CMyXMLFile::Close()
{
    CloseFile();
    Empty(m_sText);
    m_nSize = 0;
    m_Root.Destroy();
    m_pCurrent = nullptr;
    m_bModified = 0;
}

int CMyXMLFile::GetTag(unsigned long move)
{
    if (move == XML_TAG_ROOT)
    {
        m_pCurrent = &m_Root;
        return 1;
    }
    if (!m_pCurrent) return 0;
    CMyTag* to = nullptr;
    switch (move)
    {
        case XML_TAG_FIRST_CHILD: to = m_pCurrent->GetFirstChildTag(); break;
        case XML_TAG_NEXT:
            if (CMyTag* parent = m_pCurrent->GetParent()) to = parent->GetNextChildTag();
            break;
        case XML_TAG_PREVIOUS:
            if (CMyTag* parent = m_pCurrent->GetParent()) to = parent->GetPreviousChildTag();
            break;
        case XML_TAG_PARENT: to = m_pCurrent->GetParent(); break;
        default: break;
    }
    if (!to) return 0;
    m_pCurrent = to;
    return 1;
}

const char* CMyXMLFile::GetCurrentTagName() { return m_pCurrent ? m_pCurrent->GetTagName() : nullptr; }

const char* CMyXMLFile::GetCurrentTagValue() { return m_pCurrent ? m_pCurrent->GetTagValue() : nullptr; }

const char* CMyXMLFile::GetCurrentTagAttribute(const char* name)
{
    return m_pCurrent ? m_pCurrent->GetAttribute(name) : nullptr;
}

int CMyXMLFile::SetTag(unsigned long move, const char* name, int always)
{
    if (move == XML_TAG_FIRST_CHILD) return SetFirstChildTag(name, always);
    if (move == XML_TAG_NEXT) return SetNextTag(name, always);
    return 0;
}

int CMyXMLFile::SetFirstChildTag(const char* name, int always)
{
    if (!m_pCurrent || !name || !*name) return 0;
    CMyTag* first = m_pCurrent->GetFirstChildTag();
    if (!first)
    {
        CMyTag* added = m_pCurrent->InsertChildTag(name, 1);
        if (!added) return 0;
        m_pCurrent->GetFirstChildTag();
        m_pCurrent = added;
        m_bModified = 1;
        return 1;
    }
    if (!first->GetTagName())
    {
        if (!first->SetTagName(name)) return 0;
        m_pCurrent = first;
        m_bModified = 1;
        return 1;
    }
    if (always)
    {
        m_pCurrent = first;
        return SetNextTag(name, always);
    }
    return 0;
}

int CMyXMLFile::SetNextTag(const char* name, int always)
{
    if (!m_pCurrent) return 0;
    CMyTag* parent = m_pCurrent->GetParent();
    if (!parent) return 0;
    CMyTag* tag = parent->InsertChildTag(name, always);
    if (!tag) return 0;
    m_pCurrent = tag;
    m_bModified = 1;
    return 1;
}

int CMyXMLFile::SetCurrentTagName(const char* name)
{
    if (!m_pCurrent || !m_pCurrent->SetTagName(name)) return 0;
    m_bModified = 1;
    return 1;
}

int CMyXMLFile::SetCurrentTagValue(const char* text)
{
    if (!m_pCurrent || !m_pCurrent->SetTagValue(text)) return 0;
    m_bModified = 1;
    return 1;
}

int CMyXMLFile::SetCurrentTagAttribute(const char* name, const char* value)
{
    if (!m_pCurrent || !m_pCurrent->SetAttribute(name, value)) return 0;
    m_bModified = 1;
    return 1;
}

int CMyXMLFile::DeleteChildTag(const char* name)
{
    if (!m_pCurrent || !m_pCurrent->DeleteChildTag(name)) return 0;
    m_bModified = 1;
    return 1;
}

int CMyXMLFile::RenameCurrentTag(const char* newName, const char* oldName)
{
    if (!m_pCurrent) return 0;
    if (oldName)
    {
        const char* name = m_pCurrent->GetTagName();
        if (!name || strcmp(name, oldName) != 0) return 0;
    }
    if (!m_pCurrent->ChangeTagName(newName)) return 0;
    m_bModified = 1;
    return 1;
}

int CMyXMLFile::Copy(CMyXMLFile* other)
{
    if (!other || other == this) return 0;
    Empty(m_sText);
    m_nSize = 0;
    m_Root.Destroy();
    m_pCurrent = nullptr;
    m_bModified = 1;
    return m_Root.Copy(&other->m_Root);
}

int CMyXMLFile::IsEmpty() { return m_Root.IsEmpty(); }

const char* CMyXMLFile::GetFileName()
{
    return (m_sFileName.GetString() && *m_sFileName.GetString()) ? m_sFileName.GetString() : nullptr;
}

int CMyXMLFile::IsFileModified() { return m_bModified; }
