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
