// The offline editor of ".vork" files (template 2037): the online
// configuration's fields and checks without a module, loaded from and saved
// to a file.
#pragma once

#include "testers/vork/vork01kit/vork01_dialogs.h"

class COfflineVORKDialog : public CSetupVORKDialog
{
public:
    COfflineVORKDialog(CVork01Kit* pKit, void* hOwner);
    ~COfflineVORKDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

protected:
    bool UsesAdapterForm() override { return true; }

private:
    void SaveToFile();
    void LoadFromFile();
};
