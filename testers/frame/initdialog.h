// CInitDialog: the port-settings dialog of a tester library (forms 1 and 2
// of the frame table's port part).
//
// It opens the saved port only to see that it can be used: a port that is
// missing or taken leaves OK disabled and shows the warning text in the 50
// pixels the window grows by (the text is hidden while the port opens).  The line itself is the library's fixed one and
// is only shown.  OK writes the open port's name as PORT_NAME of the
// tester's section.  The probe port is closed when the dialog goes.
//
// The chooser form serves a test that needs a second port of its own (a
// unit's USB port seen as a COM port): its template, title and icons come
// from the test library, it starts on COM1 and writes no setting; OK keeps
// the name (GetChosenPort), and Enter or Space released in the port list is
// OK.
#pragma once

#include "comm/connect/comm.h"
#include "testers/frame/testerframe.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

class CInitDialog : public CMyDialog
{
public:
    CInitDialog(CTesterFrame* pTester, CMyIniFile* pSettings, void* hOwner);
    // The chooser form: port gives the template and its constants, nTitle
    // the dialog name of the title.
    CInitDialog(CTesterFrame* pTester, const _TESTER_PORT_DIALOG& port, void* hModule, unsigned int nTitle,
                void* hOwner);
    ~CInitDialog() override;

    // The port chosen with OK (chooser form); NULL when none was.
    const char* GetChosenPort() const;

    int ShowModalDialog() override { return ShowModalFromModule(m_hModule); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

    int FillPortLists();
    // 1, or 0 (form 2) when the asked-for port is not in the list.
    int UpdatePortState();
    int ChangePort();
    int SavePortSetting();
    int ShowPortInfo();

private:
    unsigned int Id(unsigned int nOffset) const { return m_pPort->nBase + nOffset; }
    // Opens the named port in the probe port, when the name is a port name.
    void OpenProbe(const char* pName);
    int ErrorBox(unsigned int nMessage, unsigned int nIcon);
    void SubclassPortList();
    static LRESULT CALLBACK PortListProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    CComm m_Port;              // the probe port, opened not overlapped
    CMyColoredText m_Warning;  // control B+11
    RECT m_rcWindow;           // window rectangle at start
    CMyIniFile* m_pSettings;   // lent by the host
    void* m_hModule;           // the library: template and icons
    CDynString m_sWork;        // the port name asked for last
    CTesterFrame* m_pTester;   // source of the texts
    const _TESTER_PORT_DIALOG* m_pPort;
    unsigned int m_nTitle = 0;  // chooser form: the dialog name of the title; 0: the settings form
    CDynString m_sChosen;
    WNDPROC m_pListProc = nullptr;  // the port list's own procedure
};
