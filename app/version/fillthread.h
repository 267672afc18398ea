// CFillTesterThread of Version: fills the tree with the installed tester
// libraries, the fixtures found on COM1 to COM15 and, under each tester, its
// test libraries; keeps their records for the details pane.
//
// It runs on its own thread and reaches the tree only by sent messages.  The
// owner stops it by RequestStop (checked between libraries and ports) and
// waits until IsRunning is 0 before the tree and the data go.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "window/dynstring/dynstring.h"
#include "window/thread/mythread.h"

class CTesterData;

class CFillTesterThread : public CMyThread
{
public:
    CFillTesterThread();
    ~CFillTesterThread() override;
    // Parameters: the application data, the tree window.
    int Run() override;
    void RequestStop() { m_bStop = 1; }

private:
    HTREEITEM InsertItem(HWND hTree, HTREEITEM hParent, const char* pText, unsigned short nData);
    void ListTesters(CTesterData* pData, HWND hTree, HTREEITEM hRoot);
    void ProbePorts(CTesterData* pData, HWND hTree, HTREEITEM hRoot);
    void ListTestLibraries(CTesterData* pData, HWND hTree, HTREEITEM hRoot);

    CDynString m_sScratch;
    volatile LONG m_bStop;
};
