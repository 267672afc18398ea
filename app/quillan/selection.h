// The tester selection dialog and its discovery thread.
//
// The discovery thread loads every plug-in, lists the tester libraries and
// asks COM1 to COM15 for a fixture.  It drives the dialog's controls only by
// sent messages; the dialog keeps every button that would start another walk
// (OK, "Update list", "Change selected tester setting", the language box)
// disabled, and refuses to close, until the thread has ended, so walks never
// overlap and no discovery is restarted while the loader is busy.
#pragma once

#include <windows.h>

#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"
#include "window/thread/mythread.h"

class CTesterData;
class CMyIniFile;
class CTesterLibraries;

class CFillTesterThread : public CMyThread
{
public:
    CFillTesterThread();
    ~CFillTesterThread() override;
    // Parameters: the application data, the dialog window, the "opened from
    // the menu" flag (non-null when set).
    int Run() override;

private:
    enum
    {
        MAX_FIXTURE_NAMES = 64
    };
    struct FixtureName
    {
        unsigned short nID;
        int bExtern;       // the library exports GetExternTesterDescription
        CDynString sText;  // its answer, copied
    };

    // The steps of a discovery, in order.
    void PrepareList(HWND hDlg, HWND hList, int nFolders);
    void ListTesters(CTesterData* pData, HWND hDlg, HWND hList);
    void ProbePorts(CTesterData* pData, HWND hDlg, HWND hList, int nFolders);
    void SelectLastTester(CTesterData* pData, HWND hList);
    void ReleaseDialog(CTesterData* pData, HWND hDlg, HWND hList, int bFromMenu);

    void AddItem(HWND hList, const char* pText, LPARAM nData, const char* pSetting);
    void NoteFixtureName(CTesterLibraries& libraries, unsigned short nID);
    CDynString m_sScratch;
    FixtureName m_FixtureNames[MAX_FIXTURE_NAMES];
    int m_nFixtureNames;
};

class CTesterSelectionDialog : public CMyDialog
{
public:
    CTesterSelectionDialog(void* hInstance, CTesterData* pData, int bFromMenu);
    ~CTesterSelectionDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnNotify(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnHelp(tagHELPINFO* pHelp) override;
    int OnSize(unsigned long nType, unsigned short cx, unsigned short cy) override;
    int OnSizing(unsigned int nEdge, long lParam) override;

    // The setting text of a tester's list item (column 1).
    static const char* SettingText(CTesterData* pData, CMyIniFile* pSettings, unsigned short nID,
                                   const char* pLibraryText);

private:
    void StartDiscovery();
    void SetTexts();
    void FillLanguageBox();
    void Confirm();
    int Released(unsigned int nId);
    void ChangeSetting();
    void ShowHelp();
    void PlaceControls(int cx, int cy);

    CDynString m_sScratch;
    CFillTesterThread m_Thread;
    CTesterData* m_pData;
    int m_nSelected;
    void* m_hProgramInstance;
    int m_bFromMenu;
    HWND m_hList;
};
