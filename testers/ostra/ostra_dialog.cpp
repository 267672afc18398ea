#include "testers/ostra/ostra_dialog.h"

#include "testers/ostra/ostra_rig.h"

int OstraShowModal(CMyDialog& dialog, void* hInstance)
{
    if (dialog.GetWndProc() == nullptr)
    {
        dialog.OutputDebugStringA("DLGPROC je NULL\n");
        return -1;
    }
    if (hInstance == nullptr)
    {
        dialog.OutputDebugStringA("HINSTANCE je NULL\n");
        return -2;
    }
    const INT_PTR n =
        DialogBoxParamA(static_cast<HINSTANCE>(hInstance), MAKEINTRESOURCEA(dialog.GetClassTemplate()),
                        static_cast<HWND>(dialog.GetParent()), reinterpret_cast<DLGPROC>(dialog.GetWndProc()),
                        reinterpret_cast<LPARAM>(&dialog));
    if (n == 0)
        dialog.OutputDebugStringA("hParentWnd neni platny\n");
    else if (n == -1)
        dialog.OutputDebugStringA("Nepodarilo se vytvorit dialogove okno\n");
    return static_cast<int>(n);
}

namespace {

void Fill(_MY_COLORED_TEXT_STRUCT* p, unsigned char r, unsigned char g, unsigned char b)
{
    p->m_nRed = r;
    p->m_nGreen = g;
    p->m_nBlue = b;
    p->m_bBold = 1;
    p->m_hFont = nullptr;
}

}  // namespace

void OstraStateColour(unsigned char nState, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (pParam == nullptr) return;
    if (nState == 1)
        Fill(pParam, 255, 0, 0);
    else if (nState == 2)
        Fill(pParam, 0, 0, 255);
    else
        Fill(pParam, 0, 0, 0);
}

void OstraIOStateColour(unsigned char nState, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (pParam == nullptr) return;
    if (nState == 1)
        Fill(pParam, 0, 0, 255);
    else if (nState == 2)
        Fill(pParam, 255, 0, 0);
    else
        Fill(pParam, 0, 0, 0);
}

void OstraJoinThread(HANDLE* phThread)
{
    if (phThread == nullptr || *phThread == nullptr) return;
    for (;;)
    {
        const DWORD n = MsgWaitForMultipleObjects(1, phThread, FALSE, INFINITE, QS_SENDMESSAGE);
        if (n != WAIT_OBJECT_0 + 1) break;
        MSG msg;
        // Only sent messages are dispatched here; posted ones stay queued.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(*phThread);
    *phThread = nullptr;
}

int OstraCreateText(CMyColoredText& text, void* hDialog, unsigned int nId, const char* pText, int left, int top,
                    int right, int bottom)
{
    RECT r = {left, top, right, bottom};
    return text.Create(pText, WS_CHILD | WS_VISIBLE, hDialog, nId, 0, 0, &r);
}

void OstraDialogTexts(CMyDialog& dialog, COstraRig* pTester, unsigned int nTemplate, const unsigned int* pIds, int nIds)
{
    dialog.SetWindowTextA(pTester->GetDialogName(nTemplate));
    for (int i = 0; i < nIds; ++i) dialog.SetDlgItemTextA(pIds[i], pTester->GetDialogControlName(nTemplate, pIds[i]));
}
