// CKestrionRig485: the tester class shared by HeldaRig485 (thermometers) and
// ZableRig485 (counter inputs) on an RS-485 line of the Kestrion bus, with
// their differences in one table (_RIG485_TABLE).
//
// Before every test the start dialog asks for port, line and (for the tests
// on one unit) the station; the port server is restarted on that line and
// disconnected after the test.  The PC is station 2 (1 while it asks a unit
// whose own address is 2, in every request).
//
// Threads: the tests run on the user-interface thread; the measuring,
// multi-measure and scan workers call the unit operations while that thread
// waits in the modal dialog.  The port server serialises the requests.
#pragma once

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "testers/frame/testerframe.h"
#include "testers/helda/common/config_target.h"
#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/helda_api.h"
#include "testers/helda/common/unit_answer.h"
#include "window/dynstring/dynstring.h"

enum
{
    RIG485_HELDA = 0,
    RIG485_ZABLE = 1,
    RIG485_CONFIG_MAX = 47,  // the larger configuration block (HELDA)
};

struct _RIG485_TABLE
{
    int nKind;                // RIG485_*
    const char* pBaseText;    // module name and caption of the message boxes
    int nConfigSize;          // memory 1 read whole: 47 or 20 bytes
    int nMeasureSize;         // memory 2: 8 or 38 bytes
    int bResetUntilMeasured;  // soft reset after a failed read until one succeeded
    unsigned char* pAddress;  // the library's m_nAddress
};

class HELDA_FAMILY_API CKestrionRig485 : public CTesterFrame, public CConfigTarget
{
public:
    CKestrionRig485(void* hInstance, CTesterFrameState& state, const _RIG485_TABLE& table,
                    CKestrionCommPortThread* pPortThread);
    ~CKestrionRig485() override;

    // ---- overrides of CTest ----
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // ---- the five tests, in this order ----
    virtual int AutoTest(void* hWnd, unsigned short wTestMode);
    virtual int ConfigureThermometer(void* hWnd, unsigned short wTestMode, int nOption);
    virtual int MeasureTest(void* hWnd, unsigned short wTestMode);
    virtual int MultiMeasureTest(void* hWnd, unsigned short wTestMode);
    virtual int ScanLinkTest(void* hWnd, unsigned short wTestMode);

    // ---- operations for the dialogs and the test libraries ----
    void SaveAddress(unsigned char nAddress) override { *m_pRig->pAddress = nAddress; }
    unsigned char GetAddress() const { return *m_pRig->pAddress; }
    // A copy of the configuration block of the unit at the chosen station
    // (nConfigSize bytes), valid until the next call; null when unread.
    unsigned char* ReadUserConfig() override;
    // No EEPROM description on this line.
    unsigned char* ReadDefaultConfig(unsigned char) override { return nullptr; }
    int WriteConfig(unsigned short nOffset, unsigned char* pData, unsigned char nLength) override;
    void GetWriteTag(unsigned char* pTag4) override;
    CTesterFrame* TextFrame() override { return this; }
    int Reconnect(int nBaud, unsigned char nParity) override;
    int IdentTest(unsigned char nStation) override;
    int MeasureThermometer(unsigned char nStation, float* pFirst, float* pSecond);
    int MeasureCounters(unsigned char nStation, _ZABLE_COUNTERS* pCounters);
    void ResetMeasure() { m_bMeasured = 0; }
    CKestrionCommPortThread* GetPortThread() { return m_pPortThread; }

    const _RIG485_TABLE& GetRigTable() const { return *m_pRig; }
    const char* GetPortName() const { return m_sPort.GetString(); }
    int GetBaudRate() const { return m_nBaud; }
    int GetParity() const { return m_nParity; }

    // A result line to the window (title and text may be null).
    void ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour) override;
    int Box(void* hWnd, const char* pText, unsigned int nStyle);

protected:
    // A request already built in m_Comm: the length of the answer that fits
    // it (KESTRION_FIT_*, data length) when CheckMessage accepts it for the
    // station, else 0.
    int Exchange(int nLength, unsigned char nStation, int bReset, int nFit, int nFitLength = 0);
    // The own address toward a station (1 toward station 2).
    void UseOwnAddressFor(unsigned char nStation);
    unsigned char* ReadMeasureBlock(unsigned char nStation, int* pLength);
    int RunDialogTest(void* hWnd, unsigned int nTitle, int (*fn)(CKestrionRig485*, void*));
    int RestartPort(const char* pName, int nBaud, int nParity, DWORD nSettle);

    CKestrionCommPortThread* m_pPortThread;
    CKestrionComm m_Comm;
    CEEPROMCache m_Cache;  // carried: no operation of these testers uses it
    int m_bMeasured;
    CDynString m_sPort;
    int m_nBaud;
    int m_nParity;
    const _RIG485_TABLE* m_pRig;
    unsigned char m_aConfig[RIG485_CONFIG_MAX + 1];
    char m_szProduct[40];
};
