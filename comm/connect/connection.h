// CConnection: the command protocol of the fixture controller; CSafeConnection:
// the same commands, each under one lock.
//
// A command is one byte with its parameter bytes; the controller answers
// "o" (acknowledged) or "x" (refused), and some commands add answer bytes.
// Multi-byte values in answers are little-endian.  The command table in
// connection.cpp gives each command's byte, its answer length and how the
// answer is read.
#pragma once

#include <windows.h>

#include "comm/connect/comm.h"
#include "comm/connect/connect_api.h"
#include "comm/connect/fixtureanswer.h"

// A row of the command table (connection.cpp).
struct FixtureCommand;

class CONNECT_API CConnection
{
public:
    CConnection();
    virtual ~CConnection();

    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // Port management.
    int Connect(const char* name);
    void Disconnect();
    int IsConnectionReady();
    const char* GetConnectionPortName();
    int SetConnectionParam(long baud, unsigned char byteSize, unsigned char parity);
    long GetConnectionBaudRate();
    int GetConnectionParity();
    int GetConnectionByteSize();
    int ClearConnectionError();
    int ConnectExtern(const char* name);
    void DisconnectExtern();
    int SetExternConnectionParam(long baud, unsigned char byteSize, unsigned char parity);

    // Byte-level operations.
    int ReadChar(unsigned char* out);
    int ReadExternChar(unsigned char* out);
    int WriteChar(unsigned char value);
    int WriteExternChar(unsigned char value);
    int SetExternSignal(unsigned char line, int on);
    int GetExternSignal(unsigned char line, int* value);

    // Fixture commands.
    int Ping();
    int TesterTypeInfo();
    int SetPin(unsigned char pin, int prefix);
    int WritePin(unsigned char value);
    unsigned char* ReadEEPROMCurrent(unsigned char a, unsigned char b, unsigned char count);
    unsigned char* ReadEEPROMRandom(unsigned char a, unsigned char b, unsigned char address, unsigned char count);
    int WriteEEPROMByte(unsigned char a, unsigned char b, unsigned char address, unsigned char value);
    int WriteEEPROMPage(unsigned char a, unsigned char b, unsigned char address, unsigned char count, const char* data);
    long SignalDelayMeasurement(unsigned char signal, int flag);
    int SignalDelayForever(unsigned char signal, int flag);
    int StopSignalDelayForever();
    int SignalDelayCalibration(unsigned char value);
    int SelfTransferTest(unsigned char signal, int flag);
    int SelfTransferForever(unsigned char signal, int flag);
    int StopSelfTransferForever();
    unsigned short DataTransferAutoTest(int a, int b, int c, unsigned char speed);
    unsigned short DataTransferUserTest(int a, int b, int c, unsigned char speed, unsigned char length,
                                        unsigned char* data);
    long FullDuplexDataTransferAutoTest(int a, int b, unsigned char speed);
    long FullDuplexDataTransferUserTest(int a, int b, unsigned char speed, unsigned char length, unsigned char* data);
    unsigned short ExternDataTransferUserTest(int a, unsigned char speed, unsigned char unused);
    int StopForeverDataTransfer();
    int SetSignalMode(unsigned char signal, int flag, int flag2);
    int SetSignal(unsigned char signal, int flag, int flag2);
    int GetSignal(unsigned char signal, int flag);
    unsigned short GetMultipleSignal();
    int SetDecadeR(unsigned short value, int flag);
    int SetOutputU(double u1, double u2);
    int SetOutputI(double i, double u);
    int SetOutputIMixed(double i, double u);
    int SetOutput(unsigned char value);
    int SetRele(unsigned char value);
    int GetADValue(unsigned short* value);
    int GetADValue(unsigned char channel, unsigned char range, unsigned long* value);
    int MeasureADStabilOutputDelayByR(unsigned short r1, unsigned short r2, unsigned short* value, int flag);
    int SetPinAsInput(unsigned char pin);
    int ReadPinValue(unsigned char pin, unsigned char* value);
    int SetPPG(unsigned char channel, unsigned char a, unsigned char b);

protected:
    CComm m_Fixture;
    CComm m_Extern;
    unsigned char m_EEPROMBuffer[256];

private:
    int Send(const unsigned char* bytes, int n, int clearFirst = 1);
    int WaitAck(CFixtureAnswer* rest);
    int Collect(CFixtureAnswer& answer, int need, const FixtureCommand& command);
    int CollectReads(CFixtureAnswer& answer, int need, unsigned long readMs, int anywayAfter, int failAfter);
    int CollectBySpeed(CFixtureAnswer& answer, const FixtureCommand& command, unsigned char speed);
    int Simple(const unsigned char* bytes, int n);
    int StopCommand(const FixtureCommand& command);
    int Measure(const unsigned char* bytes, int n, const FixtureCommand& command, CFixtureAnswer& answer);
    int ReadByteFrom(CComm& port, unsigned char* out);
    int Output(unsigned char command, const unsigned char* six);
};

class CONNECT_API CSafeConnection
{
public:
    CSafeConnection();
    virtual ~CSafeConnection();

    CSafeConnection(const CSafeConnection&) = delete;
    CSafeConnection& operator=(const CSafeConnection&) = delete;

    int Connect(const char* name);
    void Disconnect();
    int IsConnectionReady();
    const char* GetConnectionPortName();
    int SetConnectionParam(long baud, unsigned char byteSize, unsigned char parity);
    long GetConnectionBaudRate();
    int GetConnectionParity();
    int GetConnectionByteSize();
    int ClearConnectionError();
    int ConnectExtern(const char* name);
    void DisconnectExtern();
    int SetExternConnectionParam(long baud, unsigned char byteSize, unsigned char parity);
    int ReadChar(unsigned char* out);
    int ReadExternChar(unsigned char* out);
    int WriteChar(unsigned char value);
    int WriteExternChar(unsigned char value);
    int SetExternSignal(unsigned char line, int on);
    int GetExternSignal(unsigned char line, int* value);
    int Ping();
    int TesterTypeInfo();
    int SetPin(unsigned char pin, int prefix);
    int WritePin(unsigned char value);
    unsigned char* ReadEEPROMCurrent(unsigned char a, unsigned char b, unsigned char count);
    unsigned char* ReadEEPROMRandom(unsigned char a, unsigned char b, unsigned char address, unsigned char count);
    int WriteEEPROMByte(unsigned char a, unsigned char b, unsigned char address, unsigned char value);
    int WriteEEPROMPage(unsigned char a, unsigned char b, unsigned char address, unsigned char count, const char* data);
    long SignalDelayMeasurement(unsigned char signal, int flag);
    int SignalDelayForever(unsigned char signal, int flag);
    int StopSignalDelayForever();
    int SignalDelayCalibration(unsigned char value);
    int SelfTransferTest(unsigned char signal, int flag);
    int SelfTransferForever(unsigned char signal, int flag);
    int StopSelfTransferForever();
    unsigned short DataTransferAutoTest(int a, int b, int c, unsigned char speed);
    unsigned short DataTransferUserTest(int a, int b, int c, unsigned char speed, unsigned char length,
                                        unsigned char* data);
    long FullDuplexDataTransferAutoTest(int a, int b, unsigned char speed);
    long FullDuplexDataTransferUserTest(int a, int b, unsigned char speed, unsigned char length, unsigned char* data);
    unsigned short ExternDataTransferUserTest(int a, unsigned char speed, unsigned char unused);
    int StopForeverDataTransfer();
    int SetSignalMode(unsigned char signal, int flag, int flag2);
    int SetSignal(unsigned char signal, int flag, int flag2);
    int GetSignal(unsigned char signal, int flag);
    unsigned short GetMultipleSignal();
    int SetDecadeR(unsigned short value, int flag);
    int SetOutputU(double u1, double u2);
    int SetOutputI(double i, double u);
    int SetOutputIMixed(double i, double u);
    int SetOutput(unsigned char value);
    int SetRele(unsigned char value);
    int GetADValue(unsigned short* value);
    int GetADValue(unsigned char channel, unsigned char range, unsigned long* value);
    int MeasureADStabilOutputDelayByR(unsigned short r1, unsigned short r2, unsigned short* value, int flag);
    int SetPinAsInput(unsigned char pin);
    int ReadPinValue(unsigned char pin, unsigned char* value);
    int SetPPG(unsigned char channel, unsigned char a, unsigned char b);

protected:
    CConnection m_Connection;
    CRITICAL_SECTION m_csLock;
};
