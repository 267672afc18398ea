// The configuration dialogs of Vork02Kit: the online configuration and its
// offline twin, the view of the held script, the counter modes and the
// command builder's table.  Each is a local object of one test operation,
// its template from the kit's module, its texts from the kit's lookups.
#pragma once

#include "testers/vork/vork02kit/vork02_text.h"
#include "window/mydialog/mydialog.h"

class CVork02Kit;

// The base of the kit's dialogs: the template from the kit's module and the
// caption and control texts of the template's table set at WM_INITDIALOG.
class CVork02Dialog : public CMyDialog
{
public:
    CVork02Dialog(unsigned int nTemplate, CVork02Kit* pKit, void* hOwner);
    ~CVork02Dialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;

protected:
    // A box with the kit's caption; a field named gets the focus with its
    // text selected.
    void Warn(const char* pText, unsigned int nField, unsigned int nIcon);
    std::string FieldText(unsigned int nId);

    CVork02Kit* m_pKit;
    unsigned int m_nTemplate;
};

// Online configuration of the module (template 2040): the fields of the held
// script, "Set" writes the whole script (result 1, or 7 when the module did
// not confirm it), Cancel leaves the service mode (result 2).
class CSetupVORKDialog : public CVork02Dialog
{
public:
    CSetupVORKDialog(CVork02Kit* pKit, void* hOwner);
    ~CSetupVORKDialog() override;

    unsigned GetConfig() const { return m_Settings.config; }
    unsigned GetAddress() const { return m_Settings.address; }
    int GetBaudRate() const { return m_Settings.speedCode; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    CSetupVORKDialog(unsigned int nTemplate, CVork02Kit* pKit, void* hOwner);

    void FillLists();
    // The fields of the held script (the model's defaults without one).
    void LoadConfiguration();
    // The fields of a script text: the counter text regenerated, the records
    // no control writes in the other initialisation and the after-watchdog
    // state.
    void ReadScript(const char* pText);
    void ShowConfiguration();
    // The settings the fields hold; false (its box shown, an editor opened
    // on a faulty command field) when one of them is refused.
    bool CheckValues(vork02::ScriptSettings* s);
    // The checked fields composed into the whole script; false (its box
    // shown, nothing written anywhere) when a check, the composition or the
    // length fails.
    bool BuildConfiguration(vork02::ScriptSettings* s, std::string* script);
    // The composed script record by record, then "!": the dialog's result.
    void SendConfiguration(const std::string& script);
    void OnSet();
    void EditCounterMode();
    void EditOtherInit();
    void EditAfterWatchdog();
    void EditCommands(unsigned int nField, unsigned address, bool bChecksum);
    unsigned BuilderAddress();
    bool ChecksumBox();

    vork02::ScriptSettings m_Settings;
};

// The offline editor of ".vork" files (template 2061): the online dialog's
// fields, checks and editors, with "Load from file" and "Save to file".
class COfflineVORKDialog : public CSetupVORKDialog
{
public:
    COfflineVORKDialog(CVork02Kit* pKit, void* hOwner);
    ~COfflineVORKDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void SaveToFile();
    void LoadFromFile();
};

// The view of the held script's configuration (template 2050).
class CShowConfigureDialog : public CVork02Dialog
{
public:
    CShowConfigureDialog(CVork02Kit* pKit, void* hOwner);
    ~CShowConfigureDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
};

// The counter modes of the four inputs (template 2058): result 1 with
// GetCommand the built records, 2 cancelled.
class CCounterModeDialog : public CVork02Dialog
{
public:
    CCounterModeDialog(CVork02Kit* pKit, void* hOwner);
    ~CCounterModeDialog() override;

    void SetParams(unsigned char address, int bChecksum, const std::string& text);
    const std::string& GetCommand() const { return m_sCommand; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void ShowCommand();
    bool CheckValues(vork02::Counter c[vork02::kInputCount]);

    std::string m_sText, m_sCommand;
    unsigned m_nAddress = 0;
    bool m_bChecksum = false;
};

// VORK-02's command builder (vork02_builder.cpp).
struct CommandBuilderTable;
extern const CommandBuilderTable g_Vork02CommandBuilder;
