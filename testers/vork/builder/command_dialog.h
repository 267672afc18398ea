// The command builder of a module's further initialisation and of its state
// after a watchdog reset: a list of module commands, one a line, composed
// through small dialogs, kept consistent with the address and checksum that
// every parameter command before a line sets.
//
// One source serves every module family that has such a list: what differs
// between them (templates, control ids, the kinds of lines, the texts of the
// refusals, a family's own commands) is a CommandBuilderTable handed to the
// dialogs.  The list's text logic is builder::CommandList (command_text.h).
// The sources are compiled into each kit that has a builder (the object
// library vorkbuilder); the templates come from the kit's own module.
#pragma once

#include <string>

#include "testers/vork/builder/command_text.h"
#include "window/mydialog/mydialog.h"

class CTesterFrame;
class CCommandDialog;

// What an add button of the builder does.
enum CommandAdd
{
    kAddParameters,
    kAddWatchdog,
    kAddPause,
    kAddRestart,
    kAddRestartWatchdog,
    kAddFreeText,
    kAddOwn,  // a family's own command: the table's hook builds it
};
struct CommandButton
{
    unsigned int nId;
    CommandAdd eAdd;
    int nKind;  // kAddOwn: the kind of its lines (kKindCounterMode: one a record)
};

// A refusal's text: message nMessage of the tester's texts, or pText when
// nMessage is 0.
struct BuilderMessage
{
    unsigned int nMessage;
    const char* pText;
};

// One dialog of the builder: its template and the controls whose texts come
// from the tester's lookups.
struct BuilderTemplate
{
    unsigned int nTemplate;  // 0: the family has no such dialog
    const unsigned int* pTextIds;
    int nTextIds;
};

// A family's own commands (counter modes, value sending): shows the dialog
// of button nId for the state before the commands; the commands' text
// ("<CR>" ended), or an empty text when the operator cancelled.
typedef std::string (*OwnCommandHook)(CCommandDialog& builder, unsigned int nId, unsigned address, bool bChecksum);

// The controls of the small dialogs.  kBuilderControls holds the ids of
// the VORK kits' and the digit displays' templates; a family with ids of
// its own hands its own row.
struct BuilderControls
{
    unsigned int nParamBaud, nParamParity, nParamAddress, nParamDelay, nParamNoAnswer, nParamChecksum, nParamSet;
    unsigned int nWatchdogOff, nWatchdogTime, nWatchdogSet;
    unsigned int nPauseTime, nPauseSet;
    unsigned int nTextText, nTextSet;
};
extern const BuilderControls kBuilderControls;

struct CommandBuilderTable
{
    BuilderTemplate sBuilder;
    const builder::BuilderVariant& (*pKinds)();
    unsigned int nList, nUp, nDown, nDelete, nOk;
    const CommandButton* pButtons;
    int nButtons;

    BuilderTemplate sParams, sWatchdog, sPause, sText;

    const char* pCaption;  // of every refusal box
    BuilderMessage sBadAddress, sBadDelay, sBadWatchdog, sBadPause;

    OwnCommandHook pOwnCommand;  // nullptr: no own commands

    const BuilderControls* pControls;  // nullptr: kBuilderControls
    // A family whose texts must not hold the characters that end an upload
    // or start a record refuses them in the free text (sBadText); nullptr:
    // any text.
    bool (*pTextAllowed)(const std::string& text);
    BuilderMessage sBadText;
};

// The base of the builder's dialogs: the template from the family's module,
// the caption and control texts from the tester's lookups.
class CBuilderDialog : public CMyDialog
{
public:
    CBuilderDialog(const CommandBuilderTable& table, const BuilderTemplate& dialog, void* hParent, void* hModule);
    ~CBuilderDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnClose() override;

    // The address and checksum in force before the command, and the tester.
    void SetParams(unsigned char address, int bChecksum, CTesterFrame* pTester);
    const char* GetCommand() const { return m_sCommand.c_str(); }
    void* GetModule() const { return m_hModule; }
    CTesterFrame* GetTester() const { return m_pTester; }
    const CommandBuilderTable& GetTable() const { return m_Table; }

    // The refusal's box; the field gets the focus with its text selected.
    void Refuse(const BuilderMessage& m, unsigned int nField);
    std::string FieldText(unsigned int nId);
    HWND Handle() const { return static_cast<HWND>(m_hWnd); }
    // A drop-down list's entries, nSelect selected.
    void FillList(unsigned int nId, const char* const* pItems, int nItems, int nSelect);
    // A field's decimal number (0 for a text that is none).
    static unsigned long ReadNumber(const std::string& text);
    const BuilderControls& Controls() const { return m_Table.pControls ? *m_Table.pControls : kBuilderControls; }

protected:
    // The small dialogs' commands: nSet builds the command (Build; false
    // leaves the dialog open) and ends the dialog with IDOK, Cancel ends it
    // with IDCANCEL; 0 for any other command.
    int SetOrCancel(unsigned int wParam, unsigned int nSet);
    virtual bool Build() { return false; }

    const CommandBuilderTable& m_Table;
    const BuilderTemplate& m_Dialog;
    void* m_hModule;
    CTesterFrame* m_pTester = nullptr;
    unsigned m_nAddress = 0;
    bool m_bChecksum = false;
    std::string m_sCommand;
};

// The builder: results 1 (OK, GetCommand the collected lines) and 2
// (cancelled, the text as handed in).
class CCommandDialog : public CBuilderDialog
{
public:
    CCommandDialog(const CommandBuilderTable& table, void* hParent, void* hModule);
    ~CCommandDialog() override;

    // The text of the caller's field and the address and checksum in force
    // at its start.
    void SetParams(const std::string& text, unsigned char address, int bChecksum, CTesterFrame* pTester);

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

    const builder::CommandList& GetList() const { return m_List; }
    // The count in force (digits, segments) for a family's own commands,
    // which may change it; it starts as SetCount left it.
    int GetCount() const { return m_List.Count(); }
    void SetCount(int nCount) { m_List.SetCount(nCount); }

private:
    void Add(const CommandButton& button);
    void AddOwn(const CommandButton& button);
    void DeleteCommand();
    void MoveCommand(int nUpper, int nSelect);
    void UpdateCommands(int nSelect);
    // After lines were appended: the selection kept, the last line on top.
    void ShowAppended(int nSelect);
    void UpdateButtons();
    int Selection();

    builder::CommandList m_List;
};

// The parameter command: new address, answer delay, speed, parity and
// checksum.  GetNewAddress and GetNewConfig give the state after it.
class CParamDialog : public CBuilderDialog
{
public:
    CParamDialog(const CommandBuilderTable& table, void* hParent, void* hModule);
    ~CParamDialog() override;

    unsigned char GetNewAddress() const { return m_nNewAddress; }
    int GetNewConfig() const { return m_bNewChecksum ? 1 : 0; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    bool Build() override;
    bool CheckValues();
    void BuildCommand();

    unsigned char m_nNewAddress = 0;
    bool m_bNewChecksum = false;
};

// The watchdog time (0 when its box is ticked: the watchdog off).
class CWatchdogDialog : public CBuilderDialog
{
public:
    CWatchdogDialog(const CommandBuilderTable& table, void* hParent, void* hModule);
    ~CWatchdogDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;

private:
    bool Build() override;
};

// A pause of the module's activity in units of 100 ms.
class CPauseDialog : public CBuilderDialog
{
public:
    CPauseDialog(const CommandBuilderTable& table, void* hParent, void* hModule);
    ~CPauseDialog() override;

    int OnCommand(unsigned int wParam, long lParam) override;

private:
    bool Build() override;
};

// A free text line: neither address nor checksum.
class CSendTextDialog : public CBuilderDialog
{
public:
    CSendTextDialog(const CommandBuilderTable& table, void* hParent, void* hModule);
    ~CSendTextDialog() override;

    using CBuilderDialog::SetParams;
    void SetParams(CTesterFrame* pTester);
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    bool Build() override;
};
