// CSelectDLLDialog: lets the operator name the product when the tester
// cannot identify it.  A member of the main window, so the last choice is
// offered again at the next run.
#pragma once

#include "window/mydialog/mydialog.h"

class CTesterData;

class CSelectDLLDialog : public CMyDialog
{
public:
    CSelectDLLDialog();
    ~CSelectDLLDialog() override;

    void SetData(CTesterData* pData) { m_pData = pData; }
    void SetOwner(void* hOwner) { m_hParentWnd = hOwner; }
    const char* GetModuleName() const { return m_szModule; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    CTesterData* m_pData;
    // The chosen module name.  The whole name is kept: the RS-485 module
    // names are longer than 31 characters.
    char m_szModule[128];
};
