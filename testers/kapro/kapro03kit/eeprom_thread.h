// CEEPROMThread: the download of the KAPRO-03 EEPROM writer program Mulbrek
// and the resumption of the operation that asked for it.
//
// LoadMulbrek (the user-interface thread) gives it the port server, the
// window, the test object and the test index, and a reference to the test
// library, which the thread drops as it ends: Quillan may free the library
// after Test returned while the thread still runs.  The thread downloads the
// image (the monitor's checked S-record download with "SUD\n" first, no
// "SUE\n", and G:710000), writes its result line and, after a success, calls
// the test object's Test again with the marker, so the operation runs on
// this thread; meanwhile KaproRig's busy mark keeps other starts out.
#pragma once

#include "testers/kapro/monitor/monitor_frame.h"
#include "testers/kapro/monitor/page_sender.h"
#include "window/dynstring/dynstring.h"
#include "window/thread/mythread.h"

// The data argument of an operation resumed after the download.
#define KAPRO03_RESUME_MARKER reinterpret_cast<void*>(0x12345678)
// The mode word of a resumed call (above KAPRO_AUTOTEST_MODE).
const unsigned short KAPRO03_RESUME_MODE = 0xFFFF;

// The Mulbrek image setting of section [20555] and its default file.
#define KAPRO03_MULBREK_KEY "MULBREK_IMAGE"
#define KAPRO03_MULBREK_FILE "mulbrek.s24"

class CEEPROMThread : public CMyThread, private CMonitorLink
{
public:
    enum
    {
        STATE_IDLE = 0,
        STATE_LOADING = 1,
        STATE_LOADED = 2,
    };
    CEEPROMThread();
    ~CEEPROMThread() override;
    // Params: port server, window, test object (CKapro03Kit), test index.
    int Run() override;
    void SetImage(const char* pPath) { m_sPath.InitBuffer(pPath); }
    int State() const { return m_nState; }

private:
    int Download();
    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) override;
    unsigned long TickCount() override;
    void Pause(unsigned long nMs) override;

    volatile int m_nState;
    CDynString m_sText;
    CDynString m_sPath;
    CMonitorScanner m_Scanner;
    CPageSender m_Page;
};
