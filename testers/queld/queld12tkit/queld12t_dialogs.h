// The dialogs of the /T bargraph libraries (templates in queld12t.rci,
// controls in resource.h): the online setup of the baud rate, the current
// configuration, the running light with the inputs and counters, the manual
// bargraphs and the offline configuration files.  Each is a local object of
// the test operation that shows it, with the main window as parent and the
// library's module.
#pragma once

#include "testers/queld/display/mybargraf.h"
#include "testers/queld/queldrig/display_eeprom.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CQueld12TKit;

// The base of the five: module, test object, the texts of its template.
class CQueld12TDialog : public CMyDialog
{
public:
    CQueld12TDialog(unsigned int nDialog, void* hParent, void* hModule, CQueld12TKit* pTest);
    int ShowModalDialog() override;

protected:
    // Caption and the texts of the controls, from the test object.
    void SetTexts(const unsigned int* pIds, int nIds);
    // Fills a drop-down list with the nine speeds.
    void FillSpeeds(unsigned int nList);
    // Selects the entry of a speed code; none for a code outside 1 to 9.
    void SelectSpeed(unsigned int nList, int nCode);

    void* m_hModule;
    CQueld12TKit* m_pTest;
    unsigned int m_nTemplate;
};

// Setup: writes the configuration of the chosen speed to the display in its
// setup mode and stores it with "!".  1 stored; 7 the display did not
// confirm; 2 cancelled ("*") or closed (nothing sent).
class CQueld12TSetupDialog : public CQueld12TDialog
{
public:
    CQueld12TSetupDialog(void* hParent, void* hModule, CQueld12TKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    // The speed code of the configuration just written.
    int GetSpeed() { return m_Model.GetSpeed(); }

private:
    void Set();
    CDynString m_sCommand;
    CDisplayEEPROM m_Model;
};

// The baud rate of the display's configuration; the display leaves setup
// mode.
class CQueld12TShowDialog : public CQueld12TDialog
{
public:
    CQueld12TShowDialog(void* hParent, void* hModule, CQueld12TKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
};

// The running light over every segment while the answers show the inputs,
// counters and resets; the worker runs until the dialog goes, which waits
// for it.
class CQueld12TTestDialog : public CQueld12TDialog
{
public:
    CQueld12TTestDialog(void* hParent, void* hModule, CQueld12TKit* pTest);
    ~CQueld12TTestDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void Finish(int nResult);
};

// One emulated bargraph per display bargraph; every switched segment is
// sent at once and the frame's bytes are shown.
class CQueld12TManualDialog : public CQueld12TDialog
{
public:
    CQueld12TManualDialog(void* hParent, void* hModule, CQueld12TKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void SendState();
    enum
    {
        MAX_BARS = 2
    };
    CMyBargraf m_aBar[MAX_BARS];
    CDynString m_sScratch;
    CDisplayEEPROM m_Model;
    unsigned char m_cFrame[3 * MAX_BARS + 1];
};

// The offline configuration: the speed list, saving and loading ".queld"
// files of the /T form ("%", ten digits, CR, "!").
class COfflineDisplayDialog : public CQueld12TDialog
{
public:
    COfflineDisplayDialog(void* hParent, void* hModule, CQueld12TKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void Save();
    void Load();
    CDynString m_sCommand;
    CDisplayEEPROM m_Model;
};
