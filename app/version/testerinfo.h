// The records Version keeps of what is installed: one per listed tester
// library or found fixture, each with its test libraries, their supported
// products and their extended information; and the rows of parameter and
// value that the details pane shows for a selected tree item.
//
// Platform-neutral: no <windows.h>, also built natively.  The list does not
// lock; CTesterData (versiondata.h) guards it, because the discovery thread
// appends while the user-interface thread reads.
#pragma once

#include "window/dynstring/dynstring.h"

struct _TEST_SUPORTED
{
    CDynString sName;
    _TEST_SUPORTED* pNext;
};

struct _TEST_EXTENDED_INFO
{
    CDynString sName;
    CDynString sValue;
    _TEST_EXTENDED_INFO* pNext;
};

struct _TEST_INFO
{
    CDynString sFileName;            // the test library's file name
    CDynString sModuleName;          // GetModuleName of its object
    _TEST_EXTENDED_INFO* pExtended;  // in the order the library gave them
    _TEST_SUPORTED* pSupported;
    _TEST_INFO* pNext;
};

struct _TESTER_INFO
{
    unsigned short nID;       // from GetTesterID
    int nVersion;             // what GetTesterID wrote, 1 when nothing
    CDynString sConnection;   // file name, or item text of a fixture
    CDynString sDescription;  // GetTesterDescription
    _TEST_INFO FirstTest;     // embedded head of its test libraries
    int bHasTest;             // the head holds a record
    _TESTER_INFO* pNext;
};

// The receiver of the details rows.
class CDetailRows
{
public:
    virtual ~CDetailRows() {}
    virtual void AddRow(const char* pParameter, const char* pValue) = 0;
};

class CTesterInfoList
{
public:
    CTesterInfoList();
    ~CTesterInfoList();

    CTesterInfoList(const CTesterInfoList&) = delete;
    CTesterInfoList& operator=(const CTesterInfoList&) = delete;

    void Clear();
    // Appends a tester record (the first goes into the embedded head); NULL
    // when memory ran out.  NULL texts count as empty.
    _TESTER_INFO* AddTester(unsigned short nID, int nVersion, const char* pConnection, const char* pDescription);
    // The first tester record with that ID, NULL when none.
    _TESTER_INFO* FindTester(unsigned short nID);
    int GetTesterCount() const;

    // Appends a test library record to pTester; NULL without tester or memory.
    static _TEST_INFO* AddTestLibrary(_TESTER_INFO* pTester, const char* pFileName, const char* pModuleName);
    static int AddSupported(_TEST_INFO* pTest, const char* pName);
    static int AddExtended(_TEST_INFO* pTest, const char* pName, const char* pValue);
    // The first test library of pTester whose file name equals pFileName.
    static _TEST_INFO* FindTestLibrary(_TESTER_INFO* pTester, const char* pFileName);

    // The rows for a selected tree item of text pText (at most 256
    // characters are compared) and item data nID: the tester part, the
    // library part when pText names a test library of that tester, and its
    // extended information.  Nothing when no tester record has that ID.
    void BuildDetails(unsigned short nID, const char* pText, CDetailRows& rows);

private:
    static void FreeTest(_TEST_INFO* p);
    static void FreeTester(_TESTER_INFO* p);

    _TESTER_INFO m_First;
    int m_bHasFirst;
};
