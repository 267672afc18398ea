// The base tests that every KAPRO and VELTO unit has, each a test dialog
// with its worker (kapro_dialog.h): the address switch, the watchdog, the
// RTC test and setting, the RTC reading, the LEDs and the RAM.  Internal to
// KaproRig: the test libraries reach them through the test methods.
#pragma once

#include "testers/kapro/kaprorig/kapro_dialog.h"
#include "testers/kapro/monitor/monitor_text.h"

extern const _KAPRO_DIALOG g_AddressDialog;
extern const _KAPRO_DIALOG g_WatchdogDialog;
extern const _KAPRO_DIALOG g_RTCDialog;
extern const _KAPRO_DIALOG g_ReadRTCDialog;
extern const _KAPRO_DIALOG g_LEDDialog;
extern const _KAPRO_DIALOG g_RAMDialog;

// The operator sets the addresses 0, 1, 3, 7 and 15 on the DIP switch in
// turn; each row reads the switch until it shows the row's address.
class CAddressThread : public CKaproWorker
{
protected:
    void RunSteps() override;
};

// The unit stops serving its watchdog and must boot again within 5 s.
class CWatchdogThread : public CKaproWorker
{
protected:
    void RunSteps() override;
    // 1 and up passed; -1 the routine not written, -2 no banner, -10 the
    // identification unanswered.
    int Sequence();
    CRawText m_Banner;
};

// Reads the clock into a row: 1, -1 no reply (the row unchanged), -2 no
// usable date or time (the row shows the reply).
class CClockWorker : public CKaproWorker
{
protected:
    int ReadClock(unsigned int nRow, const char* pUnknownDay);
};

class CRTCThread : public CClockWorker
{
protected:
    void RunSteps() override;
    // A BIOS call of the clock (reset, setting) in its row.
    void CallStep(const char* pCommand, unsigned int nRow, unsigned int nIcon, unsigned int nError);
    // A clock read in its row.
    void ClockStep(unsigned int nRow, unsigned int nIcon);
};

class CReadRTCThread : public CClockWorker
{
protected:
    void RunSteps() override;
};

class CLEDThread : public CKaproWorker
{
protected:
    void RunSteps() override;
};

class CRAMThread : public CKaproWorker
{
protected:
    void RunSteps() override;
};

class CAddressDialog : public CKaproDialogOf<CAddressThread, g_AddressDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
};
class CWatchdogDialog : public CKaproDialogOf<CWatchdogThread, g_WatchdogDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
};
class CRTCDialog : public CKaproDialogOf<CRTCThread, g_RTCDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
};
class CReadRTCDialog : public CKaproDialogOf<CReadRTCThread, g_ReadRTCDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
};
class CLEDDialog : public CKaproDialogOf<CLEDThread, g_LEDDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
};
class CRAMDialog : public CKaproDialogOf<CRAMThread, g_RAMDialog>
{
public:
    using CKaproDialogOf::CKaproDialogOf;
};
