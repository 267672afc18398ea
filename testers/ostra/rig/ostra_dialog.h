// What the dialogs of the Ostra family (OstraRig, OstraKit, GandroKit) share
// beyond Paneworks and the frame: their base, which runs them from the
// library's own module, the states and colours of their result texts, and
// the making and setting of those texts.  Their captions and control texts
// come from FrameSetDialogTexts (testers/frame/framedialog.h), the wait for
// a worker from WaitThreadHandlingSent (window/thread/mythread.h).
#pragma once

#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/ostra/rig/ostra_api.h"
#include "window/controls/coloredtextparam.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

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

// The base of the family's dialogs: a dialog of template nTemplate in the
// module hModule (OstraRig's, OstraKit's or GandroKit's), shown modally
// from there.
class OSTRARIG_API COstraDialog : public CMyDialog
{
public:
    COstraDialog(unsigned int nTemplate, void* hParent, void* hModule);
    ~COstraDialog() override;

    int ShowModalDialog() override { return ShowModalFromModule(m_hModule); }

protected:
    // Waits for the dialog's worker thread until it has ended, handling the
    // messages it sends to the dialog meanwhile, and closes its handle (a
    // null handle: nothing to wait for).  Unbounded: the family's dialogs
    // wait for their worker only once it is leaving, or when their window
    // is gone and nothing it sends can hold it.
    static void JoinWorker(HANDLE* phThread);

    void* m_hModule;  // templates, bitmaps
};

// The colour of a result text by its state; bold.
OSTRARIG_API void OstraStateColour(OstraResultState eState, _MY_COLORED_TEXT_STRUCT* pParam);
OSTRARIG_API void OstraStateColour(OstraIOState eState, _MY_COLORED_TEXT_STRUCT* pParam);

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
