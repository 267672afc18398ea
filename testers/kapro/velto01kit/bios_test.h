// The VELTO-01's downloads: the BIOS download (Folvane2, the system-copy
// program, loaded and started; the two BIOS copies compared; a BIOS area
// copied; the new BIOS loaded and started; its identification read with the
// serial number) and the deformation test (Drumvel, the RAM test program,
// loaded and started while the board is bent).
//
// Both dialogs follow the test dialog pattern with only OK, which the
// worker enables when it has finished; neither closes itself in a full
// test.  Every image is checked whole by the S-record reader before the
// first command goes: a bad Folvane2 or BIOS image never leaves a board
// between a copied and a loaded BIOS.
//
// The monitor of the VELTO-01 takes its commands without a line feed.
#pragma once

#include "testers/kapro/kaprorig/kapro_dialog.h"
#include "testers/kapro/monitor/page_sender.h"

extern const _KAPRO_DIALOG g_BIOSDialog;
extern const _KAPRO_DIALOG g_DeformDialog;

// A worker that sends checked images, each with its row's progress bar in
// the place of the value text.
class CVeltoLoadWorker : public CKaproWorker, private CLoadProgress
{
public:
    CVeltoLoadWorker();

protected:
    // Opens and checks the image; on failure the row shows pError with the
    // code and the failed icon.  1, or the code.
    int CheckImage(CSRecordFile& file, const char* pPath, unsigned int nValue, unsigned int nIcon, const char* pError);
    // Sends a checked image with the progress bar nBar over the row's value:
    // 1 with an answered end record, -2 without, or a page's failure (-20,
    // -30); a failure shows pError with the code and the failed icon.
    int SendImage(CSRecordFile& file, unsigned int nValue, unsigned int nBar, unsigned int nIcon, const char* pError);
    // A command judged by the expected text; a failure shows pError (with the
    // code, when it has "%d") in nValue and the failed icon.  1 or the code.
    int Step(const char* pCommand, const char* pExpected, unsigned int nValue, unsigned int nIcon, const char* pError);
    // A command without a read.
    void Jump(const char* pCommand);

private:
    void SetRange(long nTotal) override;
    void SetPosition(long nDone) override;

    unsigned int m_nBar;
    CPageSender m_Page;
};

class CBIOSThread : public CVeltoLoadWorker
{
public:
    void SetImages(const char* pFolvane, const char* pBios)
    {
        m_pFolvane = pFolvane;
        m_pBios = pBios;
    }
    // The serial number of the last identification (0 without "sn=").
    unsigned int SerialNumber() const { return m_nSerial; }

protected:
    void RunSteps() override;

private:
    const char* m_pFolvane = nullptr;
    const char* m_pBios = nullptr;
    unsigned int m_nSerial = 0;
};

class CDeformThread : public CVeltoLoadWorker
{
public:
    void SetImage(const char* pDrumvel) { m_pDrumvel = pDrumvel; }

protected:
    void RunSteps() override;

private:
    const char* m_pDrumvel = nullptr;
};

class CBIOSDialog : public CKaproDialogOf<CBIOSThread, g_BIOSDialog>
{
public:
    CBIOSDialog(void* hParent, void* hModule);
    void SetImages(const char* pFolvane, const char* pBios);
    unsigned int SerialNumber() const { return m_Thread.SerialNumber(); }

private:
    CDynString m_sFolvane;
    CDynString m_sBios;
};

class CDeformDialog : public CKaproDialogOf<CDeformThread, g_DeformDialog>
{
public:
    CDeformDialog(void* hParent, void* hModule);
    void SetImage(const char* pDrumvel);

private:
    CDynString m_sDrumvel;
};
