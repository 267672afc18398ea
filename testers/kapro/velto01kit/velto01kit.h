// CVelto01Kit: the test class of the VELTO-01 CPU board on KaproRig.
//
// It answers for "VELTO-01" (and "unknown", the name the identification
// gives for the generic tests) and adds to the Tests menu the RS-422
// transfer (in the slot of the RS-232 test), the BIOS download, the serial
// number and the deformation test, and the board's seven-step full test.
// Its texts lie beside KaproRig's, which answer for every number this
// library does not know; its dialogs load from this library's module.
#pragma once

#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kits/kit_frame.h"
#include "window/mydialog/mydialog.h"

extern const _TEST_FRAME_TABLE g_Velto01KitTable;
extern const _KAPRO_KIT g_Velto01Kit;

// The table of the kit's dialog of the family's transfer, over RS-422.
extern const _KAPRO_DIALOG g_Transfer422Dialog;

// The images of the VELTO-01 (section [20555] of tester.ini), by default in
// the library's folder.
#define VELTO_FOLVANE_KEY "FOLVANE_IMAGE"
#define VELTO_FOLVANE_FILE "folvane2.s24"
#define VELTO_BIOS_KEY "BIOS_IMAGE"
#define VELTO_BIOS_FILE "velto01bios.s24"
#define VELTO_DRUMVEL_KEY "DRUMVEL_IMAGE"
#define VELTO_DRUMVEL_FILE "drumvel.s24"

class CVelto01Kit : public CKaproKitOf<g_Velto01KitTable, g_Velto01Kit, g_Transfer422Dialog>
{
public:
    explicit CVelto01Kit(void* hInstance);
    ~CVelto01Kit() override;

    int AutoTest(void* hWnd, unsigned short wTestMode, void* pData) override;
    int LoadBIOS(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;
    int SetSN(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;
    int DeformTest(void* hWnd, unsigned short wTestMode, int bShowBack, void* pData) override;

    unsigned int SerialNumber() const { return m_nSerialNumber; }

private:
    // Title line, the dialog with the port server and this object, the
    // result line (nSuccess for 1).
    template <class TDialog>
    int RunOwnDialog(void* hWnd, TDialog& dialog, unsigned int nTitle, unsigned int nSuccess, int bShowBack);
    // The wiring picture: 1 OK, 2 closed, 0 or less not shown.
    int ShowWiring(void* hWnd, unsigned int nBitmap);
    // The full test's step 1: the picture, the identification, the serial.
    int IdentifyAndNumber(void* hWnd, unsigned short wTestMode);

    CDynString m_sBoardType;
    unsigned int m_nSerialNumber;
};

// The dialog that shows how the fixture's switch is wired.
class CBitmapDialog : public CMyDialog
{
public:
    CBitmapDialog(void* hParent, void* hModule);
    ~CBitmapDialog() override;
    void SetBitmap(unsigned int nBitmap) { m_nBitmap = nBitmap; }

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    void* m_hModule;
    unsigned int m_nBitmap;
    HBITMAP m_hBitmap;
};
