#include "testers/helda/common/helda_dialog.h"

#include "testers/frame/framedialog.h"
#include "testers/helda/common/kestrion_rig.h"
#include "window/thread/mythread.h"

CHeldaDialog::CHeldaDialog(unsigned int nTemplate, void* hParent, void* hInstance, CKestrionRig* pTester)
    : CMyDialog(nTemplate, nullptr, hParent), m_hInstanceDLL(hInstance), m_pTester(pTester)
{}

CHeldaDialog::~CHeldaDialog() = default;

int CHeldaDialog::ShowModalDialog() { return ShowModalFromModule(m_hInstanceDLL); }

void CHeldaDialog::SetTexts(const unsigned int* pIds, int nIds)
{
    FrameSetDialogTexts(*this, Texts(), GetClassTemplate(), pIds, nIds);
}

CTesterFrame* CHeldaDialog::Texts() { return m_pTester; }

int CHeldaDialog::StartWorker(HANDLE* phThread, LPTHREAD_START_ROUTINE fn, void* param)
{
    if (*phThread != nullptr) CloseHandle(*phThread);
    DWORD nId = 0;
    *phThread = CreateThread(nullptr, 0, fn, param, 0, &nId);
    return *phThread != nullptr;
}

int CHeldaDialog::JoinWorker(HANDLE* phThread, DWORD nMs)
{
    if (!WaitThreadHandlingSent(*phThread, nMs)) return 0;
    if (*phThread != nullptr) CloseHandle(*phThread);
    *phThread = nullptr;
    return 1;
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
