// CTest: the base class of every tester and test object.
//
// The virtual table of this class is the binary interface between the host
// programs and every plug-in library: the hosts only ever hold CTest pointers
// handed out by the plug-in exports.  Never reorder, insert or remove a
// virtual operation here; a tester class appends its tests after
// GetDialogControlName.  tests/abi guards the order.
#pragma once

#include "app/kitbase/kitbase_api.h"
#include "window/dynstring/dynstring.h"

// Result colour byte: background << 4 | text colour.
enum
{
    RESULT_INFO = 0x70,     // black on white: information, prompts, progress
    RESULT_ERROR = 0x71,    // red on white: errors and failed checks
    RESULT_SUCCESS = 0x72,  // green on white: passed checks and tests
    RESULT_CONFIG = 0x74,   // blue on white: configuration of the unit
    RESULT_DATA = 0x75,     // magenta on white: data read from or written to the unit
};

// Window messages between the tests and the main window (WM_USER + n).
#define WM_TEST_RESULT (0x0400 + 2)  // sent by CTest::SendTestResult
#define WM_RUN_TEST (0x0400 + 3)     // asks the main window to run test i

// Tester ID: two ASCII letters, the first in the low byte.
#define MAKE_TESTER_ID(a, b) ((unsigned short)(((unsigned char)(b) << 8) | (unsigned char)(a)))

// The record whose address travels in lParam of WM_TEST_RESULT.  It belongs
// to the sender and is valid only while the message is handled.
struct TEST_RESULT_TEXTS
{
    const char* m_pResultTitle;
    const char* m_pResultText;
};

class KITBASE_API CTest
{
public:
    explicit CTest(void* hInstance);

    // ---- the 33 virtual operations, in their binary order ----
    virtual ~CTest();                                                                                 // 1
    virtual char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest);                    // 2
    virtual char* GetModuleName();                                                                    // 3
    virtual int IsSupportedTest(const char* pProduct);                                                // 4
    virtual int GetSupportedTestCount();                                                              // 5
    virtual char* GetSupportedTest(unsigned int i);                                                   // 6
    virtual int GetExtendedInfoCount();                                                               // 7
    virtual char* GetExtendedInfo(unsigned int i);                                                    // 8
    virtual char* GetExtendedInfoName(unsigned int i);                                                // 9
    virtual int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData);          // 10
    virtual int Prepare4Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData);  // 11
    virtual int AfterTest(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData);     // 12
    virtual int GetTestID(unsigned int nTest, int nReserved);                                         // 13
    virtual int ShowHelp(void* hWnd, unsigned int nCommand, unsigned long nData);                     // 14
    virtual char* GetFirstLanguage(unsigned int* pID);                                                // 15
    virtual char* GetNextLanguage(unsigned int* pID);                                                 // 16
    virtual unsigned int GetCurrentLanguageID();                                                      // 17
    virtual int LanguageFileClose();                                                                  // 18
    virtual int SetCurrentLanguage(unsigned int nID);                                                 // 19
    virtual int LanguageFileOpen();                                                                   // 20
    virtual char* GetLanguageFileName(unsigned int nID);                                              // 21
    virtual char* GetLanguageValue(unsigned int nID);                                                 // 22
    virtual int InitTestMenu(void* hMenu);                                                            // 23
    virtual int LanguageFileGetTag(unsigned long nKind, const char* pName);                           // 24
    virtual char* LanguageFileGetCurrentTagAttribute(const char* pName);                              // 25
    virtual char* LanguageFileGetCurrentTagName();                                                    // 26
    virtual char* GetMenuTooltip(unsigned int nPopup, unsigned int nItem);                            // 27
    virtual int InitLanguage();                                                                       // 28
    virtual int SetLanguage(const char* pText);                                                       // 29
    virtual int SetLanguageFile(const char* pFile);                                                   // 30
    virtual const char* GetMessageA(unsigned int nID);                                                // 31
    virtual const char* GetDialogName(unsigned int nID);                                              // 32
    virtual const char* GetDialogControlName(unsigned int nDialog, unsigned int nControl);            // 33

    // ---- non-virtual members ----
    void SetInstance(void* hInstance);
    static void SaveBasicDLLInstance(void* hInstance);
    void* GetInstanceDLL();

    // 1 when pProduct equals one of the first nCount names, ignoring the case
    // of ASCII letters; 0 otherwise (also for NULL arguments or nCount < 0).
    int TestSupportedTest(const char* pProduct, char** pNames, int nCount);

    // Sends one result line to hWnd as WM_TEST_RESULT and waits until the
    // window has handled it.  Always returns 0.
    int SendTestResult(void* hWnd, const char* pTitle, const char* pText, int c, unsigned char nColour,
                       unsigned short e);

    static void* m_hInstanceBasicDLL;

protected:
    void* m_hInstance;
    CDynString m_sBuffer;        // scratch string for returned texts
    const char* m_pResultTitle;  // these two, in this order, form the
    const char* m_pResultText;   //  TEST_RESULT_TEXTS record of the last line
};
