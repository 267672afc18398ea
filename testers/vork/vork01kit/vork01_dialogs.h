// The dialogs of Vork01Kit.  Each is a local object of one test operation,
// its template from the kit's module, its texts from the kit's lookups.
#pragma once

#include "testers/vork/vork01kit/vork01_text.h"
#include "window/mydialog/mydialog.h"

class CVork01Kit;

// The base of the kit's dialogs: the template from the kit's module and the
// caption and control texts of the template's table set at WM_INITDIALOG.
class CVork01Dialog : public CMyDialog
{
public:
    CVork01Dialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner);
    ~CVork01Dialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;

protected:
    CVork01Kit* m_pKit;
    unsigned int m_nTemplate;
};

// Online configuration of the module (template 2010): the fields of the held
// script, "Set" writes the whole script (result 1, or 7 when the module did
// not confirm it), Cancel leaves the service mode (result 2).
class CSetupVORKDialog : public CVork01Dialog
{
public:
    CSetupVORKDialog(CVork01Kit* pKit, void* hOwner);
    ~CSetupVORKDialog() override;

    unsigned GetConfig() const { return m_Settings.config; }
    unsigned GetAddress() const { return m_Settings.address; }
    int GetBaudRate() const { return m_Settings.speedCode; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    CSetupVORKDialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner);

    void FillLists();
    // The fields of the held script (the model's defaults without one).
    void ReadModuleScript();
    // The fields of a script text; the records no field writes go to the
    // other initialisation and the after-watchdog state.
    void ReadScript(const char* pText);
    void FillControls();
    // The settings the fields hold; false (focus on the faulty field, its
    // box shown) when one of them is out of its range.
    bool CheckValues(vork01::ScriptSettings* s);
    // The composed script record by record, then "!": the dialog's result.
    void WriteScript(const std::string& script);
    // The checked fields composed into the whole script; false (its box
    // shown, nothing written anywhere) when a check, the composition or the
    // length fails.
    bool PrepareScript(vork01::ScriptSettings* s, std::string* script);
    void OnSet();
    // The range editor's form: the adapter form unless the module has the
    // old firmware.
    virtual bool UsesAdapterForm();
    // The range editor of the module's firmware on the range field.
    void EditRange();
    // The command builder on the further initialisation, and on the state
    // after a watchdog reset (for the address and checksum the further
    // initialisation leaves).
    void EditInitCommands();
    void EditWatchdogCommands();
    // The builder on a command field for the state at its start.
    void EditCommands(unsigned int nField, unsigned address, bool bChecksum);
    void OnCancel();
    void Warn(const char* pText, unsigned int nField, unsigned int nIcon);
    std::string FieldText(unsigned int nId);

    vork01::ScriptSettings m_Settings;
};

// What both forms of the range editor share: the address and checksum the
// commands are built for, the range text handed in and the one built, and
// the box of a refused field.
class CVork01RangeDialog : public CVork01Dialog
{
public:
    CVork01RangeDialog(unsigned int nTemplate, CVork01Kit* pKit, void* hOwner);
    ~CVork01RangeDialog() override;

    void SetParams(unsigned address, bool bChecksum, const std::string& ranges);
    const std::string& GetCommand() const { return m_sCommand; }

protected:
    // The message box of message nMessage; the field gets the focus, its
    // text selected.
    void Refuse(unsigned int nMessage, unsigned int nField);

    unsigned m_nAddress = 0;
    bool m_bChecksum = false;
    std::string m_sRanges, m_sCommand;
};

// The limits form of the range editor (template 2032, firmware up to
// 20041004): the four inputs' linear ranges; result 1 with the commands
// built, 2 cancelled.
class COldRangeDialog : public CVork01RangeDialog
{
public:
    COldRangeDialog(CVork01Kit* pKit, void* hOwner);
    ~COldRangeDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void UpdateOkButton();
    bool CheckValues();

    vork01::Range m_aRanges[vork01::kInputCount];
};

// The adapter form of the range editor (template 2031, later firmware): a
// socket per input, its variant, limits and constants; the model of each
// input is vork01's, the controls only show it.  Results as the limits form.
class CNewRangeDialog : public CVork01RangeDialog
{
public:
    CNewRangeDialog(CVork01Kit* pKit, void* hOwner);
    ~CNewRangeDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void ShowInput(int n);
    void ReadFields(int n);
    void UpdateOkButton();
    bool CheckValues();
    std::string Text(unsigned int nId);

    vork01::InputSetting m_aInputs[vork01::kInputCount];
    vork01::Range m_aRanges[vork01::kInputCount];
};

// The view of the held script's configuration (template 2020).
class CShowConfigureDialog : public CVork01Dialog
{
public:
    CShowConfigureDialog(CVork01Kit* pKit, void* hOwner);
    ~CShowConfigureDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
};

// VORK-01's command builder (vork01_builder.cpp).
struct CommandBuilderTable;
extern const CommandBuilderTable g_Vork01CommandBuilder;
