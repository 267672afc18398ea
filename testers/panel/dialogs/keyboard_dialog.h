// Keyboard test (2008): the operator presses every key of the terminal; the
// key reader shows each key received, and OK is enabled once all 26 keys
// were seen.
//
// Threads: the key reader (CKeyboardThread) reads the port and hands every
// byte to the dialog with a synchronous WM_COMMAND (identifier 32812, the
// byte in lParam), then writes the key's name on the dialog and the
// terminal's display.  The dialog stops the reader on OK, Back and close and
// joins it once its window is gone.
#pragma once

#include "testers/panel/dialogs/panel_dialog.h"
#include "testers/panel/dialogs/panel_worker.h"
#include "testers/panel/terminal/terminal_seq.h"
#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

class CKeyboardThread : public CPanelWorker
{
public:
    int Run() override;
};

class CKeyboardDialog : public CPanelDialog
{
public:
    CKeyboardDialog(void* hOwner, void* hModule);
    ~CKeyboardDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnPaint(void* hDC) override;
    int OnClose() override;

private:
    // Stops the reader and gives it 300 ms to leave.
    void StopReader();

    CDynString m_sWork;
    CKeyboardThread m_Reader;
    RECT m_Keys[terminal::kKeyCount];
    const char* m_pLabels[terminal::kKeyCount];
    int m_bPressed[terminal::kKeyCount];
    int m_nLastKey;
};
