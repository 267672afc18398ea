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

#include "testers/frame/framelookup.h"
#include "testers/frame/frametext.h"
#include "window/inifile/myinifile.h"
#include "window/xmlfile/myxmlfile.h"

namespace {

// Cursor moves of the language file (CMyXMLFile::GetTag).
const unsigned long kFirstChild = XML_TAG_FIRST_CHILD;
const unsigned long kNextSibling = XML_TAG_NEXT;
const unsigned long kParent = XML_TAG_PARENT;

}  // namespace

// ---------------------------------------------------------------- state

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
}

CTesterFrameState::~CTesterFrameState()
{
    _TESTER_DATA_LANGUAGE* p = m_sLanguage.pNext;
    while (p)
    {
        _TESTER_DATA_LANGUAGE* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    m_sLanguage.pNext = nullptr;
    delete m_hLanguageFile;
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
    _TESTER_DATA_LANGUAGE* p = s.m_sLanguage.pNext;
    while (p)
    {
        _TESTER_DATA_LANGUAGE* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    s.m_sLanguage.pNext = nullptr;
    s.m_sLanguage.nID = 0;
    // The head is emptied as well, so that a list built again starts in it.
    s.m_sLanguage.sFileName.InitBuffer(16);
    s.m_sLanguage.sText.InitBuffer(16);
    s.m_psCurrentLanguage = nullptr;
    s.m_bLangInit = 0;
}

int CTesterFrame::InsertLanguage(const char* pFile, const char* pText, unsigned int nID)
{
    if (!pFile || !pText) return 0;
    _TESTER_DATA_LANGUAGE& head = m_pFrame->m_sLanguage;
    if (head.sFileName.GetLength() > 0 && head.sText.GetLength() > 0)
    {
        _TESTER_DATA_LANGUAGE* pNode = new (std::nothrow) _TESTER_DATA_LANGUAGE();
        if (!pNode) return 0;
        if (!pNode->sFileName.InitBuffer(pFile) || !pNode->sText.InitBuffer(pText))
        {
            delete pNode;
            return 0;
        }
        pNode->nID = nID;
        pNode->pNext = nullptr;
        _TESTER_DATA_LANGUAGE* pTail = &head;
        while (pTail->pNext) pTail = pTail->pNext;
        pTail->pNext = pNode;
        return 1;
    }
    if (!head.sFileName.InitBuffer(pFile) || !head.sText.InitBuffer(pText)) return 0;
    head.nID = nID;
    return 1;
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

int CTesterFrame::BuildLanguagePath(CDynString& sPath, const char* pFile)
{
    if (!FrameIsPlainFileName(pFile)) return 0;
    return sPath.InitBuffer(m_pFrame->m_hPath.GetString() ? m_pFrame->m_hPath.GetString() : "") &&
           sPath.Append("lang\\") && sPath.Append(pFile);
}

int CTesterFrame::InitLanguage()
{
    CTesterFrameState& s = *m_pFrame;
    if (s.m_bLangInit) return 1;
    FreeLanguage();

    CDynString sPattern(s.m_hPath.GetString() ? s.m_hPath.GetString() : "");
    if (!sPattern.GetString()) return 0;
    int len = sPattern.GetLength();
    if (len > 0 && sPattern.GetString()[len - 1] != '\\') sPattern.Append('\\');
    if (!sPattern.Append("lang\\*.lang")) return 0;

    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(sPattern.GetString(), &fd);
    if (hFind == INVALID_HANDLE_VALUE) return 0;

    int bMatched = 0;
    CDynString sPath;
    CDynString sText;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!BuildLanguagePath(sPath, fd.cFileName)) continue;
        CMyXMLFile file;
        if (file.Open(sPath.GetString(), 0) > 0 && file.Parse() > 0 && file.GetTag(XML_TAG_ROOT))
        {
            const char* pRoot = file.GetCurrentTagName();
            const char* pLanguage = file.GetCurrentTagAttribute("language");
            if (pRoot && strcmp(pRoot, "TesterLanguage") == 0 && pLanguage && sText.InitBuffer(pLanguage) &&
                sText.Append(" (") && sText.Append(fd.cFileName) && sText.Append(")"))
            {
                unsigned int nID = s.m_nLanguageCount + 1;
                InsertLanguage(fd.cFileName, sText.GetString(), nID);
                if (IsCurrentLanguage(fd.cFileName, sText.GetString(), nID)) bMatched = 1;
                ++s.m_nLanguageCount;
            }
        }
        file.Close();
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);

    s.m_bLangInit = 1;
    return bMatched;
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
    if (nID == 0) return nullptr;
    for (_TESTER_DATA_LANGUAGE* p = &m_pFrame->m_sLanguage; p; p = p->pNext)
        if (p->nID == nID) return p->sFileName.GetString();
    return nullptr;
}

char* CTesterFrame::GetLanguageValue(unsigned int nID)
{
    if (nID == 0) return nullptr;
    for (_TESTER_DATA_LANGUAGE* p = &m_pFrame->m_sLanguage; p; p = p->pNext)
        if (p->nID == nID) return p->sText.GetString();
    return nullptr;
}

int CTesterFrame::SetCurrentLanguage(unsigned int nID)
{
    CTesterFrameState& s = *m_pFrame;
    _TESTER_DATA_LANGUAGE* p = &s.m_sLanguage;
    while (p && (nID == 0 || p->nID != nID)) p = p->pNext;
    if (!p)
    {
        if (s.m_hLanguageFileName.GetString()) s.m_hLanguageFileName.InitBuffer(16);
        if (s.m_hLanguageValue.GetString()) s.m_hLanguageValue.InitBuffer(16);
        return 0;
    }
    CDynString sPath;
    if (!BuildLanguagePath(sPath, p->sFileName.GetString())) return -1;
    CMyXMLFile file;
    int ok = file.Open(sPath.GetString(), 0) > 0 && file.Parse() > 0;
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
    if (m_pFrame->m_hLanguageFile) m_pFrame->m_hLanguageFile->Close();
    return 1;
}

int CTesterFrame::LanguageFileOpen()
{
    CTesterFrameState& s = *m_pFrame;
    const char* pName = s.m_hLanguageFileName.GetString();
    if (!pName || !*pName) return 1;  // built-in texts
    CDynString sPath;
    if (!s.m_hLanguageFile || !BuildLanguagePath(sPath, pName)) return 0;
    if (s.m_hLanguageFile->Open(sPath.GetString(), 0) > 0 && s.m_hLanguageFile->Parse() > 0) return 1;
    // A file that does not parse is not used at all: built-in texts.
    s.m_hLanguageFile->Close();
    return 0;
}

int CTesterFrame::LanguageFileGetTag(unsigned long nKind, const char* pName)
{
    return FrameGetTag(m_pFrame->m_hLanguageFile, nKind, pName);
}

char* CTesterFrame::LanguageFileGetCurrentTagAttribute(const char* pName)
{
    CMyXMLFile* pFile = m_pFrame->m_hLanguageFile;
    if (!pFile || !pName) return nullptr;
    return const_cast<char*>(pFile->GetCurrentTagAttribute(pName));
}

char* CTesterFrame::LanguageFileGetCurrentTagName()
{
    CMyXMLFile* pFile = m_pFrame->m_hLanguageFile;
    return pFile ? const_cast<char*>(pFile->GetCurrentTagName()) : nullptr;
}

int CTesterFrame::InitTestMenu(void* hMenu)
{
    CMyXMLFile* pFile = m_pFrame->m_hLanguageFile;
    if (!pFile || !LanguageFileGetTag(kFirstChild, nullptr)) return 0;
    do {
        const char* pTag = pFile->GetCurrentTagName();
        if (!pTag) continue;
        bool bPopup = strcmp(pTag, "PopupMenu") == 0;
        if (!bPopup && strcmp(pTag, "MenuItem") != 0) continue;
        const char* pID = pFile->GetCurrentTagAttribute("ID");
        if (!pID) continue;
        long long nPos = FrameReadDecimal(pID);
        if (nPos < 0) continue;
        const char* pText = pFile->GetCurrentTagAttribute("text");
        if (pText && hMenu)
        {
            // By position, text only: the entry keeps its command and submenu.
            MENUITEMINFOA mii;
            memset(&mii, 0, sizeof(mii));
            mii.cbSize = sizeof(mii);
            mii.fMask = MIIM_STRING;
            mii.dwTypeData = const_cast<char*>(pText);
            SetMenuItemInfoA(static_cast<HMENU>(hMenu), static_cast<UINT>(nPos), TRUE, &mii);
        }
        if (bPopup)
        {
            HMENU hSub = hMenu ? GetSubMenu(static_cast<HMENU>(hMenu), static_cast<int>(nPos)) : nullptr;
            InitTestMenu(hSub);  // returns with the cursor on this tag
        }
    } while (LanguageFileGetTag(kNextSibling, nullptr));
    LanguageFileGetTag(kParent, nullptr);
    return 1;
}

// ---------------------------------------------------------------- text lookups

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

const char* CTesterFrame::FindFileMessage(unsigned int nID) { return FrameFindMessage(m_pFrame->m_hLanguageFile, nID); }

const char* CTesterFrame::FindFileDialog(unsigned int nDialog)
{
    return FrameFindDialog(m_pFrame->m_hLanguageFile, nDialog);
}

const char* CTesterFrame::FindFileControl(unsigned int nDialog, unsigned int nControl)
{
    return FrameFindControl(m_pFrame->m_hLanguageFile, nDialog, nControl);
}

const char* CTesterFrame::GetMessageA(unsigned int nID)
{
    const char* p = FindFileMessage(nID);
    if (!p)
    {
        const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
        p = FindText(t.pMessages, t.nMessages, nID);
    }
    return p ? p : "";
}

const char* CTesterFrame::GetDialogName(unsigned int nDialog)
{
    const char* p = FindFileDialog(nDialog);
    if (!p)
    {
        const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
        p = FindText(t.pDialogs, t.nDialogs, nDialog);
    }
    return p ? p : "";
}

const char* CTesterFrame::GetDialogControlName(unsigned int nDialog, unsigned int nControl)
{
    const char* p = FindFileControl(nDialog, nControl);
    if (!p)
    {
        const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
        p = FindControlText(t.pControls, t.nControls, nDialog, nControl);
    }
    return p ? p : "";
}

char* CTesterFrame::GetMenuTooltip(unsigned int nPopup, unsigned int nItem)
{
    const char* p = FrameFindTooltip(m_pFrame->m_hLanguageFile, nPopup, nItem);
    if (!p && nPopup == 1)
    {
        const _TESTER_TEXT_TABLE& t = GetFrameTable().sTexts;
        p = FindText(t.pTooltips, t.nTooltips, nItem);
    }
    return const_cast<char*>(p ? p : "");
}
