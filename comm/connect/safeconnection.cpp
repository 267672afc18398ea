// CSafeConnection: every command of CConnection under m_csLock, held for
// the whole command including its waits, so commands from several threads
// follow one another and each sees only its own answer.
#include "comm/connect/connection.h"

#include "window/thread/sectionlock.h"

CSafeConnection::CSafeConnection() { InitializeCriticalSection(&m_csLock); }

CSafeConnection::~CSafeConnection() { DeleteCriticalSection(&m_csLock); }

int CSafeConnection::Connect(const char* name)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.Connect(name);
}

void CSafeConnection::Disconnect()
{
    CMySectionLock lock(&m_csLock);
    m_Connection.Disconnect();
}

int CSafeConnection::IsConnectionReady()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.IsConnectionReady();
}

const char* CSafeConnection::GetConnectionPortName()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetConnectionPortName();
}

int CSafeConnection::SetConnectionParam(long baud, unsigned char byteSize, unsigned char parity)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetConnectionParam(baud, byteSize, parity);
}

long CSafeConnection::GetConnectionBaudRate()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetConnectionBaudRate();
}

int CSafeConnection::GetConnectionParity()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetConnectionParity();
}

int CSafeConnection::GetConnectionByteSize()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetConnectionByteSize();
}

int CSafeConnection::ClearConnectionError()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ClearConnectionError();
}

int CSafeConnection::ConnectExtern(const char* name)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ConnectExtern(name);
}

void CSafeConnection::DisconnectExtern()
{
    CMySectionLock lock(&m_csLock);
    m_Connection.DisconnectExtern();
}

int CSafeConnection::SetExternConnectionParam(long baud, unsigned char byteSize, unsigned char parity)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetExternConnectionParam(baud, byteSize, parity);
}

int CSafeConnection::ReadChar(unsigned char* out)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ReadChar(out);
}

int CSafeConnection::ReadExternChar(unsigned char* out)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ReadExternChar(out);
}

int CSafeConnection::WriteChar(unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.WriteChar(value);
}

int CSafeConnection::WriteExternChar(unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.WriteExternChar(value);
}

int CSafeConnection::SetExternSignal(unsigned char line, int on)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetExternSignal(line, on);
}

int CSafeConnection::GetExternSignal(unsigned char line, int* value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetExternSignal(line, value);
}

int CSafeConnection::Ping()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.Ping();
}

int CSafeConnection::TesterTypeInfo()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.TesterTypeInfo();
}

int CSafeConnection::SetPin(unsigned char pin, int prefix)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetPin(pin, prefix);
}

int CSafeConnection::WritePin(unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.WritePin(value);
}

unsigned char* CSafeConnection::ReadEEPROMCurrent(unsigned char a, unsigned char b, unsigned char count)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ReadEEPROMCurrent(a, b, count);
}

unsigned char* CSafeConnection::ReadEEPROMRandom(unsigned char a, unsigned char b, unsigned char address,
                                                 unsigned char count)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ReadEEPROMRandom(a, b, address, count);
}

int CSafeConnection::WriteEEPROMByte(unsigned char a, unsigned char b, unsigned char address, unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.WriteEEPROMByte(a, b, address, value);
}

int CSafeConnection::WriteEEPROMPage(unsigned char a, unsigned char b, unsigned char address, unsigned char count,
                                     const char* data)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.WriteEEPROMPage(a, b, address, count, data);
}

long CSafeConnection::SignalDelayMeasurement(unsigned char signal, int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SignalDelayMeasurement(signal, flag);
}

int CSafeConnection::SignalDelayForever(unsigned char signal, int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SignalDelayForever(signal, flag);
}

int CSafeConnection::StopSignalDelayForever()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.StopSignalDelayForever();
}

int CSafeConnection::SignalDelayCalibration(unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SignalDelayCalibration(value);
}

int CSafeConnection::SelfTransferTest(unsigned char signal, int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SelfTransferTest(signal, flag);
}

int CSafeConnection::SelfTransferForever(unsigned char signal, int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SelfTransferForever(signal, flag);
}

int CSafeConnection::StopSelfTransferForever()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.StopSelfTransferForever();
}

unsigned short CSafeConnection::DataTransferAutoTest(int a, int b, int c, unsigned char speed)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.DataTransferAutoTest(a, b, c, speed);
}

unsigned short CSafeConnection::DataTransferUserTest(int a, int b, int c, unsigned char speed, unsigned char length,
                                                     unsigned char* data)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.DataTransferUserTest(a, b, c, speed, length, data);
}

long CSafeConnection::FullDuplexDataTransferAutoTest(int a, int b, unsigned char speed)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.FullDuplexDataTransferAutoTest(a, b, speed);
}

long CSafeConnection::FullDuplexDataTransferUserTest(int a, int b, unsigned char speed, unsigned char length,
                                                     unsigned char* data)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.FullDuplexDataTransferUserTest(a, b, speed, length, data);
}

unsigned short CSafeConnection::ExternDataTransferUserTest(int a, unsigned char speed, unsigned char unused)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ExternDataTransferUserTest(a, speed, unused);
}

int CSafeConnection::StopForeverDataTransfer()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.StopForeverDataTransfer();
}

int CSafeConnection::SetSignalMode(unsigned char signal, int flag, int flag2)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetSignalMode(signal, flag, flag2);
}

int CSafeConnection::SetSignal(unsigned char signal, int flag, int flag2)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetSignal(signal, flag, flag2);
}

int CSafeConnection::GetSignal(unsigned char signal, int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetSignal(signal, flag);
}

unsigned short CSafeConnection::GetMultipleSignal()
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetMultipleSignal();
}

int CSafeConnection::SetDecadeR(unsigned short value, int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetDecadeR(value, flag);
}

int CSafeConnection::SetOutputU(double u1, double u2)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetOutputU(u1, u2);
}

int CSafeConnection::SetOutputI(double i, double u)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetOutputI(i, u);
}

int CSafeConnection::SetOutputIMixed(double i, double u)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetOutputIMixed(i, u);
}

int CSafeConnection::SetOutput(unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetOutput(value);
}

int CSafeConnection::SetRele(unsigned char value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetRele(value);
}

int CSafeConnection::GetADValue(unsigned short* value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetADValue(value);
}

int CSafeConnection::GetADValue(unsigned char channel, unsigned char range, unsigned long* value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.GetADValue(channel, range, value);
}

int CSafeConnection::MeasureADStabilOutputDelayByR(unsigned short r1, unsigned short r2, unsigned short* value,
                                                   int flag)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.MeasureADStabilOutputDelayByR(r1, r2, value, flag);
}

int CSafeConnection::SetPinAsInput(unsigned char pin)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetPinAsInput(pin);
}

int CSafeConnection::ReadPinValue(unsigned char pin, unsigned char* value)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.ReadPinValue(pin, value);
}

int CSafeConnection::SetPPG(unsigned char channel, unsigned char a, unsigned char b)
{
    CMySectionLock lock(&m_csLock);
    return m_Connection.SetPPG(channel, a, b);
}
