// CDisplayEEPROM: the PC-side model of a QUELD display's configuration text.
//
// The text is a list of records that the display executes at start-up, each
// a leading character ("%" system, "$" query, the double quote display,
// "^" bargraph), two hexadecimal address digits, a body, an optional
// two-digit checksum and CR; "!" ends it.  Parse walks it as the display
// would (the walk of the VORK scripts, testers/serialascii/script_walk.h),
// checks every record's form, checksum and address, and keeps what the
// accepted records set: address, line, answer delay, watchdog, digit count,
// brightness, the text after power-on and the bargraph layout.
//
// ParseRask reads the configuration of the Rask-ID (/T) displays instead:
// one "%" system record of ten hexadecimal digits that carries the digit
// count and the speed code; no checksum, no address.
//
// Every user makes its own object; nothing here is shared or locked.  The
// address, the configuration byte and the digit count survive a walk (set
// them with SetInitParam or Reset first); everything else starts from its
// default at each walk.
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests and
// a fuzzer of both walks).
#pragma once

#include "testers/queld/queldrig/queldrig_api.h"
#include "testers/serialascii/script_walk.h"
#include "window/dynstring/dynstring.h"

// Record kinds of GetCurrentCommandIndex.
enum
{
    DISPLAY_CMD_NONE = -1,
    DISPLAY_CMD_FAILED = 0,  // the last record checked had no valid form
    // 1 to 8: the system records and queries of the walk (script_walk.h)
    SCRIPT_RECORD_KINDS(DISPLAY_CMD),
    DISPLAY_CMD_COUNT = 9,
    DISPLAY_CMD_TEXT = 10,
    DISPLAY_CMD_BRIGHTNESS = 11,
    DISPLAY_CMD_BARGRAF_LAYOUT = 20,
    DISPLAY_CMD_BARGRAF_MAP = 21,
    DISPLAY_CMD_BARGRAF_BAR = 22,
    DISPLAY_CMD_BARGRAF_QUERY = 23,
};

// Configuration byte of the parameter record.
enum
{
    // 0x40, 0x20 and 0x10 (ascii_protocol.h)
    SCRIPT_CONFIG_BITS(DISPLAY_CONFIG),
    DISPLAY_CONFIG_RASK = DISPLAY_CONFIG_PARITY | DISPLAY_CONFIG_EVEN,
};

#define DISPLAY_BARS 4
#define DISPLAY_SPEED_RASK 8         // 38400 Bd
#define DISPLAY_COUNT_ZERO_MEANS 16  // a digit count of 0 is 16 digits

class QUELDRIG_API CDisplayEEPROM
{
public:
    CDisplayEEPROM();
    ~CDisplayEEPROM();

    CDisplayEEPROM(const CDisplayEEPROM&) = delete;
    CDisplayEEPROM& operator=(const CDisplayEEPROM&) = delete;

    // Every field to its default except the configuration text, the
    // current record, the address, the configuration and the digit count.
    void Init();
    // Init, then digit count 4, address 0, configuration 0; a Rask display
    // (flag 1) then speed code 8 and configuration 0x30.
    void Reset(int bRask);
    void SetInitParam(unsigned char nAddress, unsigned char nCount, int bChecksum);

    // A copy of the text to walk (NULL: an empty text); 1, 0 without memory.
    int SaveEEPROM(const char* pText);
    const char* GetEEPROM();

    // 1 when every complete record was accepted; 0 after any that was not,
    // or without a text.
    int Parse();
    // The Rask-ID walk: 1 whenever there is a text.
    int ParseRask();

    const char* GetCurrentCommand();
    int GetCurrentCommandIndex();
    int GetAddress();
    int GetCount();
    int GetDelay();
    int GetWatchDogTime();
    int GetConfig();
    int GetSpeed();
    int GetBrightness();
    int GetBargrafHeight();
    int GetBargrafConfig();
    // The display text; NULL without buffer.
    const char* GetText();
    // Bar 0..3; 0 for any other index.
    int GetBargrafMap(int i);
    unsigned char GetBargrafBar(int i);

    int IsHexadecimal(char c);
    // The value of a hexadecimal digit of either case; 0 for anything else.
    char GetDecimal(char c);

    // Form checks of the current record (the body behind its leading
    // character) and the effects of an accepted one.
    int ParseSystemCommand();
    int ParseUserQuery();
    int ParseUserCommand();
    int ParseBargrafCommand();
    int ParseRaskSystemCommand();
    int ProcessSystemCommand();
    int ProcessUserQuery();
    int ProcessUserCommand();
    int ProcessBargrafCommand();
    int ProcessRaskSystemCommand();

private:
    // The body's length without checksum digits (-1: missing or wrong
    // checksum), for a record with cLead.
    int BodyLength(char cLead);
    int AddressMatches();
    int BodyAtLeast(int n);
    int ByteAt(int nAt);

    CDynString m_sText;
    SCRIPT_MODEL_FIELDS
    int m_nCount;
    int m_nBrightness;
    int m_nBargrafHeight;
    int m_nBargrafConfig;
    int m_nBargrafMap[DISPLAY_BARS];
    unsigned char m_cBargrafBar[DISPLAY_BARS];
};
