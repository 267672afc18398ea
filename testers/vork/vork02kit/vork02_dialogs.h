// The VORK-02 side of the kit's configuration dialogs: the tables of the
// shared setup, view and offline editor (testers/vork/setup) and of the
// command builder, and the counter modes of the four inputs.
#pragma once

#include <string>

#include "testers/vork/setup/vork_setup.h"
#include "testers/vork/vork02kit/vork02_text.h"

class CVork02Kit;

extern const VorkSetupTable g_Vork02Setup;
extern const CommandBuilderTable g_Vork02CommandBuilder;

// A dialog of the kit: its template, the kit's texts and caption.
class CVork02Dialog : public CVorkKitDialog
{
public:
    CVork02Dialog(unsigned int nTemplate, CVorkRig* pKit, void* hOwner);
    ~CVork02Dialog() override;
};

// The counter modes of the four inputs (template 2058): result 1 with
// GetCommand the built records, 2 cancelled.
class CCounterModeDialog : public CVork02Dialog
{
public:
    CCounterModeDialog(CVorkRig* pKit, void* hOwner);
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
