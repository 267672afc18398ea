// The plug-in exports of the frames and the one record by which a library
// binds them to its objects.
//
// A tester library defines
//     extern const _TESTER_LIBRARY g_TesterLibrary = { &g_Tester, StopWorkers };
// and a test library (or a tester library that also names its tester ID or
// hands out a test object)
//     extern const _TEST_LIBRARY g_TestLibrary = { 21072, &g_Test, nullptr };
// The exports are plain C functions (cdecl); the .def files of this folder
// export each under its name and under its name with a leading underscore.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "app/kitbase/ctest.h"

class CTesterFrame;
class CMyIniFile;

struct _TESTER_LIBRARY
{
    CTesterFrame* pTester;  // the library's static tester object
    // Stops the library's port-server workers and waits until they have
    // left; called by the library entry when the host frees the library
    // (under the loader lock: it must not wait for a thread handle), never
    // at process exit.  NULL when the library runs no worker.
    void (*pStopWorkers)();
};

struct _TEST_LIBRARY
{
    unsigned short nTesterID;             // answer of GetTestInstanceID
    CTest* pObject;                       // the static test object, or NULL
    CTest* (*pNewObject)(void* hModule);  // a new object per call, or NULL
};

extern const _TESTER_LIBRARY g_TesterLibrary;  // defined by each tester library
extern const _TEST_LIBRARY g_TestLibrary;      // defined by each test library

// The module handle of a test library (set by its entry point).
void* GetTestLibraryInstance();

extern "C" {
// Tester library.
short GetTesterID(int* pVersion, CMyIniFile* pSettings);
char* GetTesterDescription(int);
short GetTesterTestCount(int);
TBADDBITMAP* GetTesterToolbar(int);
int GetTesterMenuStringID(int);
int EditTesterSetting(CMyIniFile* pSettings);
char* GetTesterSetting(CMyIniFile* pSettings);
void* GetTesterTooltipInstance(int);
int GetTesterTooltipID(int);
// Test library.
short GetTestInstanceID(int);
CTest* GetTestInstance(int);
}

// The interface version that GetTesterID writes.
#define TESTER_INTERFACE_VERSION 7
