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
    // The title messages of the family's tests the kit runs (CKaproKitOf):
    // the transfer in the RS-232 slot, the bipolar and the alternate
    // input/output tests; 0 for a test the kit does not have.
    unsigned int nTransferTitle;
    unsigned int nBipolarIOTitle;
    unsigned int nAlternateIOTitle;
};
