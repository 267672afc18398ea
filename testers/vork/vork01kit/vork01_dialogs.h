// The VORK-01 side of the kit's dialogs: the table of the shared setup,
// view and offline editor (testers/vork/setup), whose generated records are
// the ranges and linearisation of the four analog inputs, and the range
// editor's two forms.  Each dialog is a local object of one test operation,
// its template from the kit's module, its texts from the kit's lookups.
#pragma once

#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vork01kit/vork01_text.h"

extern const VorkSetupTable g_Vork01Setup;

// A dialog of the kit: its template, the kit's texts and caption.
class CVork01Dialog : public CVorkKitDialog
{
public:
    CVork01Dialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner);
    ~CVork01Dialog() override;
};

// What both forms of the range editor share: the address and checksum the
// commands are built for, the range text handed in and the one built, and
// the box of a refused field.
class CVork01RangeDialog : public CVork01Dialog
{
public:
    CVork01RangeDialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner);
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
    COldRangeDialog(CVorkRig* pKit, void* hOwner);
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
    CNewRangeDialog(CVorkRig* pKit, void* hOwner);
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

// VORK-01's command builder (vork01_builder.cpp).
struct CommandBuilderTable;
extern const CommandBuilderTable g_Vork01CommandBuilder;
