// The series configuration of the test libraries Helda01Kit and Zable01Kit:
// for each unit the EEPROM check, the module-type check, the configuration
// form, the write, the test of the new setting at the new address and line,
// and in series mode the next unit.  The libraries differ in the form (a
// CUnitConfigForm of their own), the accepted types and the numbers of
// their texts (_SERIES_TABLE).
#pragma once

#include "testers/helda/common/config_list.h"
#include "testers/helda/common/config_target.h"
#include "testers/helda/common/helda_dialog.h"
#include "testers/helda/common/unit_config.h"

// The configuration form of a test library (template 2020).
class CUnitConfigForm : public CHeldaDialog
{
public:
    CUnitConfigForm(void* hParent, void* hInstance)
        : CHeldaDialog(IDD_CONFIG_FORM_ID, hParent, hInstance, nullptr),
          m_pTarget(nullptr),
          m_bSeries(0),
          m_nOption(0),
          m_nHelp(0),
          m_hPicture(nullptr)
    {
        for (unsigned char& b : m_aBlock) b = 0;
        for (unsigned char& b : m_aTemplate) b = 0;
        m_szType[0] = '\0';
    }
    ~CUnitConfigForm() override;
    enum
    {
        IDD_CONFIG_FORM_ID = 2020
    };
    void Prepare(CConfigTarget* pTarget, int nOption, const char* pType)
    {
        m_pTarget = pTarget;
        m_nOption = nOption;
        lstrcpynA(m_szType, pType ? pType : "", sizeof m_szType);
    }
    // The block last written (the series template): address, speed, parity.
    const unsigned char* GetWritten() const { return m_aTemplate; }
    unsigned char* GetTemplate() { return m_aTemplate; }
    int IsSeries() const { return m_bSeries; }
    // F1 opens the tester's help at this context (0: F1 does nothing).
    void SetHelpContext(unsigned long nContext) { m_nHelp = nContext; }
    int OnHelp(tagHELPINFO* pHelp) override;

protected:
    CTesterFrame* Texts() override { return m_pTarget ? m_pTarget->TextFrame() : nullptr; }
    const char* Message(unsigned int nId);
    // The write tag and the chosen speed and parity into the block, then its
    // first nLength bytes written: result line nOk, or nFailed and box nBox
    // with the library's caption.  1 when the unit took it.
    int WriteBlock(unsigned char nLength, unsigned int nOk, unsigned int nFailed, unsigned int nBox,
                   const char* pCaption);
    enum
    {
        IDC_FORM_ADDRESS = 32771,  // the line's fields of every form
        IDC_FORM_DELAY = 32772,
        IDC_FORM_SPEED = 32773,
        IDC_FORM_PARITY = 32774
    };
    // The speed and parity lists filled (item data: speed code, parity code).
    void AddLineChoices();
    // The block's line into the form: speed, parity, address, and the answer
    // delay or the check box nSilent for a unit that does not answer.
    void ShowLine(unsigned int nSilent);
    // The address and the answer delay (or the box nSilent) are filled.
    int LineFilled(unsigned int nSilent);
    // Message nMessage in a box under pCaption, the field focused with its
    // text selected; 0.
    int Refuse(unsigned int nMessage, unsigned int nField, const char* pCaption);
    // The address (1 to 125, message 21) and the answer delay (0 to 254,
    // message 22; the silent code with the box nSilent): 1, or 0 refused.
    int ReadAddressAndDelay(unsigned int nSilent, const char* pCaption, unsigned char* pAddress, unsigned char* pDelay);
    // The unit's picture into the static nPicture.
    void ShowPicture(unsigned int nPicture);
    // The written block (nSize bytes) becomes the series template, the series
    // box nSeries (0: none) is read, and the form ends with 1.
    void Accept(unsigned int nSeries, size_t nSize);
    CConfigTarget* m_pTarget;
    unsigned char m_aBlock[HELDA_CONFIG_SIZE];
    unsigned char m_aTemplate[HELDA_CONFIG_SIZE];  // address 0: none yet
    int m_bSeries;
    int m_nOption;
    char m_szType[20];
    unsigned long m_nHelp;
    HBITMAP m_hPicture;
};

// The messages of one form-and-test round of a configuration run.
struct _FORM_RUN_TEXTS
{
    unsigned int nBeforeForm, nFormCancelled, nBeforeTest, nTestFailed;
};
class CTestConfigDialog;
// The form (given the unit's type), then the new-setting test on the line
// it wrote, each with its result lines: 1 the test passed, 0 the form was
// cancelled, -1 the test failed.  *pBaud: the rate the form wrote.
int RunFormAndTest(CConfigTarget* pT, CUnitConfigForm& form, CTestConfigDialog& test, void* hWnd, const char* pType,
                   const _FORM_RUN_TEXTS& m, long* pBaud);

// The parity's name for a report line; an unknown code reads as even.
const char* ConfigParityName(unsigned char n);
// pText with its "%s" and "%d" markers replaced in order by the given
// values, literally (the text may come from a language file).
void FillLiterally(CDynString& out, const char* pText, const char* const* pStrings, int nStrings, const long* pNumbers,
                   int nNumbers);

// The report of a configured unit: message nUnitData filled with the
// strings and then the written address and baud rate (a data line), and
// message nSuccess.
void ReportConfigured(CConfigTarget* pT, void* hWnd, unsigned int nUnitData, const char* const* pStrings, int nStrings,
                      const unsigned char* pWritten, long nBaud, unsigned int nSuccess);

struct _SERIES_TABLE
{
    const char* const* pTypes;
    int nTypes;
    const char* pCaption;  // of the library's message boxes
    unsigned int nTitle, nAlready, nConfirmCancelled, nBeforeForm, nFormCancelled, nBeforeTest, nTestFailed;
    unsigned int nUnitData, nSuccess, nSeriesCancelled, nForType, nNoConfig, nWrap;
    unsigned int nTestStatus;  // the test dialog's status text
    unsigned int nTestText;
    unsigned int nConfirmPrompt;
    int bConfirmButtonTexts;         // the confirmation dialog takes its button texts from the tester
    unsigned long nTestStatusStyle;  // the status text's MCTS_ bits
};

// One run of the series loop: 1 one unit configured, 2 ended by the
// operator or an error.
int RunSeries(CKestrionRig* pTester, const _SERIES_TABLE& table, CUnitConfigForm& form, CConfigList& list, void* hWnd,
              unsigned short wMode, int bReset);

class CTestConfigDialog : public CHeldaDialog
{
public:
    CTestConfigDialog(void* hParent, void* hInstance, const _SERIES_TABLE& table);
    ~CTestConfigDialog() override;
    void SetLine(CConfigTarget* pTarget, unsigned char nAddress, long nBaud, unsigned char nParity);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    CTesterFrame* Texts() override { return m_pTarget ? m_pTarget->TextFrame() : nullptr; }
    static DWORD WINAPI Worker(void* p);
    void Stop();
    const _SERIES_TABLE& m_Table;
    CConfigTarget* m_pTarget;
    HANDLE m_hThread;
    CMyColoredText m_Status;
    unsigned char m_nAddress;
    long m_nBaud;
    unsigned char m_nParity;
    volatile LONG m_bRun;
};

class CConfirmDialog : public CHeldaDialog
{
public:
    CConfirmDialog(void* hParent, void* hInstance, const _SERIES_TABLE& table);
    void SetTester(CKestrionRig* pTester) { m_pTester = pTester; }
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    const _SERIES_TABLE& m_Table;
    CMyColoredText m_Prompt;
};
