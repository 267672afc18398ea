// The dialogs of the /T digit libraries (templates in digit_t.rci; their
// numbers and the controls that differ in the variant's row).
#pragma once

#include "testers/queld/common/queld_test_dialog.h"
#include "testers/queld/queldrig/display_eeprom.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CQueldDigitTKit;

class CQueldDigitTDialog : public CMyDialog
{
public:
    CQueldDigitTDialog(unsigned int nTemplate, void* hParent, void* hModule, CQueldDigitTKit* pTest);
    int ShowModalDialog() override;

protected:
    void SetTexts(const unsigned int* pIds, int nIds);
    // The seven speeds from 1200 (entry i: code i + 3).
    void FillSpeeds(unsigned int nList);
    void SelectSpeed(unsigned int nList, int nCode);
    // The speed code of the list's entry; 0 without one.
    int SelectedSpeed(unsigned int nList);
    // The digit count of the field, 1 to 16; 0 after the range box (the
    // field then has the focus and its text selected).
    int ReadCount(unsigned int nField);

    void* m_hModule;
    CQueldDigitTKit* m_pTest;
    unsigned int m_nTemplate;
    CDynString m_sCommand;
    CDisplayEEPROM m_Model;
};

// Setup: writes the Rask command of the chosen count and speed, stores it
// with "!".  1 stored; 7 not confirmed; 2 cancelled ("*") or closed.
class CDigitSetupDialog : public CQueldDigitTDialog
{
public:
    CDigitSetupDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    // The model holding the configuration just written.
    CDisplayEEPROM& Model() { return m_Model; }

private:
    void Set();
};

class CDigitShowDialog : public CQueldDigitTDialog
{
public:
    CDigitShowDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
};

class CDigitOfflineDialog : public CQueldDigitTDialog
{
public:
    CDigitOfflineDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void ShowModel();
    void Save();
    void Load();
};

// The display test: three test strings, a fourth with the worker stopped,
// then the brightness ramp or the status poll, then the quit question
// (the step machine of queld_test_dialog.h, which joins the worker before
// the dialog goes or another starts).
class CDigitTestDialog : public CQueldTestDialog
{
public:
    CDigitTestDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

protected:
    void ShowStep(int nStep) override;

private:
    void TextChanged();
    void EnableWorkerFields(int bEnable);
    CDynString m_sText;
};

// The manual brightness of Queld1539TKit.
class CDigitManualDialog : public CQueldDigitTDialog
{
public:
    CDigitManualDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;

private:
    void ShowBrightness(int n);
    void* m_hTrackbar;
    int m_nLast;
    unsigned char m_cFrame[32];
};
