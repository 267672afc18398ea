// Helpers shared by the dialogs of the terminal tests.
#pragma once

#include "testers/frame/framedialog.h"
#include "window/mydialog/mydialog.h"

class CPanelRig;

// Writes bytes to the terminal from the dialog's own thread.
void PanelWrite(CPanelRig* pTester, const unsigned char* p, int n);
// Clears the display, then writes 80 bytes: the text (at most 80 of its
// bytes) and spaces after it.
void PanelSendPage(CPanelRig* pTester, const char* pText, int nLen);
// Reads an edit box's text (at most 80 characters) and sends it as a page.
void PanelSendEditPage(CMyDialog& dlg, CPanelRig* pTester, unsigned int nEdit);

// The base of the terminal tests' dialogs: the template comes from the
// plug-in's module; the tester and the Back flag are lent before showing.
class CPanelDialog : public CMyDialog
{
public:
    CPanelDialog(unsigned int nTemplate, void* hOwner, void* hModule)
        : CMyDialog(nTemplate, nullptr, hOwner), m_hModule(hModule), m_pTester(nullptr), m_bBack(0)
    {}

    void SetTester(CPanelRig* pTester, int bBack = 0)
    {
        m_pTester = pTester;
        m_bBack = bBack;
    }

    int ShowModalDialog() override { return ShowModalFromModule(m_hModule); }

protected:
    void* m_hModule;
    CPanelRig* m_pTester;
    int m_bBack;
};
