#include "app/version/fillthread.h"

#include <string.h>

#include "app/kitbase/ctest.h"
#include "app/quillan/discovery.h"
#include "app/quillan/fixtureprobe.h"
#include "app/version/versiondata.h"
#include "comm/connect/connection.h"

namespace {

enum
{
    FIRST_PORT = 1,
    LAST_PORT = 15
};

// GetTesterID with the version preset to 1: Version lists a tester library
// whatever version it reports.
int CallTesterID(CTesterLibraries& libraries, CMyIniFile* pSettings, unsigned short* pID, int* pVersion)
{
    PFN_GET_TESTER_ID pGetID = libraries.LookUpAs<PFN_GET_TESTER_ID>("GetTesterID");
    if (!pGetID) return 0;
    int version = 1;
    *pID = static_cast<unsigned short>(pGetID(&version, pSettings));
    *pVersion = version;
    return 1;
}

// The text a library returned, copied at once (it belongs to the library).
void Copy(CDynString& s, const char* p) { s.InitBuffer(p ? p : ""); }

// Asks COM1 to COM15 for a fixture on a thread of its own, which has ended
// before any library is loaded again: under Wine a thread that has waited
// for a serial port event hangs in the loader at its next library load.
class CPortProbeThread : public CMyThread
{
public:
    explicit CPortProbeThread(volatile LONG* pStop) : m_pStop(pStop) { memset(m_Types, 0, sizeof(m_Types)); }
    int Run() override
    {
        CSafeConnection connection;
        for (int j = FIRST_PORT; j <= LAST_PORT && !*m_pStop; ++j) m_Types[j] = ProbeFixturePort(connection, j);
        return 1;
    }
    unsigned short m_Types[LAST_PORT + 1];

private:
    volatile LONG* m_pStop;
};

}  // namespace

CFillTesterThread::CFillTesterThread() : m_bStop(0) { m_sScratch.InitBuffer(MAX_PATH); }

CFillTesterThread::~CFillTesterThread() {}

HTREEITEM CFillTesterThread::InsertItem(HWND hTree, HTREEITEM hParent, const char* pText, unsigned short nData)
{
    TVINSERTSTRUCTA ins;
    memset(&ins, 0, sizeof(ins));
    ins.hParent = hParent;
    ins.hInsertAfter = TVI_SORT;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM;
    ins.item.pszText = const_cast<char*>(pText);
    ins.item.lParam = nData;
    return reinterpret_cast<HTREEITEM>(SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
}

void CFillTesterThread::ListTesters(CTesterData* pData, HWND hTree, HTREEITEM hRoot)
{
    CTesterLibraries& libraries = pData->GetLibraries();
    CMyIniFile* pSettings = pData->GetSettings();
    for (int ok = libraries.First(); ok && !m_bStop; ok = libraries.Next(1))
    {
        unsigned short id = 0;
        int version = 1;
        if (!CallTesterID(libraries, pSettings, &id, &version)) continue;
        PFN_GET_TESTER_DESCRIPTION pDesc = libraries.LookUpAs<PFN_GET_TESTER_DESCRIPTION>("GetTesterDescription");
        const char* desc = pDesc ? pDesc(0) : nullptr;
        if (!desc) continue;
        CDynString description;
        CDynString file;
        Copy(description, desc);
        Copy(file, libraries.GetCurrentFileName());
        {
            CRecordLock lock(pData);
            pData->GetRecords().AddTester(id, version, file.GetString(), description.GetString());
        }
        InsertItem(hTree, hRoot, file.GetString(), id);
    }
}

void CFillTesterThread::ProbePorts(CTesterData* pData, HWND hTree, HTREEITEM hRoot)
{
    CTesterLibraries& libraries = pData->GetLibraries();
    CMyIniFile* pSettings = pData->GetSettings();
    CPortProbeThread probe(&m_bStop);
    if (!probe.StartThread(0)) return;
    // At most 15 type queries; the probe sends no message, so nothing waits
    // for this thread meanwhile.
    HANDLE h = probe.GetSafeHandle();
    if (h) WaitForSingleObject(h, INFINITE);
    for (int j = FIRST_PORT; j <= LAST_PORT && !m_bStop; ++j)
    {
        unsigned short type = probe.m_Types[j];
        if (!type) continue;
        char port[16];
        wsprintfA(port, "COM%d", j);
        pData->StorePortName(type, port);
        for (int ok = libraries.First(); ok; ok = libraries.Next(1))
        {
            unsigned short id = 0;
            int version = 1;
            if (!CallTesterID(libraries, pSettings, &id, &version) || id != type) continue;
            if (!m_sScratch.Format("%s [COM%d]", libraries.GetCurrentFileName(), j)) break;
            PFN_GET_TESTER_DESCRIPTION pDesc = libraries.LookUpAs<PFN_GET_TESTER_DESCRIPTION>("GetTesterDescription");
            if (pDesc)
            {
                CDynString description;
                Copy(description, pDesc(0));
                CRecordLock lock(pData);
                pData->GetRecords().AddTester(type, version, m_sScratch.GetString(), description.GetString());
            }
            InsertItem(hTree, hRoot, m_sScratch.GetString(), type);
            break;  // the walk stops at the first library of that type
        }
    }
}

void CFillTesterThread::ListTestLibraries(CTesterData* pData, HWND hTree, HTREEITEM hRoot)
{
    CTesterLibraries& libraries = pData->GetLibraries();
    for (int ok = libraries.First(); ok && !m_bStop; ok = libraries.Next(1))
    {
        PFN_GET_TEST_INSTANCE_ID pID = libraries.LookUpAs<PFN_GET_TEST_INSTANCE_ID>("GetTestInstanceID");
        if (!pID) continue;
        unsigned short id = static_cast<unsigned short>(pID(0));
        CDynString file;
        Copy(file, libraries.GetCurrentFileName());
        PFN_GET_TEST_INSTANCE pInstance = libraries.LookUpAs<PFN_GET_TEST_INSTANCE>("GetTestInstance");
        CTest* pTest = pInstance ? pInstance(0) : nullptr;
        if (pTest)
        {
            // The object belongs to its library and is never deleted here;
            // its texts are copied before the next call into it.
            CDynString module;
            Copy(module, pTest->GetModuleName());
            _TEST_INFO* pInfo = nullptr;
            {
                CRecordLock lock(pData);
                pInfo = CTesterInfoList::AddTestLibrary(pData->GetRecords().FindTester(id), file.GetString(),
                                                        module.GetString());
            }
            if (pInfo)
            {
                int count = pTest->GetSupportedTestCount();
                for (int i = 0; i < count; ++i)
                {
                    CDynString name;
                    Copy(name, pTest->GetSupportedTest(static_cast<unsigned int>(i)));
                    CRecordLock lock(pData);
                    CTesterInfoList::AddSupported(pInfo, name.GetString());
                }
                count = pTest->GetExtendedInfoCount();
                for (int k = 0; k < count; ++k)
                {
                    CDynString name;
                    CDynString value;
                    Copy(name, pTest->GetExtendedInfoName(static_cast<unsigned int>(k)));
                    Copy(value, pTest->GetExtendedInfo(static_cast<unsigned int>(k)));
                    CRecordLock lock(pData);
                    CTesterInfoList::AddExtended(pInfo, name.GetString(), value.GetString());
                }
            }
        }
        // Under the first tester item of that ID, whether or not an object
        // was given; a library whose tester is not listed gets no item.
        HTREEITEM hItem = reinterpret_cast<HTREEITEM>(
            SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(hRoot)));
        while (hItem)
        {
            TVITEMA item;
            memset(&item, 0, sizeof(item));
            item.mask = TVIF_PARAM;
            item.hItem = hItem;
            if (SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) &&
                static_cast<unsigned short>(item.lParam) == id)
            {
                InsertItem(hTree, hItem, file.GetString(), id);
                break;
            }
            hItem = reinterpret_cast<HTREEITEM>(
                SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(hItem)));
        }
    }
}

int CFillTesterThread::Run()
{
    CTesterData* pData = static_cast<CTesterData*>(m_pParam1);
    HWND hTree = static_cast<HWND>(m_pParam2);
    if (!pData || !hTree) return -1;
    m_bStop = 0;

    SendMessageA(hTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    {
        CRecordLock lock(pData);
        pData->GetRecords().Clear();
    }
    HTREEITEM hRoot = InsertItem(hTree, TVI_ROOT, "Testery", 0);

    pData->GetLibraries().Scan();
    ListTesters(pData, hTree, hRoot);
    ProbePorts(pData, hTree, hRoot);
    ListTestLibraries(pData, hTree, hRoot);

    if (hRoot)
    {
        SendMessageA(hTree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(hRoot));
        SendMessageA(hTree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(hRoot));
        SendMessageA(hTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(hRoot));
    }
    UpdateWindow(hTree);
    return 1;
}
