#include "app/quillan/language.h"

#include <stdlib.h>
#include <string.h>

#include <new>

#include "app/kitbase/ctest.h"
#include "app/quillan/texts.h"
#include "testers/frame/framelookup.h"
#include "window/inifile/myinifile.h"
#include "window/thread/sectionlock.h"

namespace {

// Cursor moves of CMyXMLFile::GetTag, as the tester libraries take them.
const unsigned long kRoot = XML_TAG_ROOT;
const unsigned long kFirstChild = XML_TAG_FIRST_CHILD;

const char kRootName[] = "TesterLanguage";
const char kEnglish[] = "English (default)";

int Equal(const char* a, const char* b) { return a && b && strcmp(a, b) == 0; }

const char* Text(const CDynString& s)
{
    const char* p = s.GetString();
    return p ? p : "";
}

}  // namespace

CTesterLanguage::CTesterLanguage(const CDynString* pStartFolder)
    : m_pStartFolder(pStartFolder), m_bFileOpen(0), m_pCursor(nullptr), m_nID(LANGUAGE_ENGLISH)
{
    InitializeCriticalSection(&m_Lock);
    m_First.nID = 0;
    m_First.pNext = nullptr;
    m_sFileName.InitBuffer(MAX_PATH);
    m_sText.InitBuffer(MAX_PATH);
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
    return LanguageListAdd(m_First, pFile, pText, nID);
}

void CTesterLanguage::ReleaseList()
{
    LanguageListRelease(m_First);
    m_pCursor = nullptr;
}

const char* CTesterLanguage::GetFileNameOf(unsigned int nID) const
{
    const _TESTER_DATA_LANGUAGE* p = LanguageListFind(m_First, nID);
    return p ? Text(p->sFileName) : nullptr;
}

const char* CTesterLanguage::GetTextOf(unsigned int nID) const
{
    const _TESTER_DATA_LANGUAGE* p = LanguageListFind(m_First, nID);
    return p ? Text(p->sText) : nullptr;
}

const char* CTesterLanguage::GetFirstLanguage(unsigned int* pID)
{
    m_pCursor = LanguageListFirst(m_First);
    if (!m_pCursor) return nullptr;
    if (pID) *pID = m_pCursor->nID;
    return Text(m_pCursor->sText);
}

const char* CTesterLanguage::GetNextLanguage(unsigned int* pID)
{
    if (!m_pCursor || !m_pCursor->pNext)
    {
        m_pCursor = nullptr;
        return nullptr;
    }
    m_pCursor = m_pCursor->pNext;
    if (pID) *pID = m_pCursor->nID;
    return Text(m_pCursor->sText);
}

int CTesterLanguage::ParseFile(CMyXMLFile& file, const char* pFileName)
{
    if (!m_pStartFolder || !pFileName || !*pFileName) return 0;
    return LanguageParse(file, Text(*m_pStartFolder), pFileName);
}

namespace {

// Quillan's numbering: 2901 on for the files that made it into the list;
// the first file that matches the stored language becomes current.
class CQuillanScan : public CLanguageScanSink
{
public:
    CQuillanScan(CTesterLanguage& language, unsigned int& nCurrent)
        : m_Language(language), m_nCurrent(nCurrent), m_nValid(0), m_bMatched(0)
    {}
    void Found(const char* pFile, const char* pText) override
    {
        const unsigned int id = CTesterLanguage::LANGUAGE_FIRST_FILE + m_nValid;
        if (!m_Language.AddRecord(pFile, pText, id)) return;
        ++m_nValid;
        if (!m_bMatched && Equal(m_Language.GetFileName(), pFile) && Equal(m_Language.GetText(), pText))
        {
            m_nCurrent = id;
            m_bMatched = 1;
        }
    }
    int Matched() const { return m_bMatched; }

private:
    CTesterLanguage& m_Language;
    unsigned int& m_nCurrent;
    unsigned int m_nValid;
    int m_bMatched;
};

}  // namespace

int CTesterLanguage::Scan()
{
    ReleaseList();
    if (!m_pStartFolder || !m_pStartFolder->GetLength()) return 0;
    CQuillanScan scan(*this, m_nID);
    if (!LanguageScanFolder(Text(*m_pStartFolder), scan)) return 0;
    return scan.Matched();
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
    CMySectionLock lock(&m_Lock);
    m_bFileOpen = ParseFile(m_File, GetFileName());
    return m_bFileOpen;
}

void CTesterLanguage::CloseCurrentFile()
{
    CMySectionLock lock(&m_Lock);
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

CMyXMLFile* CTesterLanguage::OpenFile() { return m_bFileOpen ? &m_File : nullptr; }

// "TesterLanguage" / pGroup / "DialogItem" with ID nDialog: its attribute.
const char* CTesterLanguage::FindDialogItem(const char* pGroup, unsigned int nDialog, const char* pAttribute)
{
    if (!FrameFindItem(OpenFile(), pGroup, "DialogItem", nDialog, FRAME_PATH_STRICT)) return NULL;
    return pAttribute ? m_File.GetCurrentTagAttribute(pAttribute) : "";
}

// ---------------------------------------------------------------------------
// texts

const char* CTesterLanguage::GetMessageText(unsigned int nID)
{
    CMySectionLock lock(&m_Lock);
    const char* p = nullptr;
    if (FrameFindItem(OpenFile(), "Message", "MessageItem", nID, FRAME_PATH_STRICT))
        p = m_File.GetCurrentTagAttribute("text");
    return p ? p : BuiltInMessage(nID);
}

const char* CTesterLanguage::GetDialogName(unsigned int nDialog)
{
    CMySectionLock lock(&m_Lock);
    const char* p = FindDialogItem("Dialog", nDialog, "text");
    return p ? p : BuiltInDialogName(nDialog);
}

const char* CTesterLanguage::GetControlText(unsigned int nDialog, unsigned int nControl)
{
    CMySectionLock lock(&m_Lock);
    const char* p = nullptr;
    if (FindDialogItem("Dialog", nDialog, NULL) && FrameFindChildWithID(&m_File, "ControlItem", nControl))
        p = m_File.GetCurrentTagAttribute("text");
    return p ? p : BuiltInControlText(nDialog, nControl);
}

const char* CTesterLanguage::GetColumnTitle(unsigned int nDialog, unsigned int nControl, unsigned int nColumn)
{
    CMySectionLock lock(&m_Lock);
    const char* p = nullptr;
    if (FindDialogItem("Dialog", nDialog, NULL) && FrameFindChildWithID(&m_File, "ControlItem", nControl) &&
        FrameFindChildWithID(&m_File, "ControlItemText", nColumn))
        p = m_File.GetCurrentTagAttribute("text");
    return p ? p : BuiltInColumnTitle(nDialog, nControl, nColumn);
}

const char* CTesterLanguage::GetFileDialogFilter(unsigned int nEntry)
{
    CMySectionLock lock(&m_Lock);
    const char* p = FindDialogItem("FileDialog", nEntry, "filter");
    return p ? p : BuiltInFileDialogFilter(nEntry);
}

const char* CTesterLanguage::GetFileDialogText(unsigned int nEntry)
{
    CMySectionLock lock(&m_Lock);
    const char* p = FindDialogItem("FileDialog", nEntry, "text");
    return p ? p : BuiltInFileDialogText(nEntry);
}

// ---------------------------------------------------------------------------
// menus

int CTesterLanguage::ApplyMainMenu(HMENU hMenu, CTest* pFirst)
{
    {
        CMySectionLock lock(&m_Lock);
        if (!hMenu || !FrameGoToSection(OpenFile(), "MainMenu", FRAME_PATH_STRICT)) return 0;
        LanguageApplyMenu(&m_File, hMenu);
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
    CMySectionLock lock(&m_Lock);
    if (!hPopup || !FrameFindItem(OpenFile(), "FloatMenu", "PopupMenu", 0, FRAME_PATH_STRICT)) return 0;
    LanguageApplyMenu(&m_File, hPopup);
    return 1;
}

// ---------------------------------------------------------------------------
// language box and the tester libraries

void CTesterLanguage::FillLanguageBox(HWND hBox)
{
    if (!hBox) return;
    SendMessageA(hBox, CB_RESETCONTENT, 0, 0);
    int at = static_cast<int>(SendMessageA(hBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kEnglish)));
    if (at >= 0)
    {
        SendMessageA(hBox, CB_SETITEMDATA, at, LANGUAGE_ENGLISH);
        if (m_nID <= LANGUAGE_ENGLISH) SendMessageA(hBox, CB_SETCURSEL, at, 0);
    }
    unsigned int id = 0;
    for (const char* text = GetFirstLanguage(&id); text; text = GetNextLanguage(&id))
    {
        at = static_cast<int>(SendMessageA(hBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
        if (at < 0) continue;
        SendMessageA(hBox, CB_SETITEMDATA, at, id);
        if (id == m_nID) SendMessageA(hBox, CB_SETCURSEL, at, 0);
    }
}

unsigned int CTesterLanguage::GetBoxSelection(HWND hBox)
{
    int sel = hBox ? static_cast<int>(SendMessageA(hBox, CB_GETCURSEL, 0, 0)) : CB_ERR;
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
