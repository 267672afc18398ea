// The list of plug-in libraries ("*.test") found in the start folder and its
// direct sub-folders, the walks over it, the binding of the exports and the
// collection of the chosen tester's test objects.
//
// Shared by Quillan and Version: nothing here touches a window.  Every
// library is loaded by its full path (never through the search path) with
// the current folder set to its own folder, and the current folder is set
// back to the start folder afterwards.  Walk order is the scan order, and the
// scan sorts the names case-insensitively, so the order does not depend on
// the file system.
//
// Who may touch what: one thread at a time (the discovery thread of the
// selection dialog, or the user-interface thread when no discovery runs).
#pragma once

#include <windows.h>

#include "window/dynstring/dynstring.h"

class CMyIniFile;
class CTest;

// One found plug-in file.
struct _TESTER_DLL_STRUCT
{
    HMODULE hModule;            // loaded library, or none
    char szFileName[MAX_PATH];  // the file's name without folder
    char szFolder[MAX_PATH];    // full path of its folder
    int bHoldsTestObjects;      // supplies a test object of the current tester
    int bFailureNamed;          // a failed load was named on the debug channel
    _TESTER_DLL_STRUCT* pNext;
};

// Entry points of the plug-ins as the host calls them (cdecl, C linkage).
typedef short (*PFN_GET_TESTER_ID)(int* pVersion, CMyIniFile* pSettings);
typedef char* (*PFN_GET_TESTER_DESCRIPTION)(int);
typedef char* (*PFN_GET_TESTER_SETTING)(CMyIniFile* pSettings);
typedef int (*PFN_EDIT_TESTER_SETTING)(CMyIniFile* pSettings);
typedef char* (*PFN_GET_EXTERN_TESTER_DESCRIPTION)(int);
typedef short (*PFN_GET_TESTER_TEST_COUNT)(int);
typedef void* (*PFN_GET_TESTER_TOOLBAR)(int);
typedef void* (*PFN_GET_TESTER_TOOLTIP_INSTANCE)(int);
typedef int (*PFN_GET_TESTER_TOOLTIP_ID)(int);
typedef int (*PFN_GET_TESTER_MENU_STRING_ID)(int);
typedef short (*PFN_GET_TEST_INSTANCE_ID)(int);
typedef CTest* (*PFN_GET_TEST_INSTANCE)(int);

// The interface version a usable tester library writes through GetTesterID.
enum
{
    TESTER_INTERFACE_VERSION = 7
};

class CTesterLibraries
{
public:
    CTesterLibraries();
    ~CTesterLibraries();

    CTesterLibraries(const CTesterLibraries&) = delete;
    CTesterLibraries& operator=(const CTesterLibraries&) = delete;

    // The start folder every walk returns to; read once by the owner.
    int SetStartFolder(const char* pFolder);
    const char* GetStartFolder() const { return m_sStartFolder.GetString(); }

    // ---- scanning ----
    // Frees every library (also those holding test objects) and deletes
    // every record.
    void FreeAll();
    // 1 plus the number of direct sub-folders of the start folder.
    int CountFolders();
    // Builds the list: "*.test" in the start folder, then in each direct
    // sub-folder, each folder's names sorted.  Returns the record count,
    // -1 when the start folder cannot be entered.
    int Scan();
    int GetCount() const;

    // ---- walks ----
    // A walk is First, then Next(release) while they answer 1.  Both stand
    // at the next library that is (now) loaded, passing over any file that
    // cannot be loaded, and answer 0 at the end of the list.
    int First();
    int Next(int bRelease);
    const char* GetCurrentFileName() const;
    const char* GetCurrentFolder() const;
    // Looks pName up, then "_" pName; then the same for pSecond when given.
    void* LookUp(const char* pName, const char* pSecond = nullptr);
    // The same, as the entry-point type F of the export (the PFN_ types).
    template <class F>
    F LookUpAs(const char* pName, const char* pSecond = nullptr)
    {
        return reinterpret_cast<F>(LookUp(pName, pSecond));
    }
    _TESTER_DLL_STRUCT* GetCurrent() const { return m_pCursor; }

    // Marks the current record as holding a test object (never freed by a
    // walk until ReleaseTestObjects).
    void HoldCurrent();
    // Clears every hold mark (the objects are not deleted; they belong to
    // their libraries).
    void ReleaseTestObjects();

private:
    int Load(_TESTER_DLL_STRUCT* p);
    int LoadAtCursor();
    void Free(_TESTER_DLL_STRUCT* p);
    int AddFolder(const char* pFolder);
    int Append(const char* pFolder, const char* pFile);

    _TESTER_DLL_STRUCT* m_pFirst;
    _TESTER_DLL_STRUCT* m_pCursor;
    CDynString m_sStartFolder;  // the folder restored after every load
    CDynString m_sScratch;      // paths and export names
};

// The test objects of the current tester.
struct _TEST_OBJECT_NODE
{
    CTest* pTest;
    _TEST_OBJECT_NODE* pNext;
};

class CListDLL
{
public:
    CListDLL();
    ~CListDLL();

    CListDLL(const CListDLL&) = delete;
    CListDLL& operator=(const CListDLL&) = delete;

    // Collects the objects of tester ID nTesterID (0xFFFF: every library)
    // from pLibraries.  Returns the count, -3 when the start folder cannot
    // be entered or a library handed out a NULL object (the objects found
    // before it stay in the list).
    int Collect(CTesterLibraries* pLibraries, unsigned short nTesterID);
    // Empties the list; the objects are not deleted.
    void Clear();

    int GetCount() const { return m_nCount; }
    CTest* GetFirst();  // sets the cursor to the first node
    CTest* GetNext();   // advances the cursor
    CTest* GetFirstObject() const { return m_First.pTest; }

private:
    void SetExportNames();
    int Append(CTest* pTest);

    _TEST_OBJECT_NODE m_First;
    _TEST_OBJECT_NODE* m_pCursor;
    PFN_GET_TEST_INSTANCE m_pInstanceFunction;
    int m_nCount;
    char m_szExportNames[4][128];
    int m_bNameSet[4];
};

// ---- discovery steps shared by the programs ----

// Asks the current library of a walk for its tester identity: 1 when it
// exports GetTesterID and reported interface version 7 (the ID goes to
// *pID), 0 otherwise.  With pDescription, also GetTesterDescription's text
// (NULL when the export is missing or answers NULL).
int QueryTesterIdentity(CTesterLibraries& libraries, CMyIniFile* pSettings, unsigned short* pID,
                        const char** pDescription);
// The ID the current library answers to GetTesterID without a version
// pointer; 0 without the export.
int QueryTesterID(CTesterLibraries& libraries, CMyIniFile* pSettings, unsigned short* pID);
