#include "testers/queld/common/queld_dialog.h"

int QueldShowModal(CMyDialog& dialog, void* hModule)
{
    if (dialog.GetWndProc() == nullptr)
    {
        dialog.OutputDebugStringA("DLGPROC je NULL\n");
        return -1;
    }
    if (hModule == nullptr)
    {
        dialog.OutputDebugStringA("HINSTANCE je NULL\n");
        return -2;
    }
    return static_cast<int>(
        DialogBoxParamA(static_cast<HINSTANCE>(hModule), MAKEINTRESOURCEA(dialog.GetClassTemplate()),
                        static_cast<HWND>(dialog.GetParent()), reinterpret_cast<DLGPROC>(dialog.GetWndProc()),
                        reinterpret_cast<LPARAM>(&dialog)));
}

void QueldDialogTexts(CMyDialog& dialog, CTest* pTest, unsigned int nTemplate, const unsigned int* pIds, int nIds)
{
    if (!pTest) return;
    dialog.SetWindowTextA(pTest->GetDialogName(nTemplate));
    for (int i = 0; i < nIds; ++i) dialog.SetDlgItemTextA(pIds[i], pTest->GetDialogControlName(nTemplate, pIds[i]));
}
