#include "testers/ostra/rig/ostra_dialog.h"

#include "testers/ostra/rig/ostra_rig.h"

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

struct Colour
{
    unsigned char r, g, b;
};
const Colour kBlack = {0, 0, 0}, kRed = {255, 0, 0}, kBlue = {0, 0, 255};

void Fill(_MY_COLORED_TEXT_STRUCT* p, const Colour& c)
{
    if (p == nullptr) return;
    p->m_nRed = c.r;
    p->m_nGreen = c.g;
    p->m_nBlue = c.b;
    p->m_bBold = 1;
    p->m_hFont = nullptr;
}

}  // namespace

void OstraStateColour(OstraResultState eState, _MY_COLORED_TEXT_STRUCT* pParam)
{
    Fill(pParam, eState == OSTRA_STATE_FAILED ? kRed : eState == OSTRA_STATE_PASSED ? kBlue : kBlack);
}

void OstraStateColour(OstraIOState eState, _MY_COLORED_TEXT_STRUCT* pParam)
{
    Fill(pParam, eState == OSTRA_IO_FAILED ? kRed : eState == OSTRA_IO_PASSED ? kBlue : kBlack);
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

int OstraCreateText(CMyColoredText& text, void* hDialog, unsigned int nId, const char* pText,
                    const _OSTRA_TEXT_PLACE& place)
{
    RECT r = {place.nLeft, place.nTop, place.nRight, place.nBottom};
    return text.Create(pText, WS_CHILD | WS_VISIBLE, hDialog, nId, 0, 0, &r);
}

void OstraSetText(CMyColoredText& text, const char* pText)
{
    text.SetWindowTextA(pText);
    text.InvalidateRect(nullptr, 1);
}

void OstraDialogTexts(CMyDialog& dialog, COstraRig* pTester, unsigned int nTemplate, const unsigned int* pIds, int nIds)
{
    dialog.SetWindowTextA(pTester->GetDialogName(nTemplate));
    for (int i = 0; i < nIds; ++i) dialog.SetDlgItemTextA(pIds[i], pTester->GetDialogControlName(nTemplate, pIds[i]));
}
