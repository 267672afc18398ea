// CKestrionRig: what the tester classes CHeldaRig (thermometers) and
// CZableRig (counter inputs) share, with their differences in one table
// (_KESTRION_RIG_TABLE) that each tester library fills.
//
// Every request goes through the library's one Kestrion port server: the
// request is built with the object's CKestrionComm, handed to Query, and
// its answer checked with CheckMessage for the station asked.  The PC is
// station 2 (1 while it asks a unit whose own address is 2); the unit is
// station 1 unless the caller names another.
//
// The nine test operations appended after CTest's are declared here, in
// their binary order, so both classes have the same table.
//
// Threads: the tests run on the user-interface thread; the check,
// measuring and new-setting dialogs call the page reads, TestCRC,
// Reconnect, MeasureValue, IdentTest and Disconnect from their workers while
// the user-interface thread waits in the modal dialog, so one thread at a
// time uses the object.  The port server serialises the requests.
#pragma once

#include "comm/kestrionlinkhost/kestrion.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "testers/frame/testerframe.h"
#include "testers/helda/common/config_target.h"
#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/helda_api.h"
#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/type_filter_dialog.h"
#include "testers/helda/common/unit_answer.h"

enum
{
    KESTRION_RIG_HELDA = 0,
    KESTRION_RIG_ZABLE = 1,
};

// The frame table of a direct tester library: eight tests on the fixed
// line 38400 Bd, 8 bits, even parity (a port dialog that refuses other
// ports); the library gives its id, caption, help file, module name, the
// messages the frame reads (KESTRION_FRAME_MESSAGES) and the tooltips.
template <int M, int T>
constexpr _TESTER_FRAME_TABLE KestrionFrameTable(unsigned short nId, const char* pDescription, const char* pHelpFile,
                                                 const char* pBase, const _TESTER_TEXT (&messages)[M],
                                                 const _TESTER_TEXT (&tooltips)[T])
{
    return {nId,
            8,
            pDescription,
            "%s - 38400/8/2",
            0,
            pHelpFile,
            pBase,
            nullptr,
            IDB_HELDA_TOOLBAR,
            IDS_HELDA_MENU,
            IDS_HELDA_TOOLTIP,
            {TESTER_PORT_REFUSE, IDD_HELDA_PORT, IDC_HELDA_PORT_BASE, "38400", "8", "Sudá (EVEN)", IDI_HELDA_INFO,
             IDI_HELDA_INFO_HOT, 19, 17, 18, pBase, nullptr},
            {messages, M, nullptr, 0, nullptr, 0, tooltips, T}};
}

// The messages the frame reads itself: message 0 (the library's title) and
// the port dialog's texts; every other text comes through CKestrionRig's
// lookups.
#define KESTRION_FRAME_MESSAGES(TITLE)                                                        \
    {0, TITLE}, {17, "Change item error."}, {18, "Port configuration includes:\n\n\t- port"}, \
    {                                                                                         \
        19, "Save port configuration error."                                                  \
    }

// The tooltips of the eight tests: the words for the unit and its
// measurement are the library's.
#define KESTRION_RIG_TOOLTIPS(FULL, UNIT, CURRENT, MEASURE)                                               \
    {0, "Full test with configuration and " FULL " measurement"},                                         \
        {1, "EEPROM contents check with possibility editing"}, {2, "Show EEPROM contents as plain data"}, \
        {3, "Save EEPROM contents to file"}, {4, "Clear EEPROM contents"},                                \
        {5, UNIT " configuration with new setting test"}, {6, "Show current " CURRENT " configuration"},  \
    {                                                                                                     \
        7, MEASURE " measurement"                                                                         \
    }

struct _KESTRION_RIG_TABLE
{
    int nKind;                            // KESTRION_RIG_*
    const char* pBaseText;                // module name and caption of the message boxes
    const char* pClearPattern;            // the 16 characters that ClearEEPROM writes
    unsigned char nMinorVersion;          // EEPROM byte 3 of a new description
    int nConnectRounds;                   // identification: rounds of connects,
    int nConnectsPerRound;                //  the first of each with the reset pulse
    int bPauseBeforeLine;                 // 100 ms before the line check of GetProductName
    int nConfigSize;                      // the configuration record at EEPROM 384
    int nMeasureSize;                     // memory 2 read by MeasureValue
    int nFirstMeasureFailure;             // failure counter after ResetMeasure
    const char* pTypeFilterCaption;       // caption of the type filter
    const _TESTER_TEXT_TABLE* pOwnTexts;  // texts that differ from the common ones (null: none)
};

// What the two kinds of unit do differently on the bus and in their EEPROM,
// a row per kind (KESTRION_RIG_*), in the fields' order of
// _KESTRION_RIG_TABLE: clear pattern, minor version, connect rounds,
// connects per round, pause before the line check, configuration size,
// measure size, first failure count.
struct _KESTRION_UNIT_KIND
{
    const char* pClearPattern;
    unsigned char nMinorVersion;
    int nConnectRounds, nConnectsPerRound, bPauseBeforeLine, nConfigSize, nMeasureSize, nFirstMeasureFailure;
};
constexpr _KESTRION_UNIT_KIND kKestrionUnitKinds[] = {
    {"0000000000000000", 1, 4, 1, 1, 47, 8, 0},   // KESTRION_RIG_HELDA
    {"0123456789ABCDEF", 3, 4, 5, 0, 21, 38, 5},  // KESTRION_RIG_ZABLE
};

// A library's table: its kind's row with its module name, type filter
// caption and own texts.
constexpr _KESTRION_RIG_TABLE KestrionRigTable(int nKind, const char* pBase, const char* pTypeFilterCaption,
                                               const _TESTER_TEXT_TABLE* pOwnTexts)
{
    const _KESTRION_UNIT_KIND& k = kKestrionUnitKinds[nKind];
    return {nKind,
            pBase,
            k.pClearPattern,
            k.nMinorVersion,
            k.nConnectRounds,
            k.nConnectsPerRound,
            k.bPauseBeforeLine,
            k.nConfigSize,
            k.nMeasureSize,
            k.nFirstMeasureFailure,
            pTypeFilterCaption,
            pOwnTexts};
}

// The rows of one direct tester library: its frame table and its tester
// table, from its kind, id, caption, help file, module name, type filter
// caption and texts.
struct _KESTRION_LIBRARY
{
    _TESTER_FRAME_TABLE frame;
    _KESTRION_RIG_TABLE rig;
};
template <int M, int T>
constexpr _KESTRION_LIBRARY KestrionLibrary(int nKind, unsigned short nId, const char* pDescription,
                                            const char* pHelpFile, const char* pBase, const char* pTypeFilterCaption,
                                            const _TESTER_TEXT (&messages)[M], const _TESTER_TEXT (&tooltips)[T],
                                            const _TESTER_TEXT_TABLE* pOwnTexts)
{
    return {KestrionFrameTable(nId, pDescription, pHelpFile, pBase, messages, tooltips),
            KestrionRigTable(nKind, pBase, pTypeFilterCaption, pOwnTexts)};
}

// The library's rows, in its own source; kestrion_rig_library.cpp builds
// the library's tester class over them.
extern const _KESTRION_LIBRARY g_KestrionLibrary;

class HELDA_FAMILY_API CKestrionRig : public CTesterFrame, public CConfigTarget
{
public:
    CKestrionRig(void* hInstance, CTesterFrameState& state, const _KESTRION_RIG_TABLE& table,
                 CKestrionCommPortThread* pPortThread);
    ~CKestrionRig() override;

    // ---- overrides of CTest ----
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    char* GetModuleName() override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;
    const char* GetMessageA(unsigned int nID) override;
    const char* GetDialogName(unsigned int nID) override;
    const char* GetDialogControlName(unsigned int nDialog, unsigned int nControl) override;

    // ---- the nine test operations, in this order ----
    virtual int AutoTest(void* hWnd, unsigned short wTestMode);
    virtual int CheckEEPROM(void* hWnd, unsigned short wTestMode, int bReset);
    virtual int ShowEEPROM(void* hWnd, unsigned short wTestMode, int bReset);
    virtual int SaveEEPROMToFile(void* hWnd, unsigned short wTestMode);
    virtual int ClearEEPROM(void* hWnd, unsigned short wTestMode);
    virtual int ConfigureThermometer(void* hWnd, unsigned short wTestMode, int bReset);
    virtual int WriteEEPROM(void* hWnd, int bFirstWrite, unsigned short wTestMode);
    virtual int ShowConfigure(void* hWnd, unsigned short wTestMode);
    virtual int MeasureTest(void* hWnd, unsigned short wTestMode);

    // ---- operations for the dialogs and the test libraries ----
    int ReadEEPROMBasic(int bReset);
    int ReadEEPROMBasicEx(int bReset);
    int ReadEEPROMAlter(int bReset);
    int ReadEEPROMAlterEx(int bReset);
    unsigned char* ReadEEPROMRandom(unsigned short nAddress);
    int TestCRC();
    int WriteCacheEEPROMText(unsigned short nAddress, unsigned short nLength, const char* pText, int bLineEnd);
    int WriteCacheEEPROMNumber(unsigned short nAddress, unsigned short nLength, int nValue);
    // The single of the decimal text at the address, in the half that holds
    // it; 0 for a null text or a range that leaves the half.
    int WriteCacheEEPROMFloat(unsigned short nAddress, unsigned short nLength, const char* pText);
    void ResetCacheEEPROM();
    int WriteEEPROM();
    unsigned char* ReadUserConfig() override;
    unsigned char* ReadDefaultConfig(unsigned char nWhich) override;
    int WriteConfig(unsigned short nAddress, unsigned char* pData, unsigned char nCount) override;
    int Reconnect(int nBaud, unsigned char nParity) override;
    int IdentTest(unsigned char nStation) override;
    void ResetMeasure();

    // The measurement of either kind: the thermometer's two singles or the
    // counter block (1 read, 0 not), with the failure handling of the kind.
    int MeasureThermometer(unsigned char nStation, float* pTemperature, float* pSecond);
    int MeasureCounters(unsigned char nStation, _ZABLE_COUNTERS* pCounters);
    void DisconnectPort();

    const _KESTRION_RIG_TABLE& GetRigTable() const { return *m_pRig; }
    CEEPROMCache& GetCache() { return m_Cache; }
    // The tester.ini key WRITE_TAG of the tester's section, else the
    // family's default: the four letters that let a unit store a
    // configuration block.
    void GetWriteTag(unsigned char* pTag4) override;
    CTesterFrame* TextFrame() override { return this; }

    // A result line to the window (title and text may be null).
    void ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour) override;
    // A message box under the family's caption.
    int Box(void* hWnd, const char* pText, unsigned int nStyle);

    // The type filter of the write dialog (one per library).
    virtual int* GetFilterFlag() = 0;
    virtual _TYPE_FILTER_STRUCT* GetFilterList() = 0;

protected:
    // A request already built in m_Comm (nLength bytes): the answer that
    // fits it (KESTRION_FIT_*, data length), checked for the station; its
    // length, 0 for none.
    int Exchange(int nLength, unsigned char nStation, int bReset, int nFit, int nFitLength = 0);
    int ReadPage(unsigned short nAddress, int bReset);
    // The line of every identification and EEPROM request: 38400 Bd, even.
    int LineCheck(DWORD nBefore, DWORD nAfter);
    // A line check that failed: its error line, and -1.
    int LineFailed(void* hWnd);
    // Reads memory 2 of the station (own address 1 for station 2): the data
    // unit of an accepted answer, or null.
    unsigned char* ReadMeasureBlock(unsigned char nStation, int* pLength);

    CKestrionCommPortThread* m_pPortThread;
    CKestrionComm m_Comm;
    CEEPROMCache m_Cache;
    int m_nMeasure;  // HELDA: a measurement succeeded; ZABLE: failed requests in a row
    const _KESTRION_RIG_TABLE* m_pRig;
    char m_szProduct[40];

public:
    static int m_bStart;  // (per library) GetProductName started the port server
};
