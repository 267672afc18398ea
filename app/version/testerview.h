// CTesterView of Version: the tree of installed testers and libraries
// (left) and the details of the selected item (right), in a vertical
// splitter.  Selecting an item shows its details and starts Quillan with
// "_Tester_Version_".
//
// Runs on the user-interface thread; the discovery thread fills the tree by
// sent messages while the view stays responsive.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "app/version/fillthread.h"
#include "window/bars/mybar.h"
#include "window/dynstring/dynstring.h"
#include "window/mywindow/mywindow.h"

class CTesterData;

class CTesterView : public CMyWindow
{
public:
    CTesterView();
    ~CTesterView() override;

    void SetData(CTesterData* pData) { m_pData = pData; }
    // 1 while the discovery thread fills the tree.
    int IsDiscoveryRunning() { return m_Thread.IsRunning(); }

    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnDestroy() override;
    int OnNotify(unsigned int wParam, long lParam) override;
    int OnSize(unsigned long nType, unsigned short cx, unsigned short cy) override;
    int OnTimer(unsigned int nId, void* pTimerProc) override;

private:
    void ShowDetails(HTREEITEM hItem);
    void StartQuillan();
    void StopDiscovery();

    CMyVerticalSplitter m_Splitter;
    CFillTesterThread m_Thread;
    CDynString m_sScratch;
    int m_nRowCount;
    CTesterData* m_pData;
    HWND m_hTree;
    HWND m_hList;
    int m_bFontReferenced;
};
