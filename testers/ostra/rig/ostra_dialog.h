// Helpers shared by the dialogs of the Ostra family (OstraRig, OstraKit,
// GandroKit): the modal run from the library's own module, the states and
// colours of the result texts, the wait for a dialog's worker thread.
#pragma once

#include <windows.h>

#include "testers/ostra/rig/ostra_api.h"
#include "window/controls/coloredtextparam.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

class COstraRig;

// The state byte of a result text in the Ethernet, loop-back, USB, mouse and
// audio dialogs: neutral black, failed red, passed (or running) blue.
enum OstraResultState : unsigned char
{
    OSTRA_STATE_NEUTRAL = 0,
    OSTRA_STATE_FAILED = 1,
    OSTRA_STATE_PASSED = 2,  // also: the routine runs
};

// The state byte of a line of GandroKit's I/O test, which counts the other
// way round: passed is 1 (blue), failed 2 (red).
enum OstraIOState : unsigned char
{
    OSTRA_IO_NEUTRAL = 0,
    OSTRA_IO_PASSED = 1,
    OSTRA_IO_FAILED = 2,
};

// Runs the dialog modally with its template taken from hInstance (the
// library's module): the result given to EndDialog, -1 without procedure or
// when the dialog could not be made, -2 without instance.
OSTRARIG_API int OstraShowModal(CMyDialog& dialog, void* hInstance);

// The colour of a result text by its state; bold.
OSTRARIG_API void OstraStateColour(OstraResultState eState, _MY_COLORED_TEXT_STRUCT* pParam);
OSTRARIG_API void OstraStateColour(OstraIOState eState, _MY_COLORED_TEXT_STRUCT* pParam);

// Waits until the thread has ended, dispatching the messages that other
// threads send to this one meanwhile (the worker's sent window messages
// must not deadlock against the waiting dialog).  Closes the handle and
// clears it.
OSTRARIG_API void OstraJoinThread(HANDLE* phThread);

// Where a run-time result text goes: client pixels (left, top)-(right, bottom).
struct _OSTRA_TEXT_PLACE
{
    int nLeft, nTop, nRight, nBottom;
};
// The places of the first and second result text of most dialogs.
constexpr _OSTRA_TEXT_PLACE kOstraFirstResult = {120, 33, 300, 82};
constexpr _OSTRA_TEXT_PLACE kOstraSecondResult = {120, 82, 300, 131};

// Makes a visible coloured text with id nId at its place.
OSTRARIG_API int OstraCreateText(CMyColoredText& text, void* hDialog, unsigned int nId, const char* pText,
                                 const _OSTRA_TEXT_PLACE& place);

// Sets a coloured text and has it repainted.
OSTRARIG_API void OstraSetText(CMyColoredText& text, const char* pText);

// Sets the dialog's caption (template nTemplate) and the texts of the
// controls pIds[0..nIds-1], in that order, from the tester's text lookups.
OSTRARIG_API void OstraDialogTexts(CMyDialog& dialog, COstraRig* pTester, unsigned int nTemplate,
                                   const unsigned int* pIds, int nIds);
