// CKapro02Kit: the test class of the KAPRO-02 communication CPU module on
// KaproRig.
//
// It answers for "KAPRO-02" (and "unknown", the name the identification
// gives for the generic tests) and fills five tests of the menu: the serial
// transfer between the unit's channels over RS-422 (in the slot of the
// RS-232 test), the bipolar and alternate inputs and outputs, and the two
// analog tests (DA outputs set by the monitor, AD inputs read by the
// analog test program).  Its ten-step full test runs them with KaproRig's
// RAM, watchdog, LED, address and RTC tests.  Its texts lie beside
// KaproRig's, which answer for every number this library does not know;
// its dialogs load from this library's module.
#pragma once

#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kits/kit_frame.h"

extern const _TEST_FRAME_TABLE g_Kapro02KitTable;
extern const _KAPRO_KIT g_Kapro02Kit;

// The tables of the kit's dialogs of the family's tests; the transfer is
// over RS-422.
extern const _KAPRO_DIALOG g_Transfer422Dialog;
extern const _KAPRO_DIALOG g_BipolarIODialog;
extern const _KAPRO_DIALOG g_AlternateIODialog;

// The analog test program's image (section [20555] of tester.ini), by
// default in the library's folder.
#define KAPRO02_ANALOG_KEY "ANALOG_IMAGE"
#define KAPRO02_ANALOG_FILE "kapro02ad.s24"

class CKapro02Kit
    : public CKaproIOKitOf<g_Kapro02KitTable, g_Kapro02Kit, g_Transfer422Dialog, g_BipolarIODialog, g_AlternateIODialog>
{
public:
    using CKaproIOKitOf::CKaproIOKitOf;
    ~CKapro02Kit() override;

    int AutoTest(void* hWnd, unsigned short wTestMode, void* pData) override;
    int DATest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    // Has no Back button: bShowBack is not read.
    int ADTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
};
