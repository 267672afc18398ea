// Helpers shared by the dialogs of the terminal tests.
#pragma once

#include "window/mydialog/mydialog.h"

class CPanelRig;

// The modal run of a dialog of PanelRig: the template comes from hModule
// (the library's own module), as every library dialog does it.
int PanelShowModal(CMyDialog& dlg, void* hModule);
// Caption and the listed control texts of a dialog from the tester.
void PanelSetTexts(CMyDialog& dlg, CPanelRig* pTester, unsigned int nTemplate, const unsigned int* pIds, int nIds);
// Writes bytes to the terminal from the dialog's own thread.
void PanelWrite(CPanelRig* pTester, const unsigned char* p, int n);
// Clears the display, then writes 80 bytes: the text (at most 80 of its
// bytes) and spaces after it.
void PanelSendPage(CPanelRig* pTester, const char* pText, int nLen);
// Reads an edit box's text (at most 80 characters) and sends it as a page.
void PanelSendEditPage(CMyDialog& dlg, CPanelRig* pTester, unsigned int nEdit);
