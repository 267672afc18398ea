#include "testers/frame/framedialog.h"

#include "testers/frame/testerframe.h"
#include "window/controls/coloredtextparam.h"
#include "window/mydialog/mydialog.h"

void FrameSetDialogTexts(CMyDialog& dialog, CTesterFrame* pTester, unsigned int nTemplate, const unsigned int* pIds,
                         int nIds)
{
    if (!pTester) return;
    dialog.SetWindowTextA(pTester->GetDialogName(nTemplate));
    for (int i = 0; i < nIds; ++i) dialog.SetDlgItemTextA(pIds[i], pTester->GetDialogControlName(nTemplate, pIds[i]));
}

void FrameInstructionColour(_MY_COLORED_TEXT_STRUCT& param) { SetBoldTextColour(param, 0, 128, 255); }
