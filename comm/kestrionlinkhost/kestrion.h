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

    int Connect(unsigned char station);
    int Ident(unsigned char station);
    int SetCW(unsigned char station, unsigned short word);
    int GetCW(unsigned char station);
    int GetTiDa(unsigned char station);
    int SetTiDa(unsigned char station, unsigned char year, unsigned char month, unsigned char day, unsigned char hour,
                unsigned char minute, unsigned char second, unsigned char weekday);
    int GetErr(unsigned char station);
    int ReadMap(unsigned char station, unsigned char p1, unsigned char p2);
    int Readn(unsigned char station, unsigned char type, unsigned short address, unsigned char count);
    int Readn(unsigned char station, _KESTRION_READN_STRUCT** items, unsigned char n);
    int Writen(unsigned char station, unsigned char type, unsigned short address, unsigned char count,
               unsigned char* data);
    int Writen(unsigned char station, _KESTRION_WRITEN_STRUCT** items, unsigned char n);
    int Wandrn(unsigned char station, _KESTRION_READN_STRUCT* read, _KESTRION_WRITEN_STRUCT* write);
    int Readb(unsigned char station);
    int Writeb(unsigned char station);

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

    int Connect(unsigned char station);
    int Ident(unsigned char station);
    int SetCW(unsigned char station, unsigned short word);
    int GetCW(unsigned char station);
    int GetTiDa(unsigned char station);
    int SetTiDa(unsigned char station, unsigned char year, unsigned char month, unsigned char day, unsigned char hour,
                unsigned char minute, unsigned char second, unsigned char weekday);
    int GetErr(unsigned char station);
    int ReadMap(unsigned char station, unsigned char p1, unsigned char p2);
    int Readn(unsigned char station, unsigned char type, unsigned short address, unsigned char count);
    int Readn(unsigned char station, _KESTRION_READN_STRUCT** items, unsigned char n);
    int Writen(unsigned char station, unsigned char type, unsigned short address, unsigned char count,
               unsigned char* data);
    int Writen(unsigned char station, _KESTRION_WRITEN_STRUCT** items, unsigned char n);
    int Wandrn(unsigned char station, _KESTRION_READN_STRUCT* read, _KESTRION_WRITEN_STRUCT* write);
    int Readb(unsigned char station);
    int Writeb(unsigned char station);

private:
    void Forget();
};
