// Product-database requests: WM_COMMAND messages that the test dialogs send
// to their owner window, wParam = id | code << 16, lParam = a record of the
// sender that is valid only during the call.  No deliverable answers them;
// the test host answers them from a fixture table.
#pragma once

enum
{
    ID_DB_FIRST_TYPE = 32769,     // code 32; 36-byte type buffer, empty
    ID_DB_NEXT_TYPE = 32768,      // code 32; at most one character ends the list
    ID_DB_FIRST_PARAM = 32767,    // _DB_PARAM_STRUCT, value = type name
    ID_DB_NEXT_PARAM = 32766,     // address < 0 ends
    ID_DB_STORE_RECORD = 32765,   // _DB_RECORD_STRUCT
    ID_DB_RESERVE_ID = 32764,     // _DB_ID_STRUCT
    ID_DB_RELEASE_ID = 32763,     // _DB_ID_STRUCT
    ID_DB_FIND_MAC = 32762,       // _DB_ID_STRUCT
    ID_DB_COMMIT_ID = 32761,      // _DB_ID_STRUCT
    ID_DB_FIND_PRODUCT = 32760,   // _DB_SERIAL_STRUCT
    ID_DB_STORE_PRODUCT = 32759,  // _DB_SERIAL_STRUCT
};

// Notification code of the two type-list requests.
#define DB_TYPE_CODE 32
// Size of the type buffer of the type-list requests.
#define DB_TYPE_BUFFER 36

struct _DB_PARAM_STRUCT
{
    int nAddress;  // EEPROM byte 0 to 511; below 0: no parameter
    int nLength;
    int nType;  // below 128 text; 192 IEEE single; other integer
    char sValue[64];
};

struct _DB_RECORD_STRUCT
{
    char sSerial[16];
    char sType[16];
    char sDate[16];
    int nWhichDate;  // 0 production, 1 last repair
    int nResult;
    int nRecordID;
};

struct _DB_ID_STRUCT
{
    int nSerial;
    char sMAC[32];
    int nUniqueID;
    int nState;
};

struct _DB_SERIAL_STRUCT
{
    char sSerial[16];
    char sCardNumber[16];
    char sType[16];
    int nResult;
};
