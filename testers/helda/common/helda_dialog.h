// CHeldaDialog: the base of the family's dialogs.  It keeps the module that
// holds the template (the library's own), the tester whose texts and
// requests the dialog uses, and runs the dialog modally from that module
// through the frame's shared helpers.
//
// Workers of the dialogs reach their dialog only by sent window messages
// and EndDialog; a dialog that waits for its worker dispatches the messages
// sent to it meanwhile (JoinWorker), so the two never wait for each other.
#pragma once

#include <windows.h>

#include "testers/helda/common/helda_api.h"
#include "window/controls/coloredtextparam.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

class CKestrionRig;
class CTesterFrame;

class HELDA_FAMILY_API CHeldaDialog : public CMyDialog
{
public:
    CHeldaDialog(unsigned int nTemplate, void* hParent, void* hInstance, CKestrionRig* pTester);
    ~CHeldaDialog() override;

    int ShowModalDialog() override;
    // The module whose templates the dialog is made from.
    void* Module() const { return m_hInstanceDLL; }

protected:
    // The caption and the listed controls' texts from the tester's lookups.
    void SetTexts(const unsigned int* pIds, int nIds);
    // Whose texts the dialog shows (the tester by default).
    virtual CTesterFrame* Texts();
    // Starts fn(param) as a plain thread; the handle is kept in *phThread
    // (an old one is closed first).
    static int StartWorker(HANDLE* phThread, LPTHREAD_START_ROUTINE fn, void* param);
    // Waits at most nMs for the worker, handling the messages it sends;
    // closes and clears the handle when the worker has ended.  1 ended.
    static int JoinWorker(HANDLE* phThread, DWORD nMs);
    static int CreateText(CMyColoredText& text, void* hDialog, unsigned int nId, const char* pText, int left, int top,
                          int right, int bottom, unsigned long nStyle);
    static void Colour(_MY_COLORED_TEXT_STRUCT* p, unsigned char r, unsigned char g, unsigned char b);

    void* m_hInstanceDLL;
    CKestrionRig* m_pTester;
};
