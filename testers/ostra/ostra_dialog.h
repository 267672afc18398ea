// Helpers shared by the dialogs of the Ostra family (OstraRig, OstraKit,
// GandroKit): the modal run from the library's own module, the colours of the
// result texts, and the wait for a dialog's worker thread.
#pragma once

#include <windows.h>

#include "testers/ostra/ostra_api.h"
#include "window/controls/coloredtextparam.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

class COstraRig;

// Runs the dialog modally with its template taken from hInstance (the
// library's module): the result given to EndDialog, -1 without procedure or
// when the dialog could not be made, -2 without instance.
OSTRARIG_API int OstraShowModal(CMyDialog& dialog, void* hInstance);

// Colour of a result text by its state byte: 0 black, 1 red, 2 blue; bold.
OSTRARIG_API void OstraStateColour(unsigned char nState, _MY_COLORED_TEXT_STRUCT* pParam);
// The same with the meanings of the I/O test: 0 black, 1 blue, 2 red.
OSTRARIG_API void OstraIOStateColour(unsigned char nState, _MY_COLORED_TEXT_STRUCT* pParam);

// Waits until the thread has ended, dispatching the messages that other
// threads send to this one meanwhile (the worker's sent window messages
// must not deadlock against the waiting dialog).  Closes the handle and
// clears it.
OSTRARIG_API void OstraJoinThread(HANDLE* phThread);

// Makes a visible coloured text with id nId at the client pixels
// (left, top)-(right, bottom).
OSTRARIG_API int OstraCreateText(CMyColoredText& text, void* hDialog, unsigned int nId, const char* pText, int left,
                                 int top, int right, int bottom);

// Sets the dialog's caption (template nTemplate) and the texts of the
// controls pIds[0..nIds-1], in that order, from the tester's text lookups.
OSTRARIG_API void OstraDialogTexts(CMyDialog& dialog, COstraRig* pTester, unsigned int nTemplate,
                                   const unsigned int* pIds, int nIds);
