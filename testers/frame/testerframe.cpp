// The language machinery of the tester-library frame.
//
// Texts come from the library's open language file ("lang\<name>" in the
// library's folder, root "TesterLanguage"), else from the library's built-in
// tables; a text from the file points into the loaded file and stays valid
// until the file is closed.  Language texts are never used as formats: the
// only placeholder, "%s", is replaced literally (frametext.h).
#include "testers/frame/testerframe.h"

#include <cstring>
#include <new>

#include "testers/frame/framelanguage.h"
#include "testers/frame/framelookup.h"
#include "testers/frame/frametext.h"
#include "window/inifile/myinifile.h"
#include "window/thread/sectionlock.h"
#include "window/xmlfile/myxmlfile.h"

// ---------------------------------------------------------------- state

namespace {

// Holds the state's language lock for one scope.
class CLanguageLock : public CMySectionLock
{
public:
    explicit CLanguageLock(CTesterFrameState& s) : CMySectionLock(&s.m_LanguageLock) {}
};

}  // namespace

CTesterFrameState::CTesterFrameState(const _TESTER_FRAME_TABLE* pTable)
    : m_pTable(pTable),
      m_hInstanceDLL(nullptr),
      m_hPath(260),
      m_hLanguageFile(new (std::nothrow) CMyXMLFile()),
      m_psCurrentLanguage(nullptr),
      m_nLanguageCount(0),
      m_nLanguageID(0),
      m_nInstanceCount(0),
      m_bLangInit(0),
      m_pSettings(nullptr)
{
    m_sLanguage.nID = 0;
    m_sLanguage.pNext = nullptr;
    m_Toolbar.hInst = nullptr;
    m_Toolbar.nID = pTable ? pTable->nToolbarBitmap : 0;
    InitializeCriticalSection(&m_LanguageLock);
}

CTesterFrameState::~CTesterFrameState()
{
    LanguageListRelease(m_sLanguage);
    delete m_hLanguageFile;
    DeleteCriticalSection(&m_LanguageLock);
}

// ---------------------------------------------------------------- object

CTesterFrame::CTesterFrame(void* hInstance, CTesterFrameState& state) : CTest(hInstance), m_pFrame(&state)
{
    ++m_pFrame->m_nInstanceCount;
}

CTesterFrame::~CTesterFrame()
{
    if (--m_pFrame->m_nInstanceCount < 1) FreeLanguage();
}

void CTesterFrame::AttachLibrary(void* hModule)
{
    CTesterFrameState& s = *m_pFrame;
    s.m_hInstanceDLL = hModule;
    // The folder of the library is the current directory at attach: the
    // host changes into the plug-in's folder before it loads it.
    DWORD n = GetCurrentDirectoryA(0, nullptr);
    if (n > 0 && s.m_hPath.InitBuffer(static_cast<int>(n) + 1) &&
        GetCurrentDirectoryA(static_cast<DWORD>(s.m_hPath.GetBufferSize()), s.m_hPath.GetString()) > 0)
    {
        int len = s.m_hPath.GetLength();
        if (len == 0 || s.m_hPath.GetString()[len - 1] != '\\') s.m_hPath.Append('\\');
    }
    else
    {
        s.m_hPath.InitBuffer(260);
    }
    SetInstance(hModule);
    s.m_Toolbar.hInst = static_cast<HINSTANCE>(hModule);
    s.m_Toolbar.nID = s.m_pTable->nToolbarBitmap;
    s.m_pSettings = nullptr;
}

// ---------------------------------------------------------------- identity

char* CTesterFrame::GetModuleName() { return const_cast<char*>(GetFrameTable().pModuleName); }

int CTesterFrame::IsSupportedTest(const char* pProduct)
{
    const char* pName = GetFrameTable().pModuleName;
    return pProduct && pName && strcmp(pProduct, pName) == 0;
}

int CTesterFrame::GetSupportedTestCount() { return 1; }

char* CTesterFrame::GetSupportedTest(unsigned int i) { return i == 0 ? GetModuleName() : nullptr; }

int CTesterFrame::GetExtendedInfoCount() { return GetFrameTable().pExtendedInfo ? 1 : 0; }

char* CTesterFrame::GetExtendedInfo(unsigned int i)
{
    const char* p = GetFrameTable().pExtendedInfo;
    return p && i == 0 ? const_cast<char*>(p) : nullptr;
}

char* CTesterFrame::GetExtendedInfoName(unsigned int i)
{
    return GetFrameTable().pExtendedInfo && i == 0 ? const_cast<char*>("Popis knihovny") : nullptr;
}

int CTesterFrame::ShowHelp(void* hWnd, unsigned int nCommand, unsigned long nData)
{
    CDynString sPath(m_pFrame->m_hPath.GetString());
    const char* pFile = GetFrameTable().pHelpFile;
    if (!sPath.GetString() || !pFile || !sPath.Append(pFile)) return 0;
    return WinHelpA(static_cast<HWND>(hWnd), sPath.GetString(), nCommand, nData);
}

// ---------------------------------------------------------------- language list

void CTesterFrame::FreeLanguage()
{
    CTesterFrameState& s = *m_pFrame;
    // The head is emptied as well, so that a list built again starts in it.
    LanguageListRelease(s.m_sLanguage);
    s.m_psCurrentLanguage = nullptr;
    s.m_bLangInit = 0;
}

int CTesterFrame::InsertLanguage(const char* pFile, const char* pText, unsigned int nID)
{
    return LanguageListAdd(m_pFrame->m_sLanguage, pFile, pText, nID);
}

int CTesterFrame::IsCurrentLanguage(const char* pFile, const char* pText, unsigned int nID)
{
    if (!pFile || !pText) return 0;
    const char* pCurFile = m_pFrame->m_hLanguageFileName.GetString();
    const char* pCurText = m_pFrame->m_hLanguageValue.GetString();
    if (strcmp(pCurFile ? pCurFile : "", pFile) != 0 || strcmp(pCurText ? pCurText : "", pText) != 0) return 0;
    m_pFrame->m_nLanguageID = nID;
    return 1;
}

namespace {

// The scan's numbering: identifiers counted on from the library's count, the
// current language matched by file name and display text.
class CFrameScan : public CLanguageScanSink
{
public:
    explicit CFrameScan(CTesterFrame& frame) : m_Frame(frame), m_bMatched(0) {}
    void Found(const char* pFile, const char* pText) override
    {
        CTesterFrameState& s = m_Frame.GetFrame();
        const unsigned int nID = s.m_nLanguageCount + 1;
        m_Frame.InsertLanguage(pFile, pText, nID);
        if (m_Frame.IsCurrentLanguage(pFile, pText, nID)) m_bMatched = 1;
        ++s.m_nLanguageCount;
    }
    int Matched() const { return m_bMatched; }

private:
    CTesterFrame& m_Frame;
    int m_bMatched;
};

}  // namespace

int CTesterFrame::InitLanguage()
{
    CTesterFrameState& s = *m_pFrame;
    if (s.m_bLangInit) return 1;
    FreeLanguage();
    CFrameScan scan(*this);
    if (!LanguageScanFolder(s.m_hPath.GetString(), scan)) return 0;
    s.m_bLangInit = 1;
    return scan.Matched();
}

char* CTesterFrame::GetFirstLanguage(unsigned int* pID)
{
    CTesterFrameState& s = *m_pFrame;
    s.m_psCurrentLanguage = &s.m_sLanguage;
    if (s.m_sLanguage.nID == 0) return nullptr;  // no language file listed
    if (pID) *pID = s.m_sLanguage.nID;
    return s.m_sLanguage.sText.GetString();
}

char* CTesterFrame::GetNextLanguage(unsigned int* pID)
{
    CTesterFrameState& s = *m_pFrame;
    if (!s.m_psCurrentLanguage || !s.m_psCurrentLanguage->pNext) return nullptr;
    s.m_psCurrentLanguage = s.m_psCurrentLanguage->pNext;
    if (pID) *pID = s.m_psCurrentLanguage->nID;
    return s.m_psCurrentLanguage->sText.GetString();
}

unsigned int CTesterFrame::GetCurrentLanguageID() { return m_pFrame->m_nLanguageID; }

char* CTesterFrame::GetLanguageFileName(unsigned int nID)
{
    const _TESTER_DATA_LANGUAGE* p = LanguageListFind(m_pFrame->m_sLanguage, nID);
    return p ? const_cast<char*>(p->sFileName.GetString()) : nullptr;
}

char* CTesterFrame::GetLanguageValue(unsigned int nID)
{
    const _TESTER_DATA_LANGUAGE* p = LanguageListFind(m_pFrame->m_sLanguage, nID);
    return p ? const_cast<char*>(p->sText.GetString()) : nullptr;
}

int CTesterFrame::SetCurrentLanguage(unsigned int nID)
{
    CTesterFrameState& s = *m_pFrame;
    const _TESTER_DATA_LANGUAGE* p = LanguageListFind(s.m_sLanguage, nID);
    if (!p)
    {
        if (s.m_hLanguageFileName.GetString()) s.m_hLanguageFileName.InitBuffer(16);
        if (s.m_hLanguageValue.GetString()) s.m_hLanguageValue.InitBuffer(16);
        return 0;
    }
    CMyXMLFile file;
    const int ok = LanguageParse(file, s.m_hPath.GetString(), p->sFileName.GetString());
    file.Close();
    if (!ok) return -1;
    if (!s.m_hLanguageFileName.InitBuffer(p->sFileName.GetString()) ||
        !s.m_hLanguageValue.InitBuffer(p->sText.GetString()))
        return -1;
    s.m_nLanguageID = nID;
    return 1;
}

int CTesterFrame::SetLanguage(const char* pText) { return m_pFrame->m_hLanguageValue.InitBuffer(pText ? pText : ""); }

int CTesterFrame::SetLanguageFile(const char* pFile)
{
    // The name comes from the settings: it names a file in the library's
    // "lang" folder and nothing else.
    if (pFile && *pFile && !FrameIsPlainFileName(pFile))
    {
        m_pFrame->m_hLanguageFileName.InitBuffer(16);
        return 0;
    }
    return m_pFrame->m_hLanguageFileName.InitBuffer(pFile ? pFile : "");
}

// ---------------------------------------------------------------- language file

int CTesterFrame::LanguageFileClose()
{
    CLanguageLock lock(*m_pFrame);
    if (m_pFrame->m_hLanguageFile) m_pFrame->m_hLanguageFile->Close();
    return 1;
}

int CTesterFrame::LanguageFileOpen()
{
    CTesterFrameState& s = *m_pFrame;
    const char* pName = s.m_hLanguageFileName.GetString();
    if (!pName || !*pName) return 1;  // built-in texts
    CLanguageLock lock(s);
    // A file that does not parse is not used at all: built-in texts.
    return s.m_hLanguageFile && LanguageParse(*s.m_hLanguageFile, s.m_hPath.GetString(), pName);
}

int CTesterFrame::LanguageFileGetTag(unsigned long nKind, const char* pName)
{
    CLanguageLock lock(*m_pFrame);
    return FrameGetTag(m_pFrame->m_hLanguageFile, nKind, pName);
}

char* CTesterFrame::LanguageFileGetCurrentTagAttribute(const char* pName)
{
    CLanguageLock lock(*m_pFrame);
    CMyXMLFile* pFile = m_pFrame->m_hLanguageFile;
    if (!pFile || !pName) return nullptr;
    return const_cast<char*>(pFile->GetCurrentTagAttribute(pName));
}

char* CTesterFrame::LanguageFileGetCurrentTagName()
{
    CLanguageLock lock(*m_pFrame);
    CMyXMLFile* pFile = m_pFrame->m_hLanguageFile;
    return pFile ? const_cast<char*>(pFile->GetCurrentTagName()) : nullptr;
}

int CTesterFrame::InitTestMenu(void* hMenu)
{
    CLanguageLock lock(*m_pFrame);
    return LanguageApplyMenu(m_pFrame->m_hLanguageFile, hMenu);
}

// ---------------------------------------------------------------- text lookups

namespace {

// The language file's text, else the built-in one, else "": never NULL.
const char* FileOrBuiltIn(const char* pFile, const char* pBuiltIn)
{
    if (pFile) return pFile;
    return pBuiltIn ? pBuiltIn : "";
}

}  // namespace

const char* CTesterFrame::FindText(const _TESTER_TEXT* pTable, int nCount, unsigned int nID)
{
    for (int i = 0; pTable && i < nCount; ++i)
        if (pTable[i].nID == nID) return pTable[i].pText;
    return nullptr;
}

const char* CTesterFrame::FindControlText(const _TESTER_CONTROL_TEXT* pTable, int nCount, unsigned int nDialog,
                                          unsigned int nControl)
{
    for (int i = 0; pTable && i < nCount; ++i)
        if (pTable[i].nDialog == nDialog && pTable[i].nControl == nControl) return pTable[i].pText;
    return nullptr;
}

// The text found stays where it is after the lock is left: it belongs to the
// file's tree, which only closing the file frees.
const char* CTesterFrame::FindFileMessage(unsigned int nID)
{
    CLanguageLock lock(*m_pFrame);
    return FrameFindMessage(m_pFrame->m_hLanguageFile, nID);
}

const char* CTesterFrame::FindFileDialog(unsigned int nDialog)
{
    CLanguageLock lock(*m_pFrame);
    return FrameFindDialog(m_pFrame->m_hLanguageFile, nDialog);
}

const char* CTesterFrame::FindFileControl(unsigned int nDialog, unsigned int nControl)
{
    CLanguageLock lock(*m_pFrame);
    return FrameFindControl(m_pFrame->m_hLanguageFile, nDialog, nControl);
}

const char* CTesterFrame::GetMessageA(unsigned int nID)
{
    const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
    return FileOrBuiltIn(FindFileMessage(nID), FindText(t.pMessages, t.nMessages, nID));
}

const char* CTesterFrame::GetDialogName(unsigned int nDialog)
{
    const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
    return FileOrBuiltIn(FindFileDialog(nDialog), FindText(t.pDialogs, t.nDialogs, nDialog));
}

const char* CTesterFrame::GetDialogControlName(unsigned int nDialog, unsigned int nControl)
{
    const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
    return FileOrBuiltIn(FindFileControl(nDialog, nControl),
                         FindControlText(t.pControls, t.nControls, nDialog, nControl));
}

char* CTesterFrame::GetMenuTooltip(unsigned int nPopup, unsigned int nItem)
{
    const char* p = nullptr;
    {
        CLanguageLock lock(*m_pFrame);
        p = FrameFindTooltip(m_pFrame->m_hLanguageFile, nPopup, nItem);
    }
    if (!p && nPopup == 1)
    {
        const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
        p = FindText(t.pTooltips, t.nTooltips, nItem);
    }
    return const_cast<char*>(p ? p : "");
}
