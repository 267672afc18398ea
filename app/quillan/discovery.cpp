#include "app/quillan/discovery.h"

#include <string.h>

#include <new>

#include "app/quillan/pathjoin.h"
#include "window/base/linkedlist.h"

namespace {

// Case-insensitive order of ASCII letters, on unsigned char, as a Windows
// file system lists its names.
int CompareNames(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 'a' + 'A');
        if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 'a' + 'A');
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

// The names of one folder's search, sorted.
class CNameList
{
public:
    CNameList() : m_pNames(nullptr), m_nCount(0), m_nSize(0) {}
    ~CNameList()
    {
        for (int i = 0; i < m_nCount; ++i) delete[] m_pNames[i];
        delete[] m_pNames;
    }
    CNameList(const CNameList&) = delete;
    CNameList& operator=(const CNameList&) = delete;

    // bFolders: collect the sub-folders ("." and ".." left out), else files.
    int Find(const char* pPattern, int bFolders)
    {
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA(pPattern, &fd);
        if (h == INVALID_HANDLE_VALUE) return 1;
        int ok = 1;
        do {
            int isDir = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            if (bFolders != isDir) continue;
            if (isDir && (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, ".."))) continue;
            if (!Add(fd.cFileName))
            {
                ok = 0;
                break;
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        Sort();
        return ok;
    }
    int GetCount() const { return m_nCount; }
    const char* Get(int i) const { return m_pNames[i]; }

private:
    int Add(const char* s)
    {
        if (m_nCount == m_nSize)
        {
            int n = m_nSize ? m_nSize * 2 : 16;
            char** p = new (std::nothrow) char*[n];
            if (!p) return 0;
            for (int i = 0; i < m_nCount; ++i) p[i] = m_pNames[i];
            delete[] m_pNames;
            m_pNames = p;
            m_nSize = n;
        }
        size_t len = strlen(s);
        char* c = new (std::nothrow) char[len + 1];
        if (!c) return 0;
        memcpy(c, s, len + 1);
        m_pNames[m_nCount++] = c;
        return 1;
    }
    void Sort()
    {
        for (int i = 1; i < m_nCount; ++i)
        {
            char* v = m_pNames[i];
            int j = i - 1;
            while (j >= 0 && CompareNames(m_pNames[j], v) > 0)
            {
                m_pNames[j + 1] = m_pNames[j];
                --j;
            }
            m_pNames[j + 1] = v;
        }
    }
    char** m_pNames;
    int m_nCount;
    int m_nSize;
};

int CopyText(char* pTo, size_t nSize, const char* pFrom)
{
    size_t n = strlen(pFrom);
    if (n >= nSize) return 0;
    memcpy(pTo, pFrom, n + 1);
    return 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// CTesterLibraries

CTesterLibraries::CTesterLibraries() : m_pFirst(nullptr), m_pCursor(nullptr)
{
    m_sStartFolder.InitBuffer(MAX_PATH);
    m_sScratch.InitBuffer(MAX_PATH);
}

CTesterLibraries::~CTesterLibraries() { FreeAll(); }

int CTesterLibraries::SetStartFolder(const char* pFolder)
{
    if (!pFolder || strlen(pFolder) >= MAX_PATH) return 0;
    return m_sStartFolder.SetString(pFolder, static_cast<int>(strlen(pFolder)));
}

void CTesterLibraries::Free(_TESTER_DLL_STRUCT* p)
{
    if (p->hModule)
    {
        FreeLibrary(p->hModule);
        p->hModule = nullptr;
    }
    p->bHoldsTestObjects = 0;
}

void CTesterLibraries::FreeAll()
{
    DeleteLinkedRecords(m_pFirst, [this](_TESTER_DLL_STRUCT* p) { Free(p); });
    m_pCursor = nullptr;
}

int CTesterLibraries::CountFolders()
{
    if (m_sStartFolder.GetLength() == 0) return 1;
    if (!JoinPath(m_sScratch, m_sStartFolder.GetString(), "*.*")) return 1;
    CNameList folders;
    folders.Find(m_sScratch.GetString(), 1);
    return 1 + folders.GetCount();
}

int CTesterLibraries::Append(const char* pFolder, const char* pFile)
{
    _TESTER_DLL_STRUCT* p = new (std::nothrow) _TESTER_DLL_STRUCT;
    if (!p) return 0;
    memset(p, 0, sizeof(*p));
    if (!CopyText(p->szFileName, sizeof(p->szFileName), pFile) || !CopyText(p->szFolder, sizeof(p->szFolder), pFolder))
    {
        delete p;
        return 1;  // a path too long for the record is left out, not fatal
    }
    _TESTER_DLL_STRUCT** pp = &m_pFirst;
    while (*pp) pp = &(*pp)->pNext;
    *pp = p;
    return 1;
}

int CTesterLibraries::AddFolder(const char* pFolder)
{
    CDynString pattern;
    if (!JoinPath(pattern, pFolder, "*.test")) return 0;
    CNameList files;
    if (!files.Find(pattern.GetString(), 0)) return 0;
    for (int i = 0; i < files.GetCount(); ++i)
    {
        if (!Append(pFolder, files.Get(i))) return 0;
    }
    return 1;
}

int CTesterLibraries::Scan()
{
    FreeAll();
    const char* start = m_sStartFolder.GetString();
    if (!start || !*start || !SetCurrentDirectoryA(start)) return -1;
    AddFolder(start);
    if (!JoinPath(m_sScratch, start, "*.*")) return GetCount();
    CNameList folders;
    folders.Find(m_sScratch.GetString(), 1);
    for (int i = 0; i < folders.GetCount(); ++i)
    {
        CDynString sub;
        if (!JoinPath(sub, start, folders.Get(i))) continue;
        if (sub.GetLength() >= MAX_PATH) continue;
        AddFolder(sub.GetString());
    }
    SetCurrentDirectoryA(start);
    return GetCount();
}

int CTesterLibraries::GetCount() const
{
    int n = 0;
    for (_TESTER_DLL_STRUCT* p = m_pFirst; p; p = p->pNext) ++n;
    return n;
}

int CTesterLibraries::Load(_TESTER_DLL_STRUCT* p)
{
    if (p->hModule) return 1;
    CDynString path;
    if (!JoinPath(path, p->szFolder, p->szFileName)) return 0;
    // Loaded by its full path, never by a bare name.  The library's own
    // folder is the current folder while it attaches: it finds its language
    // files there, and the libraries it links against are found beside it
    // (current folder) or beside the program (program folder).
    SetCurrentDirectoryA(p->szFolder);
    UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    p->hModule = LoadLibraryA(path.GetString());
    DWORD error = p->hModule ? 0 : GetLastError();
    SetErrorMode(oldMode);
    SetCurrentDirectoryA(m_sStartFolder.GetString());
    if (p->hModule) return 1;
    // Not a loadable 32-bit library (a text file, a 64-bit library, a cut
    // copy, a library whose own imports are missing).  Every walk tries it
    // again; the debug channel names it once per scan.
    if (p->bFailureNamed) return 0;
    p->bFailureNamed = 1;
    CDynString note;
    if (note.Format("Knihovnu %s nelze načíst (chyba %lu), přeskakuje se.\n", path.GetString(), error))
        OutputDebugStringA(note.GetString());
    return 0;
}

int CTesterLibraries::LoadAtCursor()
{
    // A file that does not load is passed over: it hides none of the
    // libraries after it.
    for (; m_pCursor; m_pCursor = m_pCursor->pNext)
    {
        if (Load(m_pCursor)) return 1;
    }
    return 0;
}

int CTesterLibraries::First()
{
    m_pCursor = m_pFirst;
    return LoadAtCursor();
}

int CTesterLibraries::Next(int bRelease)
{
    if (!m_pCursor) return 0;
    if (bRelease && m_pCursor->hModule && !m_pCursor->bHoldsTestObjects) Free(m_pCursor);
    m_pCursor = m_pCursor->pNext;
    return LoadAtCursor();
}

const char* CTesterLibraries::GetCurrentFileName() const
{
    if (!m_pCursor) return "";
    if (!m_pCursor->szFileName[0]) return "???";
    return m_pCursor->szFileName;
}

const char* CTesterLibraries::GetCurrentFolder() const { return m_pCursor ? m_pCursor->szFolder : ""; }

void* CTesterLibraries::LookUp(const char* pName, const char* pSecond)
{
    if (!m_pCursor || !m_pCursor->hModule || !pName) return nullptr;
    const char* names[2] = {pName, pSecond};
    for (int i = 0; i < 2; ++i)
    {
        if (!names[i]) continue;
        FARPROC f = GetProcAddress(m_pCursor->hModule, names[i]);
        if (f) return reinterpret_cast<void*>(f);
        if (!m_sScratch.Format("_%s", names[i])) continue;
        f = GetProcAddress(m_pCursor->hModule, m_sScratch.GetString());
        if (f) return reinterpret_cast<void*>(f);
    }
    return nullptr;
}

void CTesterLibraries::HoldCurrent()
{
    if (m_pCursor && m_pCursor->hModule) m_pCursor->bHoldsTestObjects = 1;
}

void CTesterLibraries::ReleaseTestObjects()
{
    for (_TESTER_DLL_STRUCT* p = m_pFirst; p; p = p->pNext) p->bHoldsTestObjects = 0;
}

// ---------------------------------------------------------------------------
// CListDLL

CListDLL::CListDLL() : m_pCursor(nullptr), m_pInstanceFunction(nullptr), m_nCount(0)
{
    m_First.pTest = nullptr;
    m_First.pNext = nullptr;
    memset(m_szExportNames, 0, sizeof(m_szExportNames));
    memset(m_bNameSet, 0, sizeof(m_bNameSet));
}

CListDLL::~CListDLL() { Clear(); }

void CListDLL::Clear()
{
    DeleteLinkedRecords(m_First.pNext);
    m_First.pTest = nullptr;
    m_pCursor = nullptr;
    m_nCount = 0;
}

void CListDLL::SetExportNames()
{
    static const char* const names[4] = {"GetTestInstance", "_GetTestInstance", "GetTestInstanceID",
                                         "_GetTestInstanceID"};
    for (int i = 0; i < 4; ++i)
    {
        m_bNameSet[i] = CopyText(m_szExportNames[i], sizeof(m_szExportNames[i]), names[i]);
    }
}

int CListDLL::Append(CTest* pTest)
{
    if (!m_First.pTest)
    {
        m_First.pTest = pTest;
        m_First.pNext = nullptr;
    }
    else
    {
        _TEST_OBJECT_NODE* n = new (std::nothrow) _TEST_OBJECT_NODE;
        if (!n) return 0;
        n->pTest = pTest;
        n->pNext = nullptr;
        _TEST_OBJECT_NODE* p = &m_First;
        while (p->pNext) p = p->pNext;
        p->pNext = n;
    }
    ++m_nCount;
    return 1;
}

int CListDLL::Collect(CTesterLibraries* pLibraries, unsigned short nTesterID)
{
    SetExportNames();
    if (!pLibraries) return -3;
    const char* start = pLibraries->GetStartFolder();
    if (!start || !*start || !SetCurrentDirectoryA(start)) return -3;
    Clear();
    pLibraries->ReleaseTestObjects();

    for (int ok = pLibraries->First(); ok;)
    {
        PFN_GET_TEST_INSTANCE_ID pId =
            pLibraries->LookUpAs<PFN_GET_TEST_INSTANCE_ID>(m_szExportNames[2], m_szExportNames[3]);
        int match = 1;
        if (pId)
        {
            unsigned short id = static_cast<unsigned short>(pId(0));
            match = (id == nTesterID || nTesterID == 0xFFFF);
        }
        m_pInstanceFunction = nullptr;
        if (match)
        {
            m_pInstanceFunction = pLibraries->LookUpAs<PFN_GET_TEST_INSTANCE>(m_szExportNames[0], m_szExportNames[1]);
        }
        if (m_pInstanceFunction)
        {
            CTest* pTest = m_pInstanceFunction(0);
            if (!pTest) return -3;  // the objects before it stay
            if (!Append(pTest)) return -3;
            pLibraries->HoldCurrent();
        }
        ok = pLibraries->Next(1);
    }
    return m_nCount;
}

CTest* CListDLL::GetFirst()
{
    m_pCursor = &m_First;
    return m_First.pTest;
}

CTest* CListDLL::GetNext()
{
    if (!m_pCursor) return nullptr;
    m_pCursor = m_pCursor->pNext;
    return m_pCursor ? m_pCursor->pTest : nullptr;
}

// ---------------------------------------------------------------------------
// discovery steps

int QueryTesterIdentity(CTesterLibraries& libraries, CMyIniFile* pSettings, unsigned short* pID,
                        const char** pDescription)
{
    if (pDescription) *pDescription = nullptr;
    PFN_GET_TESTER_ID pGetID = libraries.LookUpAs<PFN_GET_TESTER_ID>("GetTesterID");
    if (!pGetID) return 0;
    int version = 1;
    unsigned short id = static_cast<unsigned short>(pGetID(&version, pSettings));
    if (version != TESTER_INTERFACE_VERSION) return 0;
    if (pID) *pID = id;
    if (pDescription)
    {
        PFN_GET_TESTER_DESCRIPTION pDesc = libraries.LookUpAs<PFN_GET_TESTER_DESCRIPTION>("GetTesterDescription");
        if (pDesc) *pDescription = pDesc(0);
    }
    return 1;
}

int QueryTesterID(CTesterLibraries& libraries, CMyIniFile* pSettings, unsigned short* pID)
{
    PFN_GET_TESTER_ID pGetID = libraries.LookUpAs<PFN_GET_TESTER_ID>("GetTesterID");
    if (!pGetID) return 0;
    unsigned short id = static_cast<unsigned short>(pGetID(nullptr, pSettings));
    if (pID) *pID = id;
    return 1;
}
