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
#include "comm/connect/connection_methods.h"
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

    // Port management, byte-level operations and fixture commands (connection_methods.h).
    CONNECTION_METHODS(CONNECTION_DECLARE)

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

    // The same methods, each under m_csLock.
    CONNECTION_METHODS(CONNECTION_DECLARE)

protected:
    CConnection m_Connection;
    CRITICAL_SECTION m_csLock;
};
