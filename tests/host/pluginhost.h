// The test host: loads plug-in libraries as Quillan does, binds their exports
// and gives the tests a window that records every result line and answers
// product-database requests from a fixture table.
//
// Loading: the library is given by its full path; the current directory is
// set to the library's folder for the load (so the library sees its folder
// as Quillan shows it) and restored after it.  Every export is looked up
// under its name and then under its name with a leading underscore.
//
// Everything runs on the thread that made the window; a test's worker
// threads reach it only through the sent WM_TEST_RESULT, which the window
// procedure handles while the test's modal dialog pumps messages.
#pragma once

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/kitbase/ctest.h"
#include "testers/frame/dbrequest.h"

class CMyIniFile;

// One loaded plug-in library.
class CHostPlugin
{
public:
    CHostPlugin();
    ~CHostPlugin();
    CHostPlugin(const CHostPlugin&) = delete;
    CHostPlugin& operator=(const CHostPlugin&) = delete;

    // 1 loaded; -1 not a full path, -2 the folder cannot be entered,
    // -3 the library did not load (m_nError holds the system's code).
    int Load(const char* pPath);
    void Free();
    HMODULE Module() const { return m_hModule; }
    const std::string& Path() const { return m_sPath; }
    DWORD Error() const { return m_nError; }

    // The export under its name, else under "_" + name; NULL when neither.
    FARPROC Lookup(const char* pName) const;
    // Which of the two names resolve: bit 0 the plain name, bit 1 "_" + name.
    int ExportForms(const char* pName) const;

    // Typed calls; each returns 0 / NULL when the export is missing.
    bool Has(const char* pName) const { return Lookup(pName) != nullptr; }
    short GetTesterID(int* pVersion, CMyIniFile* pSettings) const;
    char* GetTesterDescription() const;
    short GetTesterTestCount() const;
    void* GetTesterToolbar() const;
    int GetTesterMenuStringID() const;
    int EditTesterSetting(CMyIniFile* pSettings) const;
    char* GetTesterSetting(CMyIniFile* pSettings) const;
    void* GetTesterTooltipInstance() const;
    int GetTesterTooltipID() const;
    short GetTestInstanceID() const;
    CTest* GetTestInstance() const;

private:
    HMODULE m_hModule;
    std::string m_sPath;
    DWORD m_nError;
};

// One recorded result line.
struct HostLine
{
    unsigned char nColour;  // the top byte of wParam
    unsigned int nLow;      // the low 24 bits of wParam
    std::string sTitle;
    std::string sText;
};

// One recorded product-database request.
struct HostRequest
{
    unsigned int nID;
    unsigned int nCode;
    std::string sSummary;
};

// The fixture table of the product database.  File format, one entry a line
// ("#" starts a comment, fields separated by blanks, the last field of a
// line takes the rest of it):
//   type NAME
//   types endless      (the type list starts again after its last name)
//   param TYPE ADDRESS LENGTH KIND VALUE
//   record RESULT RECORD_ID
//   reserve UNIQUE_ID MAC
//   release UNIQUE_ID
//   findmac SERIAL UNIQUE_ID MAC
//   commit STATE
//   product SERIAL CARD TYPE
//   store RESULT
class CProductDb
{
public:
    CProductDb();
    // 1 read; 0 the file cannot be read; -n a bad line n.
    int LoadFile(const char* pPath);
    int AddLine(const char* pLine);
    // Answers one request; fills the record and a summary for the log.
    // 1 when the id is a database request, 0 otherwise.
    int Answer(unsigned int nID, unsigned int nCode, void* pRecord, std::string& sSummary);

private:
    struct Param
    {
        std::string sType;
        int nAddress, nLength, nKind;
        std::string sValue;
    };
    struct Product
    {
        std::string sSerial, sCard, sType;
    };
    struct FindMac
    {
        int nSerial, nUniqueID;
        std::string sMAC;
    };
    std::vector<std::string> m_aTypes;
    size_t m_nNextType;
    bool m_bTypesEndless = false;
    std::vector<Param> m_aParams;
    size_t m_nNextParam;
    std::string m_sParamType;
    int m_nRecordResult, m_nRecordID;
    int m_nReserveID;
    std::string m_sReserveMAC;
    int m_nReleaseID;
    std::vector<FindMac> m_aFindMac;
    int m_nCommitState;
    std::vector<Product> m_aProducts;
    int m_nStoreResult;
};

// The host's own window: receiver of the result lines and owner of the
// tests' dialogs.
class CHostWindow
{
public:
    CHostWindow();
    ~CHostWindow();
    CHostWindow(const CHostWindow&) = delete;
    CHostWindow& operator=(const CHostWindow&) = delete;

    int Create(int bVisible);
    HWND Handle() const { return m_hWnd; }

    // Every line is also written to these streams as it arrives (either may
    // be NULL).
    void SetEcho(FILE* pOut, FILE* pFile)
    {
        m_pOut = pOut;
        m_pFile = pFile;
    }
    // Writes one event line to the echo streams.
    void Echo(const std::string& sLine);

    std::vector<HostLine> m_aLines;
    std::vector<HostRequest> m_aRequests;
    std::vector<std::string> m_aEvents;  // every echoed line, in order
    CProductDb m_Db;

    // "line 0x72 "title" "text"" as the host prints it.
    static std::string FormatLine(const HostLine& line);
    // A text as a quoted, escaped field (control bytes, quote, backslash).
    static std::string Quote(const char* pText);

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnTestResult(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    FILE* m_pOut;
    FILE* m_pFile;
};

// Quillan's collection and run over a set of loaded plug-ins.
class CHostSession
{
public:
    explicit CHostSession(CHostWindow& window);
    ~CHostSession();

    // Loads a library and keeps it; its result as CHostPlugin::Load.
    int Add(const char* pPath);
    CHostPlugin& Plugin(size_t i) { return *m_aPlugins[i]; }
    size_t PluginCount() const { return m_aPlugins.size(); }

    // Collects the test objects of tester ID nID (0xFFFF: every library) as
    // Quillan does: a library matches when its GetTestInstanceID answers nID
    // or when it has none; a NULL object ends the collection (-1).
    int Collect(unsigned short nID);
    std::vector<CTest*> m_aObjects;

    // Quillan's run of test i: identification on the first object, the
    // module-type answer sChoice when it answers NULL (empty: cancelled),
    // "notest", the first object that accepts the product, Test.  Events go
    // to the window's echo.  Returns Test's result, or -100 when nothing
    // was run.
    int Run(unsigned int nTest, unsigned short nMode, void* pData, const char* pPort, const char* pChoice);

private:
    CHostWindow& m_Window;
    std::vector<CHostPlugin*> m_aPlugins;
};

// Handles this thread's messages (among them the result lines a test's
// worker threads send the host's window) until cond holds, looking every
// 10 ms; false after timeoutMs.
bool HostPumpUntil(const std::function<bool()>& cond, DWORD nTimeoutMs);
