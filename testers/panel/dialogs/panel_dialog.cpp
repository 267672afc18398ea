#include "testers/panel/dialogs/panel_dialog.h"

#include <windows.h>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/terminal/terminal_seq.h"
#include "window/base/myobject.h"

void PanelWrite(CPanelRig* pTester, const unsigned char* p, int n)
{
    if (pTester) pTester->Query(const_cast<unsigned char*>(p), n, nullptr, 0, 0);
}

void PanelSendPage(CPanelRig* pTester, const char* pText, int nLen)
{
    unsigned char seq[terminal::kSeqMax];
    PanelWrite(pTester, seq, terminal::ClearDisplay(seq));
    unsigned char page[terminal::kDisplayCells];
    terminal::DisplayPage(page, pText, nLen);
    PanelWrite(pTester, page, terminal::kDisplayCells);
}

void PanelSendEditPage(CMyDialog& dlg, CPanelRig* pTester, unsigned int nEdit)
{
    char text[terminal::kDisplayCells + 1] = {0};
    int n = dlg.GetDlgItemTextA(nEdit, text, sizeof text);
    if (n < 0) n = 0;
    PanelSendPage(pTester, text, n);
}
