// CConnection: the fixture controller's command protocol.
//
// Every command: clear the fixture port's queues and errors, send the command
// byte and its parameters one by one, wait for "o" (up to 11 reads of 200 ms,
// the last with readAnyway; "x" refuses at once), then collect the answer
// bytes, which may begin in the same chunk as the "o".
#include "comm/connect/connection.h"

#include <cstring>

#include "comm/connect/fixtureanswer.h"

namespace {

const unsigned char ACK = 'o';
const unsigned char NAK = 'x';
const int kAckReads = 11;
const unsigned long kAckReadMs = 200;

// Reads per wait of the data-transfer tests, by speed code.
int ReadsForSpeed(unsigned char speed)
{
    switch (speed)
    {
        case 3: return 170;
        case 6: return 85;
        case 1: return 43;
        case 2: return 22;
        case 4: return 11;
        default: return 6;
    }
}

// The truncating conversion of the analogue outputs: towards zero into 16
// bits, so a value below the range wraps far above 4096.
unsigned short Convert(double v) { return static_cast<unsigned short>(static_cast<long>(v)); }

}  // namespace

CConnection::CConnection() { std::memset(m_EEPROMBuffer, 0xFF, sizeof m_EEPROMBuffer); }

CConnection::~CConnection() {}

// ---- port management ----

int CConnection::Connect(const char* name) { return m_Fixture.Connect(name, 1); }
void CConnection::Disconnect() { m_Fixture.Disconnect(0); }
int CConnection::IsConnectionReady() { return m_Fixture.IsConnected(); }
const char* CConnection::GetConnectionPortName() { return m_Fixture.GetSafeCommName(); }
int CConnection::SetConnectionParam(long baud, unsigned char byteSize, unsigned char parity)
{
    return m_Fixture.SetMulti(baud, byteSize, parity);
}
long CConnection::GetConnectionBaudRate() { return m_Fixture.GetBaudRate(); }
int CConnection::GetConnectionParity() { return m_Fixture.GetParity(); }
int CConnection::GetConnectionByteSize() { return m_Fixture.GetByteSize(); }
int CConnection::ClearConnectionError() { return m_Fixture.ClearError(); }

int CConnection::ConnectExtern(const char* name)
{
    int r = m_Extern.Connect(name, 1);
    if (r != COMM_OK) return r;
    return m_Extern.SetMulti(38400, 8, NOPARITY);
}

void CConnection::DisconnectExtern() { m_Extern.Disconnect(0); }

int CConnection::SetExternConnectionParam(long baud, unsigned char byteSize, unsigned char parity)
{
    return m_Extern.SetMulti(baud, byteSize, parity);
}

// ---- byte level ----

int CConnection::ReadByteFrom(CComm& port, unsigned char* out)
{
    for (int r = 1; r <= 4; ++r)
    {
        int n = 0;
        char* p = port.SafeRead(&n, 100, 0, r >= 4);
        if (p && n > 0)
        {
            if (out) *out = static_cast<unsigned char>(p[0]);
            port.ClearBuffer();
            return n;
        }
    }
    port.ClearBuffer();
    return -1;
}

int CConnection::ReadChar(unsigned char* out) { return ReadByteFrom(m_Fixture, out); }
int CConnection::ReadExternChar(unsigned char* out) { return ReadByteFrom(m_Extern, out); }

int CConnection::WriteChar(unsigned char value)
{
    m_Fixture.ClearBuffer();
    m_Extern.ClearBuffer();
    return m_Fixture.SendChar(static_cast<char>(value));
}

int CConnection::WriteExternChar(unsigned char value)
{
    m_Fixture.ClearBuffer();
    m_Extern.ClearBuffer();
    return m_Extern.SendChar(static_cast<char>(value));
}

int CConnection::SetExternSignal(unsigned char line, int on)
{
    switch (line)
    {
        case 1: return on ? m_Extern.SendTXD() : m_Extern.ClearTXD();
        case 3: return on ? m_Extern.SendRTS() : m_Extern.ClearRTS();
        case 5: return on ? m_Extern.SendDTR() : m_Extern.ClearDTR();
        default: return -1;
    }
}

int CConnection::GetExternSignal(unsigned char line, int* value)
{
    switch (line)
    {
        case 4: return m_Extern.GetSignalState(value, NULL, NULL);
        case 6: return m_Extern.GetSignalState(NULL, value, NULL);
        case 7: return m_Extern.GetSignalState(NULL, NULL, value);
        default: return -1;
    }
}

// ---- the command steps ----

// Sends n bytes one by one; 1, or -(1000 + i) when byte i did not go out
// (callers that report which byte failed tell the command byte from a
// parameter by it).
int CConnection::Send(const unsigned char* bytes, int n, int clearFirst)
{
    if (clearFirst) m_Fixture.ClearBuffer();
    for (int i = 0; i < n; ++i)
    {
        int r = m_Fixture.SafeSendChar(static_cast<char>(bytes[i]));
        if (r != COMM_OK) return -(1000 + i);
    }
    return 1;
}

// 1 on "o" (the bytes after it in the same chunk go to rest), -1 on "x", 0
// when neither came.
int CConnection::WaitAck(CFixtureAnswer* rest)
{
    for (int r = 1; r <= kAckReads; ++r)
    {
        int n = 0;
        char* p = m_Fixture.SafeRead(&n, kAckReadMs, 0, r == kAckReads);
        if (!p || n <= 0) continue;
        int after = 0;
        int found = FixtureScanAck(reinterpret_cast<const unsigned char*>(p), n, &after);
        if (found == 1 && rest) rest->Add(p + after, n - after);
        if (found != 0) return found;
    }
    return 0;
}

// Reads until the answer holds at least need bytes.  Each wait is a series of
// up to failAfter reads of readMs, readAnyway once more than anywayAfter
// reads have missed; a series that brings nothing fails (0).
int CConnection::Collect(CFixtureAnswer& answer, int need, unsigned long readMs, int anywayAfter, int failAfter)
{
    while (answer.have < need)
    {
        bool got = false;
        for (int r = 1; r <= failAfter && !got; ++r)
        {
            int n = 0;
            char* p = m_Fixture.SafeRead(&n, readMs, 0, r > anywayAfter);
            if (p && n > 0)
            {
                answer.Add(p, n);
                got = true;
            }
        }
        if (!got) return 0;
    }
    return 1;
}

// The data-transfer tests: per wait the speed's read count plus one, the
// last with readAnyway.
int CConnection::CollectBySpeed(CFixtureAnswer& answer, int need, unsigned long readMs, unsigned char speed)
{
    int reads = ReadsForSpeed(speed) + 1;
    return Collect(answer, need, readMs, reads - 1, reads);
}

int CConnection::Simple(const unsigned char* bytes, int n)
{
    if (Send(bytes, n) != 1) return 0;
    return WaitAck(NULL) == 1 ? 1 : 0;
}

// ---- fixture commands ----

int CConnection::Ping()
{
    const unsigned char c[] = {0x7F};
    return Simple(c, 1);
}

int CConnection::TesterTypeInfo()
{
    unsigned char buf[16];
    CFixtureAnswer a = {buf, 16, 0};
    const unsigned char c[] = {0xBE};
    if (Send(c, 1) != 1) return 0;
    for (int r = 0; r < 9 && a.have < 3; ++r)
    {
        int n = 0;
        char* p = m_Fixture.SafeRead(&n, 20, 0, 1);
        if (p && n > 0) a.Add(p, n);
    }
    return FixtureTypeFromAnswer(buf, a.have < 16 ? a.have : 16);
}

int CConnection::SetPin(unsigned char pin, int prefix)
{
    const unsigned char withPrefix[] = {0x81, 0x82, pin};
    if (prefix == 1) return Simple(withPrefix, 3);
    return Simple(&pin, 1);
}

int CConnection::WritePin(unsigned char value)
{
    const unsigned char c[] = {0x83, value};
    return Simple(c, 2);
}

unsigned char* CConnection::ReadEEPROMCurrent(unsigned char a, unsigned char b, unsigned char count)
{
    if (count < 1 || count > 16) return NULL;
    const unsigned char c[] = {0x41, static_cast<unsigned char>(a << 4 | b), count};
    if (Send(c, 3) != 1) return NULL;
    CFixtureAnswer ans = {m_EEPROMBuffer, sizeof m_EEPROMBuffer, 0};
    if (WaitAck(&ans) != 1) return NULL;
    if (!Collect(ans, count, 100, 8, 10)) return NULL;
    return m_EEPROMBuffer;
}

unsigned char* CConnection::ReadEEPROMRandom(unsigned char a, unsigned char b, unsigned char address,
                                             unsigned char count)
{
    if (count < 1 || count > 16) return NULL;
    const unsigned char c[] = {0x42, static_cast<unsigned char>(a << 4 | b), address, count};
    if (Send(c, 4) != 1) return NULL;
    CFixtureAnswer ans = {m_EEPROMBuffer, sizeof m_EEPROMBuffer, 0};
    if (WaitAck(&ans) != 1) return NULL;
    if (!Collect(ans, count + 1, 100, 8, 10)) return NULL;
    return m_EEPROMBuffer;
}

int CConnection::WriteEEPROMByte(unsigned char a, unsigned char b, unsigned char address, unsigned char value)
{
    const unsigned char c[] = {0x43, static_cast<unsigned char>(a << 4 | b), address, value};
    return Simple(c, 4);
}

int CConnection::WriteEEPROMPage(unsigned char a, unsigned char b, unsigned char address, unsigned char count,
                                 const char* data)
{
    if (count < 1 || count > 16 || !data) return 0;
    const unsigned char c[] = {0x44, static_cast<unsigned char>(a << 4 | b), address, count};
    if (!Simple(c, 4)) return 0;
    if (Send(reinterpret_cast<const unsigned char*>(data), count, 0) != 1) return 0;
    return WaitAck(NULL) == 1 ? 1 : 0;
}

long CConnection::SignalDelayMeasurement(unsigned char signal, int flag)
{
    const unsigned char c[] = {0x49, static_cast<unsigned char>(flag ? (signal | 0x80) : (signal & 0x1F))};
    int s = Send(c, 2);
    if (s == -1000) return -100;
    if (s != 1) return -101;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return -102;
    if (!Collect(a, 4, 300, 3, 20)) return -103;
    return static_cast<long>(static_cast<unsigned long>(buf[0]) | static_cast<unsigned long>(buf[1]) << 8 |
                             static_cast<unsigned long>(buf[2]) << 16 | static_cast<unsigned long>(buf[3]) << 24);
}

int CConnection::SignalDelayForever(unsigned char signal, int flag)
{
    const unsigned char c[] = {0x49, static_cast<unsigned char>((flag ? (signal | 0x80) : (signal & 0x1F)) | 0x40)};
    return Simple(c, 2);
}

int CConnection::StopSignalDelayForever()
{
    const unsigned char c[] = {0x58};
    if (Send(c, 1) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    return Collect(a, 4, 100, 8, 11);
}

int CConnection::SignalDelayCalibration(unsigned char value)
{
    const unsigned char c[] = {0x48, value};
    int s = Send(c, 2);
    if (s == -1000) return -100;
    if (s != 1) return -101;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return -102;
    if (!Collect(a, 2, 100, 8, 10)) return -1;
    return buf[1] << 8 | buf[0];
}

int CConnection::SelfTransferTest(unsigned char signal, int flag)
{
    const unsigned char c[] = {0x50, static_cast<unsigned char>((flag ? 0x80 : 0) | (signal & 0x1F))};
    if (Send(c, 2) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    for (int i = 0; i < a.have && i < a.cap; ++i)
    {
        if (buf[i] == ACK) return 1;
        if (buf[i] == NAK) return 0;
    }
    return WaitAck(NULL) == 1 ? 1 : 0;
}

int CConnection::SelfTransferForever(unsigned char signal, int flag)
{
    const unsigned char c[] = {0x50, static_cast<unsigned char>((flag ? 0x80 : 0) | (signal & 0x1F) | 0x40)};
    return Simple(c, 2);
}

int CConnection::StopSelfTransferForever()
{
    const unsigned char c[] = {0x58};
    if (Send(c, 1) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    return Collect(a, 1, 100, 8, 11);
}

unsigned short CConnection::DataTransferAutoTest(int a, int b, int c, unsigned char speed)
{
    unsigned char mode = 0x80;
    if (a == 1) mode |= 0x10;
    if (b == 1) mode |= 0x20;
    if (b == 1 && c == 1) mode |= 0x40;
    const unsigned char cmd[] = {0x51, mode, speed};
    if (Send(cmd, 3) != 1) return 0xFFFF;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (WaitAck(&ans) != 1) return 0xFFFF;
    if (b == 1) return 0;
    if (!CollectBySpeed(ans, 3, 500, speed)) return 0xFFFF;
    if (buf[0] == ACK && buf[1] == ACK && buf[2] == ACK) return 0;
    return static_cast<unsigned short>(buf[1] << 8 | buf[0]);
}

unsigned short CConnection::DataTransferUserTest(int a, int b, int c, unsigned char speed, unsigned char length,
                                                 unsigned char* data)
{
    if (length > 30 || !data) return 0xFFFF;
    unsigned char mode = static_cast<unsigned char>(length >> 1);
    if (a == 1) mode |= 0x10;
    if (b == 1) mode |= 0x20;
    if (b == 1 && c == 1) mode |= 0x40;
    const unsigned char cmd[] = {0x51, mode, speed};
    if (Send(cmd, 3) != 1) return 0xFFFF;
    if (WaitAck(NULL) != 1) return 0xFFFF;
    int count = length < 2 ? 1 : (length & ~1);
    if (Send(data, count, 0) != 1) return 0xFFFF;
    if (b == 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (!CollectBySpeed(ans, 3, 200, speed)) return 0xFFFF;
    if (buf[0] == ACK && buf[1] == ACK && buf[2] == ACK) return 0;
    return static_cast<unsigned short>(buf[1] << 8 | buf[0]);
}

long CConnection::FullDuplexDataTransferAutoTest(int a, int b, unsigned char speed)
{
    unsigned char mode = 0x80;
    if (a == 1) mode |= 0x20;
    if (a == 1 && b == 1) mode |= 0x40;
    const unsigned char cmd[] = {0x53, mode, speed};
    if (Send(cmd, 3) != 1) return -1;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (WaitAck(&ans) != 1) return -1;
    if (a == 1) return 0;
    if (!CollectBySpeed(ans, 5, 200, speed)) return -1;
    bool all = true;
    for (int i = 0; i < 5; ++i) all = all && buf[i] == ACK;
    if (all) return 0;
    return static_cast<long>(static_cast<unsigned long>(buf[0]) | static_cast<unsigned long>(buf[1]) << 8 |
                             static_cast<unsigned long>(buf[2]) << 16 | static_cast<unsigned long>(buf[3]) << 24);
}

long CConnection::FullDuplexDataTransferUserTest(int a, int b, unsigned char speed, unsigned char length,
                                                 unsigned char* data)
{
    if (length > 30 || !data) return -1;
    unsigned char mode = static_cast<unsigned char>(length >> 1);
    if (a == 1) mode |= 0x20;
    if (a == 1 && b == 1) mode |= 0x40;
    const unsigned char cmd[] = {0x53, mode, speed};
    if (Send(cmd, 3) != 1) return -1;
    if (WaitAck(NULL) != 1) return -1;
    int count = length < 2 ? 1 : (length & ~1);
    if (Send(data, count, 0) != 1) return -1;
    if (a == 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (!CollectBySpeed(ans, 5, 200, speed)) return -1;
    bool all = true;
    for (int i = 0; i < 5; ++i) all = all && buf[i] == ACK;
    if (all) return 0;
    return static_cast<long>(static_cast<unsigned long>(buf[0]) | static_cast<unsigned long>(buf[1]) << 8 |
                             static_cast<unsigned long>(buf[2]) << 16 | static_cast<unsigned long>(buf[3]) << 24);
}

unsigned short CConnection::ExternDataTransferUserTest(int a, unsigned char speed, unsigned char)
{
    const unsigned char c[] = {0x52, static_cast<unsigned char>(a == 1 ? 0x10 : 0), speed};
    return Simple(c, 3) ? 0 : 0xFFFF;
}

int CConnection::StopForeverDataTransfer()
{
    const unsigned char c[] = {0x58};
    if (Send(c, 1) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    return Collect(a, 3, 100, 8, 11);
}

int CConnection::SetSignalMode(unsigned char signal, int flag, int flag2)
{
    const unsigned char c[] = {0x58,
                               static_cast<unsigned char>((flag ? 0x80 : 0) | (signal & 0x3F) | (flag2 ? 0x40 : 0))};
    return Simple(c, 2);
}

int CConnection::SetSignal(unsigned char signal, int flag, int flag2)
{
    const unsigned char c[] = {0x59,
                               static_cast<unsigned char>((flag ? 0x80 : 0) | (signal & 0x3F) | (flag2 ? 0x40 : 0))};
    return Simple(c, 2);
}

int CConnection::GetSignal(unsigned char signal, int flag)
{
    const unsigned char c[] = {0x5A, static_cast<unsigned char>((signal & 0x3F) | (flag ? 0x40 : 0))};
    if (Send(c, 2) != 1) return -1;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return -1;
    if (!Collect(a, 1, 100, 8, 10)) return -1;
    return buf[0];
}

// The answers of two and four bytes are taken only when all their bytes came:
// a value made up of missing bytes would be reported as measured.
unsigned short CConnection::GetMultipleSignal()
{
    const unsigned char c[] = {0x5B};
    if (Send(c, 1) != 1) return 0xFFFF;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0xFFFF;
    if (!Collect(a, 2, 100, 8, 10)) return 0xFFFF;
    return static_cast<unsigned short>(buf[1] << 8 | buf[0]);
}

int CConnection::SetDecadeR(unsigned short value, int flag)
{
    const unsigned char c[] = {static_cast<unsigned char>(flag ? 0x45 : 0x46), static_cast<unsigned char>(value & 0xFF),
                               static_cast<unsigned char>(value >> 8)};
    return Simple(c, 3);
}

int CConnection::Output(unsigned char command, const unsigned char* six)
{
    unsigned char c[7] = {command};
    std::memcpy(c + 1, six, 6);
    return Simple(c, 7);
}

int CConnection::SetOutputU(double u1, double u2)
{
    unsigned short a = Convert((u1 + 10) * 4096 * 0.05);
    unsigned short b = Convert(a + (u2 - u1) * 4096 * 0.05);
    if (b < a || a > 4096 || b > 4096) return 0;
    if (a == 4096)
    {
        a = 4095;
        --b;
    }
    if (b == 4096)
    {
        b = 4095;
        --a;
    }
    const unsigned char six[] = {static_cast<unsigned char>(a >> 4),
                                 static_cast<unsigned char>((a & 0xF) << 4 | b >> 8),
                                 static_cast<unsigned char>(b & 0xFF),
                                 0x80,
                                 0x08,
                                 0x00};
    return Output(0x4A, six);
}

static int CurrentOutput(double i, double u, unsigned short& p, unsigned short& q)
{
    p = Convert((i + 20) * 4096 * 0.025);
    q = Convert((u + 10) * 4096 * 0.05);
    if (p > 4096 || q > 4096) return 0;
    if (p == 4096) p = 4095;
    if (q == 4096) q = 4095;
    return 1;
}

int CConnection::SetOutputI(double i, double u)
{
    unsigned short p, q;
    if (!CurrentOutput(i, u, p, q)) return 0;
    const unsigned char six[] = {0x80,
                                 0x08,
                                 0x00,
                                 static_cast<unsigned char>(q >> 4),
                                 static_cast<unsigned char>((q & 0xF) << 4 | p >> 8),
                                 static_cast<unsigned char>(p & 0xFF)};
    return Output(0x4B, six);
}

int CConnection::SetOutputIMixed(double i, double u)
{
    unsigned short p, q;
    if (!CurrentOutput(i, u, p, q)) return 0;
    const unsigned char six[] = {0x80,
                                 0x08,
                                 0x00,
                                 static_cast<unsigned char>(q >> 4),
                                 static_cast<unsigned char>((q & 0xF) << 4 | p >> 8),
                                 static_cast<unsigned char>(p & 0xFF)};
    return Output(0x4E, six);
}

int CConnection::SetOutput(unsigned char value)
{
    const unsigned char c[] = {0x46, value, 0x00};
    return Simple(c, 3);
}

int CConnection::SetRele(unsigned char value)
{
    const unsigned char c[] = {0x47, value};
    return Simple(c, 2);
}

int CConnection::GetADValue(unsigned short* value)
{
    const unsigned char c[] = {0x47};
    if (Send(c, 1) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, 2, 100, 8, 10)) return 0;
    if (value) *value = static_cast<unsigned short>(buf[1] << 8 | buf[0]);
    return 1;
}

int CConnection::GetADValue(unsigned char channel, unsigned char range, unsigned long* value)
{
    if (channel > 3) return 0;
    const unsigned char c[] = {0x45, channel, range};
    if (Send(c, 3) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, 4, 100, 8, 10)) return 0;
    if (value)
        *value = static_cast<unsigned long>(buf[0]) | static_cast<unsigned long>(buf[1]) << 8 |
                 static_cast<unsigned long>(buf[2]) << 16 | static_cast<unsigned long>(buf[3]) << 24;
    return 1;
}

int CConnection::MeasureADStabilOutputDelayByR(unsigned short r1, unsigned short r2, unsigned short* value, int flag)
{
    const unsigned char c[] = {static_cast<unsigned char>(flag ? 0x48 : 0x49), static_cast<unsigned char>(r1 & 0xFF),
                               static_cast<unsigned char>(r1 >> 8), static_cast<unsigned char>(r2 & 0xFF),
                               static_cast<unsigned char>(r2 >> 8)};
    if (Send(c, 5) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, 3, 200, 28, 30)) return 0;
    int i = FixtureFindSecondAck(buf, a.have < 8 ? a.have : 8);
    if (i < 0) return 0;
    // The two value bytes after the second "o" must both be there.
    if (!Collect(a, i + 3, 200, 28, 30)) return 0;
    if (value) *value = static_cast<unsigned short>(a.Value(i + 1, 2));
    return 1;
}

int CConnection::SetPinAsInput(unsigned char pin)
{
    const unsigned char c[] = {0x4C, pin};
    return Simple(c, 2);
}

int CConnection::ReadPinValue(unsigned char pin, unsigned char* value)
{
    const unsigned char c[] = {0x4D, pin};
    if (Send(c, 2) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, 1, 200, 28, 30)) return 0;
    if (value) *value = buf[0];
    return 1;
}

int CConnection::SetPPG(unsigned char channel, unsigned char a, unsigned char b)
{
    if (channel > 1 || a == 0 || b == 0) return 0;
    const unsigned char c[] = {0x5C, channel, a, b};
    if (Send(c, 4, 0) != 1) return 0;
    return WaitAck(NULL) == 1 ? 1 : 0;
}
