// What the family's test libraries (Kapro03Kit, Kapro02Kit, Velto01Kit)
// do differently in the dialogs they share beyond each dialog's table (which
// names the library's icons): the caption of their message boxes and the
// numbers of their own messages.  Each library
// fills one table; the workers and dialogs of this folder read only it.
#pragma once

struct _KAPRO_KIT
{
    const char* pCaption;  // caption of the boxes ("KAPRO-03")
    // The transfer messages, one after another: counter initialisation,
    // "test cannot continue", port opening, data different, transmit error.
    unsigned int nCounterMessage;
    unsigned int nClearMessage;  // "Clear error (%d)"
    unsigned int nDipMessage;    // "DIP reading error (%d)"
    int bFocusOk;                // a run's end focuses OK as the default button
};
