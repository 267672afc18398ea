// CQueldConfigDialog: the skeleton of the QUELD configuration dialogs of
// the ASCII kits, online (the display in its setup mode) and offline (the
// ".queld" files), shared by the bargraph and the digit kits.
//
// The skeleton owns what every such dialog has: the speed and parity
// lists, address, answer delay with "without response", the watchdog box
// and time, the checksum box, the two record fields ("Other
// inicialization", "After watchdog state") with their "..." editors, the
// records composed in their order (queld_config_text.h), the "$" BB "E"
// block, and
//   online:  the module and version of the identification, the fields of
//            the tester's configuration text, Set (records written one by
//            one without waiting and appended to the tester's text, then
//            "!" between two pauses: 1 confirmed, 7 not), Cancel ("*" and
//            its CR: 2), the close box (nothing sent: 2);
//   offline: the model's defaults, "Load from file" and "Save to file"
//            (at most 255 bytes, no zero byte; the tester's text becomes
//            the configuration saved), Cancel and the close box: 2.
// The record fields are filled from the text read or loaded (the records
// behind the fixed ones and those behind "$" AA "E"), so that Set and Save
// keep them.  A save without a speed or parity is refused, before any file
// is made.
//
// A kit derives one class per dialog (or one for both, with two tables):
// its _QUELD_CONFIG_IDS row (template and control ids), the family's
// _QUELD_CONFIG_FAMILY row (messages, watchdog range, its fixed records),
// and the virtual operations below for its own fields (bars, or digits,
// text and brightness) and for the command-list editor.
#pragma once

#include <string>
#include <vector>

#include "testers/queld/common/queld_config_text.h"
#include "testers/queld/queldrig/display_eeprom.h"
#include "window/mydialog/mydialog.h"

class CQueldRig;

// The controls of one dialog.  A control the dialog lacks is 0.
struct _QUELD_CONFIG_IDS
{
    unsigned int nTemplate;
    unsigned int nSpeeds, nParity, nAddress, nDelay, nNoAnswer, nWatchdogBox, nWatchdog, nChecksum;
    unsigned int nFurther, nFurtherEdit, nAfter, nAfterEdit;
    unsigned int nSet;               // online "Set", offline "Save to file"
    unsigned int nLoad;              // offline "Load from file"
    unsigned int nModule, nVersion;  // online: the identification's fields
    const unsigned int* pTexts;      // the controls whose texts the test object gives
    int nTexts;
};

// What differs between the families' dialogs.
struct _QUELD_CONFIG_FAMILY
{
    // Messages of the test object: write error (no speed or parity), range
    // errors, records that do not parse, files.
    unsigned int nWriteError, nBadAddress, nBadDelay, nBadWatchdog, nBadFurther, nBadAfter;
    unsigned int nOpenError, nReadError, nCreateError, nSaved;
    unsigned int nWatchdogMin;               // the lowest watchdog time with the box checked
    const queldconfig::FixedRecord* pFixed;  // the kit's records behind the watchdog record
    int nFixed;
};

// The kit's part as each kit's dialog declares it: the hooks below that
// every kit gives (CheckOwn and TakeOwn are declared by each on its own).
#define QUELD_CONFIG_OWN_PART                                                                               \
    void ShowOwn() override;                                                                                \
    unsigned char OwnCount() override;                                                                      \
    unsigned char CountAfter(CDisplayEEPROM& model) override;                                               \
    std::vector<std::string> OwnRecords(unsigned address, bool bChecksum) override;                         \
    bool EditCommands(std::string* pText, unsigned address, unsigned char nCount, bool bChecksum) override; \
    int OnOwnCommand(unsigned int nId) override;

class CQueldConfigDialog : public CMyDialog
{
public:
    // bOnline: the display is in setup mode (Set, Cancel sends "*").
    CQueldConfigDialog(const _QUELD_CONFIG_IDS& ids, const _QUELD_CONFIG_FAMILY& family, int bOnline, void* hParent,
                       void* hModule, CQueldRig* pTest);
    ~CQueldConfigDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

    // The configuration shown; after a Set or a save the one written.
    CDisplayEEPROM& GetModel() { return m_Model; }

protected:
    // ---- the kit's part ----
    // The kit's fields from the model (after a load or the opening).
    virtual void ShowOwn() = 0;
    // The model's values the kit keeps outside its fields (the bars'
    // initial patterns), taken when a text was read or loaded.
    virtual void TakeOwn() {}
    // Checks the kit's fields (after address, delay and watchdog, before
    // the record fields): 0 refused (its box shown).
    virtual int CheckOwn() = 0;
    // The count of SetInitParam for the fields as they stand: segments per
    // bar or digits.
    virtual unsigned char OwnCount() = 0;
    // The count that a walk of the further records leaves in the model
    // (for the after-watchdog records' editor).
    virtual unsigned char CountAfter(CDisplayEEPROM& model) = 0;
    // The kit's records for the fields as they stand, each ended by CR,
    // with its checksum when bChecksum.
    virtual std::vector<std::string> OwnRecords(unsigned address, bool bChecksum) = 0;
    // The command-list editor on a record field's text, for the state in
    // force before its first line: true with *pText the edited text.
    virtual bool EditCommands(std::string* pText, unsigned address, unsigned char nCount, bool bChecksum) = 0;
    // The kit's own commands; 1 when handled.
    virtual int OnOwnCommand(unsigned int nId)
    {
        (void)nId;
        return 0;
    }

    // ---- helpers for the kit ----
    // A field's unsigned decimal (a text that is no number reads 0).
    unsigned long ReadNumber(unsigned int nId);
    std::string FieldText(unsigned int nId);
    // The box of message nMessage with the module name as caption; a field
    // named gets the focus with its text selected.  The button pressed.
    int Box(unsigned int nMessage, unsigned int nType, unsigned int nField = 0);
    // The address field's value, 0 outside 0..255; the checksum box.
    unsigned FieldAddress();
    bool ChecksumBox();

    const _QUELD_CONFIG_IDS& m_Ids;
    const _QUELD_CONFIG_FAMILY& m_Family;
    const int m_bOnline;
    void* m_hModule;
    CQueldRig* m_pTest;
    CDisplayEEPROM m_Model;

private:
    void FillLists();
    // The fields from the model; the record fields from pText when given.
    void ShowConfiguration(const char* pText);
    int CheckValues();
    // The fields into settings and records; false when a list has no
    // selection.
    bool Compose(std::vector<std::string>* pRecords);
    void OnSet();
    void SaveToFile();
    void LoadFromFile();
    // The tester's text := the records (and "!" offline); the model walks it.
    void HoldRecords(const std::vector<std::string>& records, bool bSend);
    void EditOtherInit();
    void EditAfterWatchdog();
    void EnableFromBox(unsigned int nBox, unsigned int nField, int bWhenChecked);
};
