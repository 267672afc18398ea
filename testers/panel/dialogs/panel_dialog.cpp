#include "testers/panel/dialogs/panel_dialog.h"

#include <windows.h>

#include "testers/panel/rig/panelrig.h"
#include "testers/panel/terminal/terminal_seq.h"
#include "window/base/myobject.h"

int PanelShowModal(CMyDialog& dlg, void* hModule)
{
    if (!dlg.GetWndProc())
    {
        dlg.OutputDebugStringA("DLGPROC je NULL\n");
        return -1;
    }
    if (!hModule)
    {
        dlg.OutputDebugStringA("HINSTANCE je NULL\n");
        return -2;
    }
    INT_PTR r = DialogBoxParamA(static_cast<HINSTANCE>(hModule), MAKEINTRESOURCEA(dlg.GetClassTemplate()),
                                static_cast<HWND>(dlg.GetParent()), reinterpret_cast<DLGPROC>(dlg.GetWndProc()),
                                reinterpret_cast<LPARAM>(&dlg));
    if (r == 0)
        dlg.OutputDebugStringA("hParentWnd neni platny\n");
    else if (r == -1)
        dlg.OutputDebugStringA("Nepodarilo se vytvorit dialogove okno\n");
    return static_cast<int>(r);
}

void PanelSetTexts(CMyDialog& dlg, CPanelRig* pTester, unsigned int nTemplate, const unsigned int* pIds, int nIds)
{
    if (!pTester) return;
    dlg.SetWindowTextA(pTester->GetDialogName(nTemplate));
    for (int i = 0; i < nIds; ++i) dlg.SetDlgItemTextA(pIds[i], pTester->GetDialogControlName(nTemplate, pIds[i]));
}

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
