#include "app/version/testerinfo.h"

#include <stdio.h>
#include <string.h>

#include <new>

#include "window/base/linkedlist.h"

namespace {

const char kDashes[] = "-------------------------";  // 25 characters
const unsigned int kMaxItemText = 256;

int SetText(CDynString& s, const char* p)
{
    if (!p) p = "";
    return s.SetString(p, static_cast<int>(strlen(p))) ? 1 : 0;
}

const char* Text(const CDynString& s)
{
    const char* p = s.GetString();
    return p ? p : "";
}

void InitTest(_TEST_INFO* p)
{
    p->pExtended = nullptr;
    p->pSupported = nullptr;
    p->pNext = nullptr;
}

void InitTester(_TESTER_INFO* p)
{
    p->nID = 0;
    p->nVersion = 0;
    InitTest(&p->FirstTest);
    p->bHasTest = 0;
    p->pNext = nullptr;
}

void SectionHeader(CDetailRows& rows, const char* pTitle)
{
    rows.AddRow(kDashes, "");
    rows.AddRow(pTitle, "");
    rows.AddRow(kDashes, "");
}

}  // namespace

CTesterInfoList::CTesterInfoList() : m_bHasFirst(0) { InitTester(&m_First); }

CTesterInfoList::~CTesterInfoList() { Clear(); }

void CTesterInfoList::FreeTest(_TEST_INFO* p)
{
    DeleteLinkedRecords(p->pSupported);
    DeleteLinkedRecords(p->pExtended);
}

void CTesterInfoList::FreeTester(_TESTER_INFO* p)
{
    if (p->bHasTest) FreeTest(&p->FirstTest);
    DeleteLinkedRecords(p->FirstTest.pNext, [](_TEST_INFO* t) { FreeTest(t); });
    p->bHasTest = 0;
}

void CTesterInfoList::Clear()
{
    if (m_bHasFirst) FreeTester(&m_First);
    DeleteLinkedRecords(m_First.pNext, [](_TESTER_INFO* p) { FreeTester(p); });
    InitTester(&m_First);
    m_bHasFirst = 0;
}

_TESTER_INFO* CTesterInfoList::AddTester(unsigned short nID, int nVersion, const char* pConnection,
                                         const char* pDescription)
{
    _TESTER_INFO* p = &m_First;
    if (m_bHasFirst)
    {
        p = new (std::nothrow) _TESTER_INFO;
        if (!p) return nullptr;
        InitTester(p);
    }
    if (!SetText(p->sConnection, pConnection) || !SetText(p->sDescription, pDescription))
    {
        if (p != &m_First) delete p;
        return nullptr;
    }
    p->nID = nID;
    p->nVersion = nVersion;
    if (p == &m_First)
    {
        m_bHasFirst = 1;
    }
    else
    {
        _TESTER_INFO* last = &m_First;
        while (last->pNext) last = last->pNext;
        last->pNext = p;
    }
    return p;
}

_TESTER_INFO* CTesterInfoList::FindTester(unsigned short nID)
{
    if (!m_bHasFirst) return nullptr;
    for (_TESTER_INFO* p = &m_First; p; p = p->pNext)
    {
        if (p->nID == nID) return p;
    }
    return nullptr;
}

int CTesterInfoList::GetTesterCount() const
{
    if (!m_bHasFirst) return 0;
    int n = 0;
    for (const _TESTER_INFO* p = &m_First; p; p = p->pNext) ++n;
    return n;
}

_TEST_INFO* CTesterInfoList::AddTestLibrary(_TESTER_INFO* pTester, const char* pFileName, const char* pModuleName)
{
    if (!pTester) return nullptr;
    _TEST_INFO* p = &pTester->FirstTest;
    if (pTester->bHasTest)
    {
        p = new (std::nothrow) _TEST_INFO;
        if (!p) return nullptr;
        InitTest(p);
    }
    if (!SetText(p->sFileName, pFileName) || !SetText(p->sModuleName, pModuleName))
    {
        if (p != &pTester->FirstTest) delete p;
        return nullptr;
    }
    if (p == &pTester->FirstTest)
    {
        pTester->bHasTest = 1;
    }
    else
    {
        _TEST_INFO* last = &pTester->FirstTest;
        while (last->pNext) last = last->pNext;
        last->pNext = p;
    }
    return p;
}

int CTesterInfoList::AddSupported(_TEST_INFO* pTest, const char* pName)
{
    if (!pTest) return 0;
    _TEST_SUPORTED* p = new (std::nothrow) _TEST_SUPORTED;
    if (!p) return 0;
    p->pNext = nullptr;
    if (!SetText(p->sName, pName))
    {
        delete p;
        return 0;
    }
    _TEST_SUPORTED** pp = &pTest->pSupported;
    while (*pp) pp = &(*pp)->pNext;
    *pp = p;
    return 1;
}

int CTesterInfoList::AddExtended(_TEST_INFO* pTest, const char* pName, const char* pValue)
{
    if (!pTest) return 0;
    _TEST_EXTENDED_INFO* p = new (std::nothrow) _TEST_EXTENDED_INFO;
    if (!p) return 0;
    p->pNext = nullptr;
    if (!SetText(p->sName, pName) || !SetText(p->sValue, pValue))
    {
        delete p;
        return 0;
    }
    _TEST_EXTENDED_INFO** pp = &pTest->pExtended;
    while (*pp) pp = &(*pp)->pNext;
    *pp = p;
    return 1;
}

_TEST_INFO* CTesterInfoList::FindTestLibrary(_TESTER_INFO* pTester, const char* pFileName)
{
    if (!pTester || !pTester->bHasTest || !pFileName) return nullptr;
    for (_TEST_INFO* p = &pTester->FirstTest; p; p = p->pNext)
    {
        if (strncmp(Text(p->sFileName), pFileName, kMaxItemText) == 0) return p;
    }
    return nullptr;
}

void CTesterInfoList::BuildDetails(unsigned short nID, const char* pText, CDetailRows& rows)
{
    _TESTER_INFO* tester = FindTester(nID);
    if (!tester) return;
    char number[16];
    SectionHeader(rows, "Informace o testeru");
    snprintf(number, sizeof(number), "%u", static_cast<unsigned int>(tester->nID));
    rows.AddRow("ID testeru", number);
    snprintf(number, sizeof(number), "%d", tester->nVersion);
    rows.AddRow("Verze", number);
    rows.AddRow("Název", Text(tester->sDescription));
    rows.AddRow("Spojení", Text(tester->sConnection));

    _TEST_INFO* test = FindTestLibrary(tester, pText);
    if (!test) return;
    rows.AddRow("", "");
    rows.AddRow("", "");
    SectionHeader(rows, "Informace o knihovně");
    rows.AddRow("Název testu", Text(test->sFileName));
    rows.AddRow("Název knihovny", Text(test->sModuleName));
    rows.AddRow("", "");
    for (_TEST_SUPORTED* s = test->pSupported; s; s = s->pNext)
        rows.AddRow(s == test->pSupported ? "Podporované testy" : "", Text(s->sName));

    if (!test->pExtended) return;
    rows.AddRow("", "");
    rows.AddRow("", "");
    SectionHeader(rows, "Dodatečné informace");
    for (_TEST_EXTENDED_INFO* e = test->pExtended; e; e = e->pNext) rows.AddRow(Text(e->sName), Text(e->sValue));
}
