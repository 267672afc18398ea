// The configuration dialogs of the VORK kits (VORK-01, VORK-02, VORK-04):
// the online configuration and its offline twin, and the view of the held
// script.  One source, compiled into each kit (the object library
// vorksetup); what differs between the kits (templates, texts, messages,
// the module type, the start-up relays, the records the kit generates from
// its own editor and that editor, the length estimate, the command builder)
// is a VorkSetupTable.
#pragma once

#include <string>

#include "testers/vork/setup/vork_script.h"
#include "window/mydialog/mydialog.h"

class CVorkRig;
class CVORK_EEPROM;
struct CommandBuilderTable;
struct _TESTER_TEXT_TABLE;

// An offline field and the online control whose id it takes.
struct VorkTwinId
{
    int offline, online;
};

// The text of a box or field: the kit's message nMessage, or pText itself
// where the kit's text is a fixed one.
struct VorkText
{
    unsigned int nMessage;
    const char* pText;
};

// A kit's editor of its generated records on a field text: true with the
// built text when the operator confirmed it.
typedef bool (*VorkFieldEditor)(CVorkRig* pKit, void* hOwner, unsigned char address, bool bChecksum,
                                const std::string& text, std::string* built);

// A kit's editor dialog as a VorkFieldEditor: SetParams with the address,
// checksum mode and text, result 1 with GetCommand the built text.
template <class TDialog>
bool EditFieldWith(CVorkRig* pKit, void* hOwner, unsigned char address, bool bChecksum, const std::string& text,
                   std::string* built)
{
    TDialog dlg(pKit, hOwner);
    dlg.SetParams(address, bChecksum, text);
    if (dlg.Show(-1) != 1) return false;
    *built = dlg.GetCommand();
    return true;
}
// The records TDialog builds for a line of the command builder, at the
// address and checksum in force there; empty when it is cancelled.
template <class TDialog>
std::string BuildWith(CVorkRig* pKit, void* hOwner, unsigned address, bool bChecksum)
{
    std::string built;
    return EditFieldWith<TDialog>(pKit, hOwner, static_cast<unsigned char>(address), bChecksum, std::string(), &built)
               ? built
               : std::string();
}

struct VorkSetupTable
{
    const char* pCaption;  // of every box
    int nType;             // the module type the records walk as
    bool bOutputs;         // start-up relays: check boxes and their record
    unsigned int nSetup, nOffline, nView;  // templates
    const _TESTER_TEXT_TABLE* pTexts;      // the controls whose texts are looked up
    VorkText sWriteError, sTooLong, sBadAddress, sBadDelay, sBadWatchdog, sBadGenerated, sBadInit,
        sBadAfterWatchdog, sCreateError, sSaved, sOpenError, sReadError, sUsed, sUnused, sNoAnswer;
    const CommandBuilderTable* pBuilder;
    // The field of the generated records and its editor's button (online
    // ids).
    unsigned int nGenerated, nEditGenerated;
    // The generated records of a parsed script, for the script's address
    // and checksum mode.
    std::string (*pGeneratedText)(CVORK_EEPROM& model, unsigned address, bool bChecksum);
    // The editor online, and in the offline editor (NULL: the online one).
    VorkFieldEditor pEditGenerated, pEditGeneratedOffline;
    // An empty generated field is refused with this box, and its editor
    // opens (no message and no text: an empty field is allowed).
    VorkText sNoGenerated;
    // The length estimate checked before the fields (NULL: none): the
    // checksum box, the generated, other-initialisation and after-watchdog
    // texts as shown; refused from kScriptLimit on.
    int (*pLengthEstimate)(bool bChecksum, const std::string& generated, const std::string& init,
                           const std::string& watchdogState);
    const VorkTwinId* pTwins;
    int nTwins;
    unsigned int nLoad, nSave;  // the offline editor's file buttons
    // The view names the input kind of each analog input in these fields
    // (0 fields: none).
    unsigned int nViewInputFirst;
    int nViewInputs;
};

// The base of the kits' dialogs: the template from the kit's module and the
// caption and control texts of the template's table set at WM_INITDIALOG.
class CVorkKitDialog : public CMyDialog
{
public:
    CVorkKitDialog(unsigned int nTemplate, const _TESTER_TEXT_TABLE& texts, const char* pCaption, CVorkRig* pKit,
                   void* hOwner);
    ~CVorkKitDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;

protected:
    // A box with the kit's caption; a field named gets the focus with its
    // text selected.
    void Warn(const char* pText, unsigned int nField, unsigned int nIcon);
    void Warn(unsigned int nMessage, unsigned int nField, unsigned int nIcon);
    void Warn(const VorkText& text, unsigned int nField, unsigned int nIcon);
    const char* Text(const VorkText& text);
    std::string FieldText(unsigned int nId);
    void* KitInstance();

    CVorkRig* m_pKit;
    unsigned int m_nTemplate;
    const _TESTER_TEXT_TABLE& m_Texts;
    const char* m_pCaption;
};

// Online configuration of the module: the fields of the held script, "Set"
// writes the whole script (result 1, or 7 when the module did not confirm
// it), Cancel leaves the service mode (result 2).
class CSetupVORKDialog : public CVorkKitDialog
{
public:
    CSetupVORKDialog(const VorkSetupTable& table, CVorkRig* pKit, void* hOwner);
    ~CSetupVORKDialog() override;

    unsigned GetConfig() const { return m_Settings.config; }
    unsigned GetAddress() const { return m_Settings.address; }
    int GetBaudRate() const { return m_Settings.speedCode; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    CSetupVORKDialog(const VorkSetupTable& table, unsigned int nTemplate, CVorkRig* pKit, void* hOwner);

    void FillLists();
    // The fields of the held script (the model's defaults without one);
    // the fields of records wrap between records.
    void LoadConfiguration();
    // The fields of a script text: the generated records built again, the
    // records no control writes in the other initialisation and the
    // after-watchdog state.
    void ReadScript(const char* pText);
    void ShowConfiguration();
    // The settings the fields hold; false (its box shown, an editor opened
    // on a faulty command field) when one of them is refused.
    bool CheckValues(vorkscript::ScriptSettings* s);
    // The checked fields composed into the whole script; false (its box
    // shown, nothing written anywhere) when a check, the composition or the
    // length fails.
    bool BuildConfiguration(vorkscript::ScriptSettings* s, std::string* script);
    // The composed script record by record, then "!": the dialog's result.
    void SendConfiguration(const std::string& script);
    void OnSet();
    void EditGenerated();
    void EditOtherInit();
    void EditAfterWatchdog();
    void EditCommands(unsigned int nField, unsigned address, bool bChecksum);
    unsigned BuilderAddress();
    bool ChecksumBox();

    const VorkSetupTable& m_Table;
    vorkscript::ScriptSettings m_Settings;
    bool m_bOffline = false;
};

// The offline editor of ".vork" files: the online dialog's fields, checks
// and editors, with "Load from file" and "Save to file".
class COfflineVORKDialog : public CSetupVORKDialog
{
public:
    COfflineVORKDialog(const VorkSetupTable& table, CVorkRig* pKit, void* hOwner);
    ~COfflineVORKDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void SaveToFile();
    void LoadFromFile();
};

// The view of the held script's configuration.
class CShowConfigureDialog : public CVorkKitDialog
{
public:
    CShowConfigureDialog(const VorkSetupTable& table, CVorkRig* pKit, void* hOwner);
    ~CShowConfigureDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    const VorkSetupTable& m_Table;
};
