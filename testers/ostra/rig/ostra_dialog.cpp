#include "testers/ostra/rig/ostra_dialog.h"

#include "window/thread/mythread.h"
COstraDialog::COstraDialog(unsigned int nTemplate, void* hParent, void* hModule)
    : CMyDialog(nTemplate, nullptr, hParent), m_hModule(hModule)
{}

COstraDialog::~COstraDialog() = default;

void COstraDialog::JoinWorker(HANDLE* phThread)
{
    if (*phThread == nullptr) return;
    WaitThreadHandlingSent(*phThread, INFINITE);
    CloseHandle(*phThread);
    *phThread = nullptr;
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
    SetBoldTextColour(*p, c.r, c.g, c.b);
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
