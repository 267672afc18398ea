#include "app/quillan/language.h"

#include <stdlib.h>
#include <string.h>

#include <new>

#include "app/kitbase/ctest.h"
#include "app/quillan/texts.h"
#include "window/inifile/myinifile.h"

namespace {

// Cursor moves of CMyXMLFile::GetTag.
const unsigned long kRoot = 1;
const unsigned long kFirstChild = 16;
const unsigned long kNextSibling = 256;
const unsigned long kParent = 4096;

const char kRootName[] = "TesterLanguage";
const char kEnglish[] = "English (default)";

// Menus nest a few levels; a deeper "PopupMenu" chain in a file is not
// followed further.
const int kMaxMenuDepth = 16;

// An identifier as the files write it: leading white space, an optional
// sign, decimal digits up to the first other character; no digits read 0.
long ReadID(const char* p) { return p ? strtol(p, NULL, 10) : 0; }

int Equal(const char* a, const char* b) { return a && b && strcmp(a, b) == 0; }

const char* Text(const CDynString& s)
{
    const char* p = s.GetString();
    return p ? p : "";
}

// Replaces the text of the item at nPosition, keeping its command, its
// submenu and its state.
void SetItemText(HMENU hMenu, long nPosition, const char* pText)
{
    if (!hMenu || !pText || nPosition < 0) return;
    MENUITEMINFOA info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = (char*)pText;
    SetMenuItemInfoA(hMenu, (UINT)nPosition, TRUE, &info);
}

// Holds a critical section for one scope.
class CLock
{
public:
    explicit CLock(CRITICAL_SECTION* p) : m_p(p) { EnterCriticalSection(m_p); }
    ~CLock() { LeaveCriticalSection(m_p); }
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

private:
    CRITICAL_SECTION* m_p;
};

}  // namespace

CTesterLanguage::CTesterLanguage(const CDynString* pStartFolder)
    : m_pStartFolder(pStartFolder), m_bFileOpen(0), m_pCursor(NULL), m_nID(LANGUAGE_ENGLISH)
{
    InitializeCriticalSection(&m_Lock);
    m_First.nID = 0;
    m_First.pNext = NULL;
    m_sFileName.InitBuffer(MAX_PATH);
    m_sText.InitBuffer(MAX_PATH);
    m_sPath.InitBuffer(MAX_PATH);
}

CTesterLanguage::~CTesterLanguage()
{
    CloseCurrentFile();
    ReleaseList();
    DeleteCriticalSection(&m_Lock);
}

// ---------------------------------------------------------------------------
// current language

const char* CTesterLanguage::GetFileName() const { return Text(m_sFileName); }

const char* CTesterLanguage::GetText() const { return Text(m_sText); }

void CTesterLanguage::SetStored(const char* pText, const char* pFile)
{
    if (pText && strlen(pText) > 2) m_sText.InitBuffer(pText);
    if (pFile && strlen(pFile) > 2) m_sFileName.InitBuffer(pFile);
}

// ---------------------------------------------------------------------------
// list

int CTesterLanguage::AddRecord(const char* pFile, const char* pText, unsigned int nID)
{
    if (!pFile || !pText) return 0;
    _TESTER_DATA_LANGUAGE* p = &m_First;
    if (m_First.sFileName.GetLength() || m_First.sText.GetLength())
    {
        p = new (std::nothrow) _TESTER_DATA_LANGUAGE;
        if (!p) return 0;
        p->pNext = NULL;
    }
    if (!p->sFileName.InitBuffer(pFile) || !p->sText.InitBuffer(pText))
    {
        if (p != &m_First)
            delete p;
        else
        {
            m_First.sFileName.SetString("", 0);
            m_First.sText.SetString("", 0);
        }
        return 0;
    }
    p->nID = nID;
    if (p != &m_First)
    {
        _TESTER_DATA_LANGUAGE* last = &m_First;
        while (last->pNext) last = last->pNext;
        last->pNext = p;
    }
    return 1;
}

void CTesterLanguage::ReleaseList()
{
    _TESTER_DATA_LANGUAGE* p = m_First.pNext;
    while (p)
    {
        _TESTER_DATA_LANGUAGE* n = p->pNext;
        delete p;
        p = n;
    }
    m_First.pNext = NULL;
    m_First.nID = 0;
    m_First.sFileName.SetString("", 0);
    m_First.sText.SetString("", 0);
    m_pCursor = NULL;
}

const char* CTesterLanguage::GetFileNameOf(unsigned int nID) const
{
    if (!m_First.sFileName.GetLength()) return NULL;
    for (const _TESTER_DATA_LANGUAGE* p = &m_First; p; p = p->pNext)
    {
        if (p->nID == nID) return Text(p->sFileName);
    }
    return NULL;
}

const char* CTesterLanguage::GetTextOf(unsigned int nID) const
{
    if (!m_First.sFileName.GetLength()) return NULL;
    for (const _TESTER_DATA_LANGUAGE* p = &m_First; p; p = p->pNext)
    {
        if (p->nID == nID) return Text(p->sText);
    }
    return NULL;
}

const char* CTesterLanguage::GetFirstLanguage(unsigned int* pID)
{
    m_pCursor = m_First.sFileName.GetLength() ? &m_First : NULL;
    if (!m_pCursor) return NULL;
    if (pID) *pID = m_pCursor->nID;
    return Text(m_pCursor->sText);
}

const char* CTesterLanguage::GetNextLanguage(unsigned int* pID)
{
    if (!m_pCursor || !m_pCursor->pNext)
    {
        m_pCursor = NULL;
        return NULL;
    }
    m_pCursor = m_pCursor->pNext;
    if (pID) *pID = m_pCursor->nID;
    return Text(m_pCursor->sText);
}

int CTesterLanguage::ParseFile(CMyXMLFile& file, const char* pFileName)
{
    if (!m_pStartFolder || !pFileName || !*pFileName) return 0;
    if (!m_sPath.Format("%s\\lang\\%s", Text(*m_pStartFolder), pFileName)) return 0;
    if (!file.Open(m_sPath.GetString(), 0))
    {
        file.Close();
        return 0;
    }
    if (file.Parse() <= 0)
    {
        file.Close();
        return 0;
    }
    return 1;
}

int CTesterLanguage::Scan()
{
    ReleaseList();
    if (!m_pStartFolder || !m_pStartFolder->GetLength()) return 0;
    CDynString pattern;
    if (!pattern.Format("%s\\lang\\*.lang", Text(*m_pStartFolder))) return 0;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern.GetString(), &fd);
    if (h == INVALID_HANDLE_VALUE) return 0;
    int matched = 0;
    unsigned int valid = 0;
    CDynString text;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        CMyXMLFile file;
        if (!ParseFile(file, fd.cFileName)) continue;
        const char* language = NULL;
        if (file.GetTag(kRoot) && Equal(file.GetCurrentTagName(), kRootName))
            language = file.GetCurrentTagAttribute("language");
        // The attribute is an argument here, never a format.
        if (language && text.Format("%s (%s)", language, fd.cFileName))
        {
            unsigned int id = LANGUAGE_FIRST_FILE + valid;
            if (AddRecord(fd.cFileName, text.GetString(), id))
            {
                ++valid;
                if (!matched && Equal(GetFileName(), fd.cFileName) && Equal(GetText(), text.GetString()))
                {
                    m_nID = id;
                    matched = 1;
                }
            }
        }
        file.Close();
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return matched;
}

// ---------------------------------------------------------------------------
// switching

int CTesterLanguage::Switch(unsigned int nID)
{
    const char* file = GetFileNameOf(nID);
    if (!file)
    {
        m_sFileName.SetString("", 0);
        m_sText.SetString("", 0);
        m_nID = nID;
        return 0;
    }
    CDynString name;
    CDynString text;
    if (!name.InitBuffer(file) || !text.InitBuffer(GetTextOf(nID))) return -1;
    CMyXMLFile probe;
    if (!ParseFile(probe, name.GetString())) return -1;
    probe.Close();
    if (!m_sFileName.InitBuffer(name.GetString()) || !m_sText.InitBuffer(text.GetString())) return -1;
    m_nID = nID;
    return 1;
}

int CTesterLanguage::OpenCurrentFile()
{
    CloseCurrentFile();
    if (!m_sFileName.GetLength()) return 1;
    CLock lock(&m_Lock);
    m_bFileOpen = ParseFile(m_File, GetFileName());
    return m_bFileOpen;
}

void CTesterLanguage::CloseCurrentFile()
{
    CLock lock(&m_Lock);
    m_File.Close();
    m_bFileOpen = 0;
}

int CTesterLanguage::Change(unsigned int nID)
{
    CloseCurrentFile();
    int r = Switch(nID);
    if (r == 1) OpenCurrentFile();
    return r;
}

// ---------------------------------------------------------------------------
// cursor walks over the open file

int CTesterLanguage::AtRoot()
{
    if (!m_bFileOpen || !m_File.GetTag(kRoot)) return 0;
    return Equal(m_File.GetCurrentTagName(), kRootName);
}

// The first child of the current tag named pName; when there is none the
// cursor stays on the current tag.
int CTesterLanguage::FindChild(const char* pName)
{
    if (!m_File.GetTag(kFirstChild)) return 0;
    do {
        if (Equal(m_File.GetCurrentTagName(), pName)) return 1;
    } while (m_File.GetTag(kNextSibling));
    m_File.GetTag(kParent);
    return 0;
}

// The next sibling named pName; when there is none the cursor stays on the
// last sibling.
int CTesterLanguage::FindNext(const char* pName)
{
    while (m_File.GetTag(kNextSibling))
    {
        if (Equal(m_File.GetCurrentTagName(), pName)) return 1;
    }
    return 0;
}

int CTesterLanguage::CurrentIDIs(unsigned int nID)
{
    const char* p = m_File.GetCurrentTagAttribute("ID");
    return p && ReadID(p) == (long)nID;
}

// The first child named pName whose "ID" is nID; when there is none the
// cursor stays on the current tag.
int CTesterLanguage::FindChildWithID(const char* pName, unsigned int nID)
{
    if (!FindChild(pName)) return 0;
    do {
        if (CurrentIDIs(nID)) return 1;
    } while (FindNext(pName));
    m_File.GetTag(kParent);
    return 0;
}

const char* CTesterLanguage::CurrentAttribute(const char* pName) { return m_File.GetCurrentTagAttribute(pName); }

// "TesterLanguage" / pGroup / "DialogItem" with ID nDialog: its attribute.
const char* CTesterLanguage::FindDialogItem(const char* pGroup, unsigned int nDialog, const char* pAttribute)
{
    if (!AtRoot() || !FindChild(pGroup) || !FindChildWithID("DialogItem", nDialog)) return NULL;
    return pAttribute ? CurrentAttribute(pAttribute) : "";
}

// ---------------------------------------------------------------------------
// texts

const char* CTesterLanguage::GetMessageText(unsigned int nID)
{
    CLock lock(&m_Lock);
    const char* p = NULL;
    if (AtRoot() && FindChild("Message") && FindChildWithID("MessageItem", nID)) p = CurrentAttribute("text");
    return p ? p : BuiltInMessage(nID);
}

const char* CTesterLanguage::GetDialogName(unsigned int nDialog)
{
    CLock lock(&m_Lock);
    const char* p = FindDialogItem("Dialog", nDialog, "text");
    return p ? p : BuiltInDialogName(nDialog);
}

const char* CTesterLanguage::GetControlText(unsigned int nDialog, unsigned int nControl)
{
    CLock lock(&m_Lock);
    const char* p = NULL;
    if (FindDialogItem("Dialog", nDialog, NULL) && FindChildWithID("ControlItem", nControl))
        p = CurrentAttribute("text");
    return p ? p : BuiltInControlText(nDialog, nControl);
}

const char* CTesterLanguage::GetColumnTitle(unsigned int nDialog, unsigned int nControl, unsigned int nColumn)
{
    CLock lock(&m_Lock);
    const char* p = NULL;
    if (FindDialogItem("Dialog", nDialog, NULL) && FindChildWithID("ControlItem", nControl) &&
        FindChildWithID("ControlItemText", nColumn))
        p = CurrentAttribute("text");
    return p ? p : BuiltInColumnTitle(nDialog, nControl, nColumn);
}

const char* CTesterLanguage::GetFileDialogFilter(unsigned int nEntry)
{
    CLock lock(&m_Lock);
    const char* p = FindDialogItem("FileDialog", nEntry, "filter");
    return p ? p : BuiltInFileDialogFilter(nEntry);
}

const char* CTesterLanguage::GetFileDialogText(unsigned int nEntry)
{
    CLock lock(&m_Lock);
    const char* p = FindDialogItem("FileDialog", nEntry, "text");
    return p ? p : BuiltInFileDialogText(nEntry);
}

// ---------------------------------------------------------------------------
// menus

// The cursor stands on the tag whose children describe hMenu; it is back
// on that tag afterwards.
void CTesterLanguage::ApplyMenu(HMENU hMenu, int nDepth)
{
    if (!m_File.GetTag(kFirstChild)) return;
    do {
        const char* name = m_File.GetCurrentTagName();
        int popup = Equal(name, "PopupMenu");
        if (!popup && !Equal(name, "MenuItem")) continue;
        const char* id = CurrentAttribute("ID");
        if (!id) continue;
        long position = ReadID(id);
        SetItemText(hMenu, position, CurrentAttribute("text"));
        if (popup && nDepth < kMaxMenuDepth && position >= 0)
        {
            HMENU sub = GetSubMenu(hMenu, (int)position);
            if (sub) ApplyMenu(sub, nDepth + 1);
        }
    } while (m_File.GetTag(kNextSibling));
    m_File.GetTag(kParent);
}

int CTesterLanguage::ApplyMainMenu(HMENU hMenu, CTest* pFirst)
{
    {
        CLock lock(&m_Lock);
        if (!hMenu || !AtRoot() || !FindChild("MainMenu")) return 0;
        ApplyMenu(hMenu, 0);
    }
    if (pFirst)
    {
        pFirst->LanguageFileGetTag(kRoot, kRootName);
        pFirst->LanguageFileGetTag(kFirstChild, "MainMenu");
        pFirst->InitTestMenu(hMenu);
    }
    return 1;
}

int CTesterLanguage::ApplyContextMenu(HMENU hPopup)
{
    CLock lock(&m_Lock);
    if (!hPopup || !AtRoot() || !FindChild("FloatMenu") || !FindChildWithID("PopupMenu", 0)) return 0;
    ApplyMenu(hPopup, 0);
    return 1;
}

// ---------------------------------------------------------------------------
// language box and the tester libraries

void CTesterLanguage::FillLanguageBox(HWND hBox)
{
    if (!hBox) return;
    SendMessageA(hBox, CB_RESETCONTENT, 0, 0);
    int at = (int)SendMessageA(hBox, CB_ADDSTRING, 0, (LPARAM)kEnglish);
    if (at >= 0)
    {
        SendMessageA(hBox, CB_SETITEMDATA, at, LANGUAGE_ENGLISH);
        if (m_nID <= LANGUAGE_ENGLISH) SendMessageA(hBox, CB_SETCURSEL, at, 0);
    }
    unsigned int id = 0;
    for (const char* text = GetFirstLanguage(&id); text; text = GetNextLanguage(&id))
    {
        at = (int)SendMessageA(hBox, CB_ADDSTRING, 0, (LPARAM)text);
        if (at < 0) continue;
        SendMessageA(hBox, CB_SETITEMDATA, at, id);
        if (id == m_nID) SendMessageA(hBox, CB_SETCURSEL, at, 0);
    }
}

unsigned int CTesterLanguage::GetBoxSelection(HWND hBox)
{
    int sel = hBox ? (int)SendMessageA(hBox, CB_GETCURSEL, 0, 0) : CB_ERR;
    if (sel == CB_ERR) return LANGUAGE_ENGLISH;
    LRESULT data = SendMessageA(hBox, CB_GETITEMDATA, sel, 0);
    if (data == CB_ERR) return LANGUAGE_ENGLISH;
    return (unsigned int)data;
}

void CTesterLanguage::TellTester(CMyIniFile* pTesterSettings, CTest* pFirst)
{
    CDynString file;
    CDynString text;
    const char* f = GetFileNameOf(m_nID);
    const char* t = GetTextOf(m_nID);
    file.InitBuffer(f ? f : "");
    text.InitBuffer(t ? t : "");
    const char* pFile = Text(file);
    const char* pText = Text(text);
    if (pTesterSettings) pTesterSettings->WriteKey("TEST", "LANG_FILE", pFile);
    if (pFirst) pFirst->SetLanguageFile(pFile);
    if (pTesterSettings) pTesterSettings->WriteKey("TEST", "LANG", pText);
    if (pFirst)
    {
        pFirst->SetLanguage(pText);
        pFirst->LanguageFileClose();
        pFirst->LanguageFileOpen();
    }
}
