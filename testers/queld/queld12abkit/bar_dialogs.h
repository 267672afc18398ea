// The dialogs of Queld12ABKit (templates in queld12abkit.rc, controls in
// resource.h).  Each is a local object of the operation that shows it, with
// the main window (or the calling dialog) as parent and the library's
// module.
#pragma once

#include <string>
#include <vector>

#include "testers/queld/common/queld_config_dialog.h"
#include "testers/queld/common/queld_show_dialog.h"
#include "testers/queld/display/mybargraf.h"
#include "testers/queld/queldrig/display_eeprom.h"
#include "window/mydialog/mydialog.h"

class CQueldRig;

// The command-list editor of the record fields on *pText, for the state
// in force before its first line: true with the edited text.
bool QueldBarEditCommands(CMyDialog& owner, void* hModule, CQueldRig* pTest, std::string* pText, unsigned address,
                          unsigned char nSegments, bool bChecksum);

// The bargraph's own controls of a configuration dialog.
struct _Q12_BAR_IDS
{
    unsigned int nH24, nH32;
    unsigned int aInvert[3];  // bars 1, 2, 3
    unsigned int aInit[4];    // "Init state" of bars 0 to 3
};

// The configuration dialogs' bargraph part: the bar height, the inversion
// of bars 1 to 3 and the initial pattern of each bar (kept in the dialog
// until it is written).
class CBarConfigDialog : public CQueldConfigDialog
{
public:
    CBarConfigDialog(const _QUELD_CONFIG_IDS& ids, const _Q12_BAR_IDS& bars, int bOnline, void* hParent, void* hModule,
                     CQueldRig* pTest);
    ~CBarConfigDialog() override;

protected:
    QUELD_CONFIG_OWN_PART
    void TakeOwn() override;
    int CheckOwn() override { return 1; }

private:
    void EditInitState(int nBar);

    const _Q12_BAR_IDS& m_Bars;
    unsigned long m_aPattern[4];
};

// Online setup (template 2010): 1 written and confirmed, 7 not confirmed,
// 2 cancelled or closed.
class CSetupDisplayDialog : public CBarConfigDialog
{
public:
    CSetupDisplayDialog(void* hParent, void* hModule, CQueldRig* pTest);
};

// Offline configuration files (template 2023): ends with 2.
class COfflineDisplayDialog : public CBarConfigDialog
{
public:
    COfflineDisplayDialog(void* hParent, void* hModule, CQueldRig* pTest);
};

// The current configuration (template 2022).
class CShowConfigureDialog : public CQueldShowDialog
{
public:
    CShowConfigureDialog(void* hParent, void* hModule, CQueldRig* pTest);
};

// The indicator test (template 2012): the status queries and the bars'
// levels and patterns in turn, by a worker until OK, Enter, Escape or the
// close box; the dialog waits for the worker before it goes.
class CTestDisplayDialog : public CMyDialog
{
public:
    CTestDisplayDialog(void* hParent, void* hModule);
    ~CTestDisplayDialog() override;
    // The test object of the library's test state.
    static void SetParams(CQueldRig* pTest);
    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void Finish(int nResult);
    void* m_hModule;
};

// The base of the bar dialogs: module, caption and control texts.
class CBarDialog : public CMyDialog
{
public:
    CBarDialog(unsigned int nTemplate, void* hParent, void* hModule);
    ~CBarDialog() override;
    int ShowModalDialog() override;

protected:
    void SetTexts(const unsigned int* pIds, int nIds);
    // Sizes the dialog to the bar's rectangle (295 wide, bottom + 40 high)
    // and gives the rectangle of a bar at nLeft for nSegments.
    RECT BarRect(int nLeft, int nSegments);
    void FitToBars(const RECT& bar);
    // Puts control nId nFromBottom controls' heights (plus gaps) above the
    // lower right corner, 10 pixels from the right.
    void PlaceRight(unsigned int nId, int nAbove);
    // A drop-down list with the four bar names (texts nFirst.. of the
    // dialog), the first selected; the selection, 0 when none.
    void FillBars(unsigned int nList, unsigned int nFirstText);
    int SelectedBar(unsigned int nList);

    unsigned int m_nTemplate;
    void* m_hModule;
    CQueldRig* m_pTest = nullptr;
};

// The four bars clicked segment by segment, each change sent at once.
class CManualTextDialog : public CBarDialog
{
public:
    CManualTextDialog(void* hParent, void* hModule);
    void SetParams(CQueldRig* pTest) { m_pTest = pTest; }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void SendBar(int nBar);
    CMyBargraf m_aBar[4];
    CDisplayEEPROM m_Model;
};

// One bar's initial pattern for the configuration dialogs; sends nothing.
class CManualInitDialog : public CBarDialog
{
public:
    CManualInitDialog(void* hParent, void* hModule);
    void SetParams(CQueldRig* pTest, unsigned address, int nBar, unsigned long nPattern, int nHeightCode);
    unsigned long GetState() const { return m_Bar.GetLastState(); }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void ShowCommand();
    CMyBargraf m_Bar;
    int m_nHeightCode = 4;
    unsigned m_nAddress = 0;
    int m_nBar = 0;
};

// The base of the command list's bar lines: the state before the line and
// the line built.  GetCommand after 1: the record with "<CR>".
class CBarLineDialog : public CBarDialog
{
public:
    CBarLineDialog(unsigned int nTemplate, void* hParent, void* hModule) : CBarDialog(nTemplate, hParent, hModule) {}
    void SetParams(unsigned address, int nSegments, int bChecksum, CQueldRig* pTest);
    const char* GetCommand() const { return m_sCommand.c_str(); }

protected:
    unsigned m_nAddress = 0;
    int m_nSegments = 24;
    bool m_bChecksum = false;
    std::string m_sCommand;
};

// A bar pattern line: the bar from its list, the segments clicked.
class CBargrafMapDialog : public CBarLineDialog
{
public:
    CBargrafMapDialog(void* hParent, void* hModule);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    CMyBargraf m_Bar;
};

// A bar level line: the bar and a level from -1 to the segments - 1.
class CBargrafDialog : public CBarLineDialog
{
public:
    CBargrafDialog(void* hParent, void* hModule);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    bool CheckValues(int* pLevel);
};
