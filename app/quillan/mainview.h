// CMainView: Quillan's main window "Tester" with its Tests menu, toolbar,
// status bar and result log view, the road of one test and the handling of
// the result lines.
//
// Everything here runs on the user-interface thread.  Test workers reach the
// window only through the synchronous WM_TEST_RESULT, which the window system
// delivers through whichever message loop runs (usually the modal loop of the
// test's dialog).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "app/quillan/saveas.h"
#include "app/quillan/selectdll.h"
#include "app/quillan/testerview.h"
#include "app/quillan/toolbar.h"
#include "app/quillan/viewhost.h"
#include "window/dynstring/dynstring.h"

class CTesterData;
class CTest;

class CMainView : public CViewHostWindow
{
public:
    CMainView();
    ~CMainView() override;

    void SetData(CTesterData* pData) { m_pData = pData; }
    CDynString& GetScratch() { return m_sScratch; }

    int OnClose() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnContextMenu(void* hWnd, int x, int y) override;
    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnNotify(unsigned int wParam, long lParam) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;

    // The road of one test; 1 when a run took place, 0 when it was refused
    // (another run is active, or the test does not exist).
    int RunTest(unsigned int nTest, unsigned short wMode, void* pData);
    // Writes a text into the result log in colour c; with bScroll the view
    // shows the buffer's current row afterwards.
    void WriteResult(unsigned char nColor, const char* pText, int bScroll);

private:
    int OnTestResult(unsigned int wParam, long lParam);
    int OnRunRequest(unsigned int wParam, long lParam);
    void BuildTestsMenu();
    void ClearTestsMenu();
    void ApplyMenuTexts();
    // The toolbar on top, the status bar at the bottom, the view between.
    void LayOut() override;
    void SetStatusTexts();
    void ChooseTesterAgain();
    void ToggleBar(CMyBar& bar, unsigned int nCommand);
    void StartVersion();
    void ShowAppHelp(unsigned int nCommand, unsigned long nData);
    void SaveResults(int bAskName);
    int WriteLog();
    // Printing: the dialog, then the log as pages on the printer's context.
    struct PrintLayout
    {
        int nLeft, nTop, nWidth;  // the printable area's left, top and width
        int nLineHeight;
        int nLinesPerPage;
    };
    void PrintResults();
    void ShowPrintError(unsigned long nCode);
    void PrintLog(HDC hdc);
    void PrintDocument(HDC hdc, const PrintLayout& layout);
    void PrintRow(HDC hdc, const char* pLine, RECT* pRect);
    char* IdentifyProduct(unsigned int nTest);
    void WriteMessageLine(unsigned int nMessage, const char* pValue);

    CTesterView m_View;
    CTesterToolbar m_Toolbar;
    CTesterStatusbar m_Statusbar;
    CDynString m_sScratch;
    CDynString m_sProduct;
    CSelectDLLDialog m_SelectDLL;
    CSaveAsDialog m_SaveAs;
    unsigned short m_nTestCount;
    void* m_hStringModule;
    int m_nTooltipID;
    int m_nLastTestID;
    int m_nLanguageCount;
    CTesterData* m_pData;
    int m_bRunning;          // a test run is active (a request then is refused)
    int m_bHaveMenuStrings;  // the tester library gave a menu string id
    int m_nMenuStringID;
    unsigned int m_nLogFilter;
    HHOOK m_hRequestHook;
};
