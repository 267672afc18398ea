// The dialogs of the digit libraries on the ASCII line (templates in each
// library's .rc; their numbers and the controls that differ in the
// variant's row, digit_kit.h).
#pragma once

#include <string>
#include <vector>

#include "testers/queld/common/queld_config_dialog.h"
#include "testers/queld/common/queld_test_dialog.h"
#include "testers/queld/display/mydisplay.h"
#include "testers/queld/digitkit/digit_text.h"
#include "testers/queld/queldrig/display_eeprom.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CQueldDigitKit;
struct _QUELD_DIGIT_CONFIG_IDS;

// Setup (online: Set writes the records, "!" stores them; 1 stored, 7 not
// confirmed, 2 cancelled) and the offline files, on the skeleton of the
// configuration dialogs: the digit count, the initialization text and the
// brightness (Queld1539Kit) are the digit kits' own.
class CDigitConfigDialog : public CQueldConfigDialog
{
public:
    CDigitConfigDialog(const _QUELD_DIGIT_CONFIG_IDS& ids, int bOnline, void* hParent, void* hModule,
                       CQueldDigitKit* pTest);

protected:
    QUELD_CONFIG_OWN_PART
    int CheckOwn() override;

private:
    int Message(int nMessage) const;
    const _QUELD_DIGIT_CONFIG_IDS& m_Digit;
};

class CQueldDigitDialog : public CMyDialog
{
public:
    CQueldDigitDialog(int nDialog, void* hParent, void* hModule, CQueldDigitKit* pTest);
    int ShowModalDialog() override;

protected:
    void SetTexts(const unsigned int* pIds, int nIds);
    // The pause, "*" (its answer awaited or not), the pause.
    void LeaveSetup(int bWait);
    // The model takes the tester's configuration text (bReset: from the
    // defaults) and the line follows it.
    void ReadConfiguration(int bReset);
    // The command with its checksum when the model's flag is set.
    void Checksummed(CDynString& sCommand);

    void* m_hModule;
    CQueldDigitKit* m_pTest;
    unsigned int m_nTemplate;
    CDynString m_sCommand;
    CDisplayEEPROM m_Model;
};

// The display test: three test strings, the points with the worker
// stopped, then the brightness ramp or the counter poll, then the quit
// question (the step machine of queld_test_dialog.h, which joins the worker
// before the dialog goes or another starts).
class CDigitTestDialog : public CQueldTestDialog
{
public:
    CDigitTestDialog(void* hParent, void* hModule, CQueldDigitKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

protected:
    void ShowStep(int nStep) override;

private:
    void SendTestString();
    void EnableWorkerFields(int bEnable);
    CDynString m_sCommand;  // the dialog's own; the worker builds in its own
};

// The manual text: one emulated digit a display digit; every change sends
// the raw segments and shows the equivalent text; Queld1539Kit's slider
// sends the brightness.
class CDigitManualDialog : public CQueldDigitDialog
{
public:
    CDigitManualDialog(void* hParent, void* hModule, CQueldDigitKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;

private:
    void SendSegments();
    void ShowBrightnessLabel(int nLevel);
    int Digits();

    CMyDisplay m_aDigit[QUELD_DIGIT_MAX];
    void* m_hSlider;
    int m_nLast;
};
