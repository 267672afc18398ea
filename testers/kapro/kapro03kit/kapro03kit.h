// CKapro03Kit: the test class of the KAPRO-03 communication CPU module on
// KaproRig.
//
// It answers for "KAPRO-03" (and "unknown", the name the identification
// gives for the generic tests) and adds the module's own tests to the
// Tests menu: the serial transfer between the unit's channels through an
// RS-232 or M-Bus converter, the M-Bus supply, the bipolar and alternate
// inputs and outputs, USB and the unit's web page.  Its texts lie beside
// KaproRig's, which answer for every number this library does not know.
// The dialogs load from this library's module; the tests run as KaproRig's
// do (title line, dialog, result line).
#pragma once

#include "testers/frame/testframe.h"
#include "testers/kapro/kaprorig/kaprorig.h"

extern const _TEST_FRAME_TABLE g_Kapro03KitTable;

class CKapro03Kit : public CTestFrame<CKaproRig, g_Kapro03KitTable>
{
public:
    explicit CKapro03Kit(void* hInstance);
    ~CKapro03Kit() override;

    int Transfer232Test(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    int TransferMBusTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    int PowerMBusTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    int BipolarIOTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    int AlternateIOTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;
    // The unit's address from the setting ETHERNET_ADDRESS of section
    // [20555] ("a.b.c.d"), else 192.168.1.100.
    int EthernetTest(void* hWnd, unsigned short wTestMode, int bShowBack, int bRestart) override;
    // Has no Back button: bShowBack is not read.
    int USBTest(void* hWnd, unsigned short wTestMode, int bShowBack) override;

private:
    // This library's module, which holds the templates and icons.
    void* Module();
    unsigned long EthernetAddress();
};
