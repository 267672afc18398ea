#include "testers/helda/common/helda_dialog.h"

#include "testers/helda/common/kestrion_rig.h"

CHeldaDialog::CHeldaDialog(unsigned int nTemplate, void* hParent, void* hInstance, CKestrionRig* pTester)
    : CMyDialog(nTemplate, nullptr, hParent), m_hInstanceDLL(hInstance), m_pTester(pTester)
{}

CHeldaDialog::~CHeldaDialog() = default;

int CHeldaDialog::ShowModalDialog()
{
    if (GetWndProc() == nullptr)
    {
        OutputDebugStringA("DLGPROC je NULL\n");
        return -1;
    }
    if (m_hInstanceDLL == nullptr)
    {
        OutputDebugStringA("HINSTANCE je NULL\n");
        return -2;
    }
    return static_cast<int>(DialogBoxParamA(static_cast<HINSTANCE>(m_hInstanceDLL),
                                            MAKEINTRESOURCEA(GetClassTemplate()), static_cast<HWND>(GetParent()),
                                            reinterpret_cast<DLGPROC>(GetWndProc()), reinterpret_cast<LPARAM>(this)));
}

void CHeldaDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    if (m_pTester == nullptr) return;
    const unsigned int nTemplate = GetClassTemplate();
    SetWindowTextA(m_pTester->GetDialogName(nTemplate));
    for (int i = 0; i < nIds; ++i) SetDlgItemTextA(pIds[i], m_pTester->GetDialogControlName(nTemplate, pIds[i]));
}

int CHeldaDialog::StartWorker(HANDLE* phThread, LPTHREAD_START_ROUTINE fn, void* param)
{
    if (*phThread != nullptr) CloseHandle(*phThread);
    DWORD nId = 0;
    *phThread = CreateThread(nullptr, 0, fn, param, 0, &nId);
    return *phThread != nullptr;
}

int CHeldaDialog::JoinWorker(HANDLE* phThread, DWORD nMs)
{
    if (*phThread == nullptr) return 1;
    const DWORD nEnd = GetTickCount() + nMs;
    for (;;)
    {
        const DWORD nNow = GetTickCount();
        const DWORD nLeft = nMs == INFINITE ? INFINITE : (static_cast<LONG>(nEnd - nNow) > 0 ? nEnd - nNow : 0);
        const DWORD n = MsgWaitForMultipleObjects(1, phThread, FALSE, nLeft, QS_SENDMESSAGE);
        if (n == WAIT_OBJECT_0)
        {
            CloseHandle(*phThread);
            *phThread = nullptr;
            return 1;
        }
        if (n != WAIT_OBJECT_0 + 1) return 0;
        MSG msg;
        // Only sent messages are dispatched here; posted ones stay queued.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

int CHeldaDialog::CreateText(CMyColoredText& text, void* hDialog, unsigned int nId, const char* pText, int left,
                             int top, int right, int bottom, unsigned long nStyle)
{
    RECT r = {left, top, right, bottom};
    return text.Create(pText, WS_CHILD | WS_VISIBLE | nStyle, hDialog, nId, 0, 0, &r);
}

void CHeldaDialog::Colour(_MY_COLORED_TEXT_STRUCT* p, unsigned char r, unsigned char g, unsigned char b)
{
    if (p == nullptr) return;
    p->m_nRed = r;
    p->m_nGreen = g;
    p->m_nBlue = b;
    p->m_bBold = 1;
    p->m_hFont = nullptr;
}
