// The command of a QUELD manual dialog, where the operator sets a display's
// digits or bargraphs by clicking them: a change of one of its controls is
// kept and sent at once, Cancel (Escape or the close box) ends the dialog
// with 2, and every other command is not the dialog's.
#pragma once

#include <windows.h>

#include "window/mydialog/mydialog.h"

// bControl: the command came from one of the dialog's set controls; then
// change() keeps the control's new state and sends it.  1 when the command
// was the dialog's, else 0.
template <class TChange>
int QueldManualCommand(CMyDialog& dialog, unsigned int nId, bool bControl, TChange change)
{
    if (bControl)
    {
        change();
        return 1;
    }
    if (nId != IDCANCEL) return 0;
    dialog.EndDialog(2);
    return 1;
}
