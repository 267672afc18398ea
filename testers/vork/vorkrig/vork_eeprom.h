// CVORK_EEPROM: the PC-side model of a VORK module's stored initialisation
// script.
//
// The script is a text of records, each a leading character ("%" system,
// "$" query, "@" user, "#" analog, "^" free), two hexadecimal address
// digits, a body, an optional two-digit checksum and CR; "!" ends it.  Parse
// walks the text as the module would, checks every record's form, checksum
// and address, and keeps what the accepted records set, so that a caller
// can show a configuration, rebuild one, or warn about a faulty file.
//
// Every user makes its own object; nothing here is shared or locked.  The
// address and the configuration byte survive a walk (Parse starts from the
// last walk's values or from SetInitParam); everything else starts from its
// default at each walk.
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests and
// a fuzzer of Parse).
#pragma once

#include "testers/serialascii/script_walk.h"
#include "testers/vork/vorkrig/vorkrig_api.h"
#include "window/dynstring/dynstring.h"

// Record kinds of GetCurrentCommandIndex.
enum
{
    VORK_CMD_NONE = -1,
    VORK_CMD_USER = 0,  // any "@" record
    // 1 to 8: the system records and queries of the walk (script_walk.h)
    SCRIPT_RECORD_KINDS(VORK_CMD),
    VORK_CMD_INPUT = 35,
    VORK_CMD_TIME = 36,
    VORK_CMD_RANGE = 37,
    VORK_CMD_SELECTION = 38,
    VORK_CMD_COEFFICIENT = 39,
};

// Configuration byte of the parameter record.
enum
{
    // 0x40, 0x20 and 0x10 (ascii_protocol.h)
    SCRIPT_CONFIG_BITS(VORK_CONFIG),
};

// The module types whose "@" counter-mode record differs.
enum
{
    VORK_TYPE_UPLOAD = 0,  // the tester's own file check
    VORK_TYPE_01 = 1,
    VORK_TYPE_02 = 2,
    VORK_TYPE_04 = 4,
};

#define VORK_ITEM_COUNT 44
#define VORK_INPUT_COUNT 4
#define VORK_COUNTER_COUNT 16

class VORKRIG_API CVORK_EEPROM
{
public:
    CVORK_EEPROM();
    ~CVORK_EEPROM();

    CVORK_EEPROM(const CVORK_EEPROM&) = delete;
    CVORK_EEPROM& operator=(const CVORK_EEPROM&) = delete;

    // Init, then address 0, configuration 0, outputs 0.
    void Reset();
    // Every value to its default except the script, the current record, the
    // address and the configuration.
    void Init();

    // A copy of the text to walk (NULL: an empty text); 1, 0 without memory.
    int SaveEEPROM(const char* pText);
    const char* GetEEPROM();
    // The address every record must carry, and the checksum bit 0x40.
    void SetInitParam(unsigned char nAddress, int bChecksum);

    // Walks the script; 1 when every complete record was accepted, 0 when a
    // record failed or the object never received a text.
    int Parse(int nType);

    const char* GetCurrentCommand();
    int GetCurrentCommandIndex();
    int GetAddress();
    int GetDelay();
    int GetWatchDogTime();
    int GetConfig();
    int GetSpeed();
    // Counter blocks 0 to 8 and 12; 0 for any other index.
    unsigned char GetLow(unsigned char i);
    unsigned char GetHigh(unsigned char i);
    unsigned char GetEdge(unsigned char i);
    // Analog inputs 0 to 3; the defaults for any other index.
    float GetInputMin(unsigned char i);
    float GetInputMax(unsigned char i);
    unsigned char GetReal(unsigned char i);
    unsigned char GetAlter(unsigned char i);
    unsigned char GetSelection(unsigned char i);
    const char* GetInputK123(unsigned char i);
    int GetOutput(unsigned char i);

    // Entry 0..43 of the input-kind list; an empty text outside it.
    static const char* GetItem(int i);
    static int IsDecimal(char c);
    static int IsHexadecimal(char c);
    // The value of a hexadecimal digit of either case; 0 for anything else.
    static char GetDecimal(char c);

    // Form checks of the current record (m_sCommand, the body behind the
    // leading character) and the effects of an accepted one.
    int ParseSystemCommand();
    int ParseUserQuery();
    int ParseUserCommand();
    int ParseAnalogCommand();
    int ProcessSystemCommand();
    int ProcessUserQuery();
    int ProcessUserCommand(int nType);
    int ProcessAnalogCommand();

private:
    // The body's length without the checksum digits, when the checksum (if
    // one is due) is present and right; -1 otherwise.  cLead is the record's
    // leading character, which the sum includes.
    int BodyLength(char cLead);
    // The checksum of a record whose digits stand at nAt (the body before
    // them is summed with cLead); 1 when they are digits and right.
    int ChecksumAt(char cLead, int nAt);
    // The body's first two characters as the record address; 1 when they
    // equal m_nAddress.
    int AddressMatches();
    // 1 when the body holds at least n characters.
    int BodyAtLeast(int n);
    int ByteAt(int nAt);
    int ParseRange(int nLength);
    int ProcessRange();
    int ParseSelection(int nLength);
    int ParseCoefficient();

    SCRIPT_MODEL_FIELDS
    unsigned char m_cOutput;
    unsigned char m_cLow[VORK_COUNTER_COUNT];
    unsigned char m_cHigh[VORK_COUNTER_COUNT];
    unsigned char m_cEdge[VORK_COUNTER_COUNT];
    float m_fInputMin[VORK_INPUT_COUNT];
    float m_fInputMax[VORK_INPUT_COUNT];
    unsigned char m_cReal[VORK_INPUT_COUNT];
    int m_nSelection[VORK_INPUT_COUNT];
    CDynString m_sInputK123[VORK_INPUT_COUNT];
    unsigned char m_cAlter[VORK_INPUT_COUNT];

    static const char* const m_szItem[VORK_ITEM_COUNT];
};
