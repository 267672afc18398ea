// CKestrion, CKestrionComm: the frames of the Kestrion device bus.
//
//   short frame (SD1)     10 DA SA FC FCS 16                     (6 bytes)
//   variable frame (SD2)  68 LE LE 68 DA SA FC data FCS 16       (LE + 6 bytes)
//   short acknowledgement E5                                     (1 byte)
//
// LE counts DA to the end of the data unit; FCS is the 8-bit sum of DA to the
// end of the data unit, carries dropped.  Requests go from the own (master)
// address SA to the unit DA; answers must be addressed to the own address.
//
// Platform-neutral: also built natively for the sanitizer tests and fuzzers.
#pragma once

#include "comm/kestrionlinkhost/kestrionlinkhost_api.h"

struct _KESTRION_READN_STRUCT
{
    unsigned char type;
    unsigned short address;
    unsigned char count;
};

struct _KESTRION_WRITEN_STRUCT
{
    unsigned char type;
    unsigned short address;
    unsigned char count;
    unsigned char* data;
};

// The bus services, which CKestrionComm repeats under the same names and
// arguments; each builds its request and returns the frame length, -1 for
// refused arguments.  Each row is X(name, (parameters), (arguments)).
#define KESTRION_SERVICES(X)                                                                                         \
    X(Connect, (unsigned char station), (station))                                                                   \
    X(Ident, (unsigned char station), (station))                                                                     \
    X(SetCW, (unsigned char station, unsigned short word), (station, word))                                          \
    X(GetCW, (unsigned char station), (station))                                                                     \
    X(GetTiDa, (unsigned char station), (station))                                                                   \
    X(SetTiDa,                                                                                                       \
      (unsigned char station, unsigned char year, unsigned char month, unsigned char day, unsigned char hour,        \
       unsigned char minute, unsigned char second, unsigned char weekday),                                           \
      (station, year, month, day, hour, minute, second, weekday))                                                    \
    X(GetErr, (unsigned char station), (station))                                                                    \
    X(ReadMap, (unsigned char station, unsigned char p1, unsigned char p2), (station, p1, p2))                       \
    X(Readn, (unsigned char station, unsigned char type, unsigned short address, unsigned char count),               \
      (station, type, address, count))                                                                               \
    X(Readn, (unsigned char station, _KESTRION_READN_STRUCT** items, unsigned char n), (station, items, n))          \
    X(Writen,                                                                                                        \
      (unsigned char station, unsigned char type, unsigned short address, unsigned char count, unsigned char* data), \
      (station, type, address, count, data))                                                                         \
    X(Writen, (unsigned char station, _KESTRION_WRITEN_STRUCT** items, unsigned char n), (station, items, n))        \
    X(Wandrn, (unsigned char station, _KESTRION_READN_STRUCT* read, _KESTRION_WRITEN_STRUCT* write),                 \
      (station, read, write))                                                                                        \
    X(Readb, (unsigned char station), (station))                                                                     \
    X(Writeb, (unsigned char station), (station))

#define KESTRION_DECLARE(name, params, args) int name params;

class KESTRIONLINKHOST_API CKestrion
{
public:
    enum
    {
        SEND_SIZE = 510,
        RECEIVE_SIZE = 1020,
        DATA_UNIT_SIZE = 255
    };
    enum : unsigned char
    {
        SD1 = 0x10,
        SD2 = 0x68,
        SC = 0xE5,
        ED = 0x16,
        ANY_STATION = 0x7E
    };

    CKestrion();
    explicit CKestrion(unsigned char address);
    virtual ~CKestrion();
    void SetAddress(unsigned char address);

    unsigned char* GetSendMessage();
    unsigned char* GetReceiveMessage();
    int GetReceiveMessageLength();
    int CheckMessage(int length, unsigned char station);
    unsigned char* GetReceiveData(int* length);
    int WriteReceiveData(unsigned char* data, int length);
    void EndOfReceiveData();
    int CalculateCRC(unsigned char* data, unsigned short length);

    KESTRION_SERVICES(KESTRION_DECLARE)

protected:
    unsigned char m_nAddress;
    int m_nDataLength;
    int m_nDataOffset;
    unsigned char m_SendBuffer[SEND_SIZE];
    unsigned char m_ReceiveBuffer[RECEIVE_SIZE];
    unsigned char m_DataUnit[DATA_UNIT_SIZE];
    unsigned short m_nReceived;

private:
    int ShortFrame(unsigned char station, unsigned char fc);
    // Wraps the first n bytes of m_DataUnit as a variable frame.
    int VariableFrame(unsigned char station, unsigned char fc, int n);
};

class KESTRIONLINKHOST_API CKestrionComm : public CKestrion
{
public:
    CKestrionComm();
    explicit CKestrionComm(unsigned char address);
    virtual ~CKestrionComm();

    KESTRION_SERVICES(KESTRION_DECLARE)

private:
    void Forget();
};
