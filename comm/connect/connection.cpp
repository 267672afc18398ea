// CConnection: the fixture controller's command protocol.
//
// Every command: clear the fixture port's queues and errors, send the command
// byte and its parameters one by one, wait for "o" (up to 11 reads of 200 ms,
// the last with readAnyway; "x" refuses at once), then collect the answer
// bytes, which may begin in the same chunk as the "o".
#include "comm/connect/connection.h"

#include <cstring>

#include "comm/connect/fixtureanswer.h"

// A fixture command: its byte, the answer bytes that follow the
// acknowledgement, and how they are read: each read's time-out, the reads
// that miss before readAnyway is used, and the reads of one wait (a wait
// that brings nothing fails the command).
struct FixtureCommand
{
    unsigned char byte;
    int answer;
    unsigned long readMs;
    int anywayAfter;
    int failAfter;
};

namespace {

// The command table.  Commands without answer bytes need only the
// acknowledgement; the EEPROM reads add their answer bytes to the count
// asked for; the data-transfer tests take their reads per wait from the
// speed code.  Several bytes carry two commands (which one a fixture
// performs depends on its type).
// Each row: {byte, answer bytes, read ms, reads before readAnyway, reads per wait}.
const FixtureCommand kPing = {0x7F, 0, 0, 0, 0};
const FixtureCommand kTypeQuery = {0xBE, 3, 20, 0, 9};  // no acknowledgement; up to 16 bytes kept
const FixtureCommand kWritePin = {0x83, 0, 0, 0, 0};
const FixtureCommand kReadEEPROMCurrent = {0x41, 0, 100, 8, 10};
const FixtureCommand kReadEEPROMRandom = {0x42, 1, 100, 8, 10};
const FixtureCommand kWriteEEPROMByte = {0x43, 0, 0, 0, 0};
const FixtureCommand kWriteEEPROMPage = {0x44, 0, 0, 0, 0};
const FixtureCommand kSignalDelay = {0x49, 4, 300, 3, 20};
const FixtureCommand kStopSignalDelay = {0x58, 4, 100, 8, 11};  // no acknowledgement: any 4 bytes
const FixtureCommand kSignalDelayCalibration = {0x48, 2, 100, 8, 10};
const FixtureCommand kSelfTransfer = {0x50, 0, 0, 0, 0};          // a second "o" or "x" follows
const FixtureCommand kStopSelfTransfer = {0x58, 1, 100, 8, 11};   // no acknowledgement: any byte
const FixtureCommand kDataTransferAuto = {0x51, 3, 500, 0, 0};    // reads per wait by speed
const FixtureCommand kDataTransferUser = {0x51, 3, 200, 0, 0};    // reads per wait by speed
const FixtureCommand kFullDuplexTransfer = {0x53, 5, 200, 0, 0};  // reads per wait by speed
const FixtureCommand kExternDataTransfer = {0x52, 0, 0, 0, 0};
const FixtureCommand kStopDataTransfer = {0x58, 3, 100, 8, 11};  // no acknowledgement: any 3 bytes
const FixtureCommand kSetSignalMode = {0x58, 0, 0, 0, 0};
const FixtureCommand kSetSignal = {0x59, 0, 0, 0, 0};
const FixtureCommand kGetSignal = {0x5A, 1, 100, 8, 10};
const FixtureCommand kGetMultipleSignal = {0x5B, 2, 100, 8, 10};
const FixtureCommand kSetDecadeRFlagged = {0x45, 0, 0, 0, 0};
const FixtureCommand kSetDecadeR = {0x46, 0, 0, 0, 0};
const FixtureCommand kSetOutputU = {0x4A, 0, 0, 0, 0};
const FixtureCommand kSetOutputI = {0x4B, 0, 0, 0, 0};
const FixtureCommand kSetOutputIMixed = {0x4E, 0, 0, 0, 0};
const FixtureCommand kSetOutput = {0x46, 0, 0, 0, 0};
const FixtureCommand kSetRele = {0x47, 0, 0, 0, 0};
const FixtureCommand kGetADValue = {0x47, 2, 100, 8, 10};
const FixtureCommand kGetADChannel = {0x45, 4, 100, 8, 10};
const FixtureCommand kMeasureFlagged = {0x48, 3, 200, 28, 30};
const FixtureCommand kMeasure = {0x49, 3, 200, 28, 30};
const FixtureCommand kSetPinAsInput = {0x4C, 0, 0, 0, 0};
const FixtureCommand kReadPinValue = {0x4D, 1, 200, 28, 30};
const FixtureCommand kSetPPG = {0x5C, 0, 0, 0, 0};

// SetPin with its prefix sends these two bytes before the pin byte.
const unsigned char kPinPrefix[] = {0x81, 0x82};

// Parameter bits and fields.
const unsigned char kFlagBit = 0x80;     // the flag argument; an automatic transfer
const unsigned char kForeverBit = 0x40;  // run until stopped; the second flag
const unsigned char kSignal5 = 0x1F;     // signal of the delay and self-transfer commands
const unsigned char kSignal6 = 0x3F;     // signal of the signal commands
const unsigned char kModeA = 0x10;       // data-transfer mode bits of the arguments a, b, c
const unsigned char kModeB = 0x20;
const unsigned char kModeC = 0x40;
// The tail of the analogue output commands, before or after the values.
const unsigned char kOutputTail[] = {0x80, 0x08, 0x00};

const unsigned char ACK = FIXTURE_ACK;
const unsigned char NAK = FIXTURE_REFUSAL;
// The wait for the acknowledgement: up to 11 reads of 200 ms, the last
// with readAnyway.
const int kAckReads = 11;
const unsigned long kAckReadMs = 200;
// ReadChar: up to 4 reads of 100 ms, the 4th with readAnyway.
const int kByteReads = 4;
const unsigned long kByteReadMs = 100;
// The data-transfer tests send their user data in pairs, at most 30 bytes.
const unsigned char kMaxUserData = 30;
// The EEPROM commands move 1 to 16 bytes.
const unsigned char kMaxEEPROMBytes = 16;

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

// The signal byte of the delay commands: with the flag the signal and the
// flag bit, else the signal's five bits.
unsigned char DelaySignal(unsigned char signal, int flag)
{
    return static_cast<unsigned char>(flag ? (signal | kFlagBit) : (signal & kSignal5));
}

// The signal byte of the self-transfer commands.
unsigned char TransferSignal(unsigned char signal, int flag)
{
    return static_cast<unsigned char>((flag ? kFlagBit : 0) | (signal & kSignal5));
}

// The signal byte of SetSignal and SetSignalMode.
unsigned char SignalWithFlags(unsigned char signal, int flag, int flag2)
{
    return static_cast<unsigned char>((flag ? kFlagBit : 0) | (signal & kSignal6) | (flag2 ? kForeverBit : 0));
}

// The mode bits of the data-transfer tests and of the full-duplex ones.
unsigned char TransferMode(int a, int b, int c)
{
    return static_cast<unsigned char>((a == 1 ? kModeA : 0) | (b == 1 ? kModeB : 0) | (b == 1 && c == 1 ? kModeC : 0));
}

unsigned char DuplexMode(int a, int b)
{
    return static_cast<unsigned char>((a == 1 ? kModeB : 0) | (a == 1 && b == 1 ? kModeC : 0));
}

// The answer of a two-way transfer: 0 when its five bytes are all
// acknowledgements, else its first four bytes, little-endian.
long DuplexResult(const unsigned char* buf)
{
    bool all = true;
    for (int i = 0; i < 5; ++i) all = all && buf[i] == ACK;
    if (all) return 0;
    return static_cast<long>(static_cast<unsigned long>(buf[0]) | static_cast<unsigned long>(buf[1]) << 8 |
                             static_cast<unsigned long>(buf[2]) << 16 | static_cast<unsigned long>(buf[3]) << 24);
}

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
    for (int r = 1; r <= kByteReads; ++r)
    {
        int n = 0;
        char* p = port.SafeRead(&n, kByteReadMs, 0, r >= kByteReads);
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
        case 4: return m_Extern.GetSignalState(value, nullptr, nullptr);
        case 6: return m_Extern.GetSignalState(nullptr, value, nullptr);
        case 7: return m_Extern.GetSignalState(nullptr, nullptr, value);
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

// Reads until the answer holds at least need bytes, as the command's row
// says.
int CConnection::Collect(CFixtureAnswer& answer, int need, const FixtureCommand& command)
{
    return CollectReads(answer, need, command.readMs, command.anywayAfter, command.failAfter);
}

// Each wait is a series of up to failAfter reads of readMs, readAnyway once
// more than anywayAfter reads have missed; a series that brings nothing
// fails (0).
int CConnection::CollectReads(CFixtureAnswer& answer, int need, unsigned long readMs, int anywayAfter, int failAfter)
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
int CConnection::CollectBySpeed(CFixtureAnswer& answer, const FixtureCommand& command, unsigned char speed)
{
    int reads = ReadsForSpeed(speed) + 1;
    return CollectReads(answer, command.answer, command.readMs, reads - 1, reads);
}

int CConnection::Simple(const unsigned char* bytes, int n)
{
    if (Send(bytes, n) != 1) return 0;
    return WaitAck(nullptr) == 1 ? 1 : 0;
}

// The measuring commands: -100 when the command byte did not go out, -101 a
// parameter byte, -102 no acknowledgement; else 1 with the answer bytes of
// the row in answer, or 0 when they did not come.
int CConnection::Measure(const unsigned char* bytes, int n, const FixtureCommand& command, CFixtureAnswer& answer)
{
    int s = Send(bytes, n);
    if (s == -1000) return -100;
    if (s != 1) return -101;
    if (WaitAck(&answer) != 1) return -102;
    return Collect(answer, command.answer, command);
}

// The stop commands: the byte alone, then any answer bytes of the row's
// number, with no acknowledgement looked for.
int CConnection::StopCommand(const FixtureCommand& command)
{
    const unsigned char c[] = {command.byte};
    if (Send(c, 1) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    return Collect(a, command.answer, command);
}

// ---- fixture commands ----

int CConnection::Ping()
{
    const unsigned char c[] = {kPing.byte};
    return Simple(c, 1);
}

int CConnection::TesterTypeInfo()
{
    unsigned char buf[16];
    CFixtureAnswer a = {buf, 16, 0};
    const unsigned char c[] = {kTypeQuery.byte};
    if (Send(c, 1) != 1) return 0;
    for (int r = 0; r < kTypeQuery.failAfter && a.have < kTypeQuery.answer; ++r)
    {
        int n = 0;
        char* p = m_Fixture.SafeRead(&n, kTypeQuery.readMs, 0, 1);
        if (p && n > 0) a.Add(p, n);
    }
    return FixtureTypeFromAnswer(buf, a.have < 16 ? a.have : 16);
}

int CConnection::SetPin(unsigned char pin, int prefix)
{
    const unsigned char withPrefix[] = {kPinPrefix[0], kPinPrefix[1], pin};
    if (prefix == 1) return Simple(withPrefix, 3);
    return Simple(&pin, 1);
}

int CConnection::WritePin(unsigned char value)
{
    const unsigned char c[] = {kWritePin.byte, value};
    return Simple(c, 2);
}

unsigned char* CConnection::ReadEEPROMCurrent(unsigned char a, unsigned char b, unsigned char count)
{
    if (count < 1 || count > kMaxEEPROMBytes) return nullptr;
    const unsigned char c[] = {kReadEEPROMCurrent.byte, static_cast<unsigned char>(a << 4 | b), count};
    if (Send(c, 3) != 1) return nullptr;
    CFixtureAnswer ans = {m_EEPROMBuffer, sizeof m_EEPROMBuffer, 0};
    if (WaitAck(&ans) != 1) return nullptr;
    if (!Collect(ans, count + kReadEEPROMCurrent.answer, kReadEEPROMCurrent)) return nullptr;
    return m_EEPROMBuffer;
}

unsigned char* CConnection::ReadEEPROMRandom(unsigned char a, unsigned char b, unsigned char address,
                                             unsigned char count)
{
    if (count < 1 || count > kMaxEEPROMBytes) return nullptr;
    const unsigned char c[] = {kReadEEPROMRandom.byte, static_cast<unsigned char>(a << 4 | b), address, count};
    if (Send(c, 4) != 1) return nullptr;
    CFixtureAnswer ans = {m_EEPROMBuffer, sizeof m_EEPROMBuffer, 0};
    if (WaitAck(&ans) != 1) return nullptr;
    if (!Collect(ans, count + kReadEEPROMRandom.answer, kReadEEPROMRandom)) return nullptr;
    return m_EEPROMBuffer;
}

int CConnection::WriteEEPROMByte(unsigned char a, unsigned char b, unsigned char address, unsigned char value)
{
    const unsigned char c[] = {kWriteEEPROMByte.byte, static_cast<unsigned char>(a << 4 | b), address, value};
    return Simple(c, 4);
}

int CConnection::WriteEEPROMPage(unsigned char a, unsigned char b, unsigned char address, unsigned char count,
                                 const char* data)
{
    if (count < 1 || count > kMaxEEPROMBytes || !data) return 0;
    const unsigned char c[] = {kWriteEEPROMPage.byte, static_cast<unsigned char>(a << 4 | b), address, count};
    if (!Simple(c, 4)) return 0;
    if (Send(reinterpret_cast<const unsigned char*>(data), count, 0) != 1) return 0;
    return WaitAck(nullptr) == 1 ? 1 : 0;
}

long CConnection::SignalDelayMeasurement(unsigned char signal, int flag)
{
    const unsigned char c[] = {kSignalDelay.byte, DelaySignal(signal, flag)};
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    int r = Measure(c, 2, kSignalDelay, a);
    if (r < 0) return r;
    if (r == 0) return -103;
    return static_cast<long>(a.Value(0, 4));
}

int CConnection::SignalDelayForever(unsigned char signal, int flag)
{
    const unsigned char c[] = {kSignalDelay.byte, static_cast<unsigned char>(DelaySignal(signal, flag) | kForeverBit)};
    return Simple(c, 2);
}

int CConnection::StopSignalDelayForever() { return StopCommand(kStopSignalDelay); }

int CConnection::SignalDelayCalibration(unsigned char value)
{
    const unsigned char c[] = {kSignalDelayCalibration.byte, value};
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    int r = Measure(c, 2, kSignalDelayCalibration, a);
    if (r < 0) return r;
    if (r == 0) return -1;
    return buf[1] << 8 | buf[0];
}

int CConnection::SelfTransferTest(unsigned char signal, int flag)
{
    const unsigned char c[] = {kSelfTransfer.byte, TransferSignal(signal, flag)};
    if (Send(c, 2) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    for (int i = 0; i < a.have && i < a.cap; ++i)
    {
        if (buf[i] == ACK) return 1;
        if (buf[i] == NAK) return 0;
    }
    return WaitAck(nullptr) == 1 ? 1 : 0;
}

int CConnection::SelfTransferForever(unsigned char signal, int flag)
{
    const unsigned char c[] = {kSelfTransfer.byte,
                               static_cast<unsigned char>(TransferSignal(signal, flag) | kForeverBit)};
    return Simple(c, 2);
}

int CConnection::StopSelfTransferForever() { return StopCommand(kStopSelfTransfer); }

unsigned short CConnection::DataTransferAutoTest(int a, int b, int c, unsigned char speed)
{
    unsigned char mode = static_cast<unsigned char>(kFlagBit | TransferMode(a, b, c));
    const unsigned char cmd[] = {kDataTransferAuto.byte, mode, speed};
    if (Send(cmd, 3) != 1) return 0xFFFF;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (WaitAck(&ans) != 1) return 0xFFFF;
    if (b == 1) return 0;
    if (!CollectBySpeed(ans, kDataTransferAuto, speed)) return 0xFFFF;
    if (buf[0] == ACK && buf[1] == ACK && buf[2] == ACK) return 0;
    return static_cast<unsigned short>(buf[1] << 8 | buf[0]);
}

unsigned short CConnection::DataTransferUserTest(int a, int b, int c, unsigned char speed, unsigned char length,
                                                 unsigned char* data)
{
    if (length > kMaxUserData || !data) return 0xFFFF;
    unsigned char mode = static_cast<unsigned char>(length >> 1 | TransferMode(a, b, c));
    const unsigned char cmd[] = {kDataTransferUser.byte, mode, speed};
    if (Send(cmd, 3) != 1) return 0xFFFF;
    if (WaitAck(nullptr) != 1) return 0xFFFF;
    int count = length < 2 ? 1 : (length & ~1);
    if (Send(data, count, 0) != 1) return 0xFFFF;
    if (b == 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (!CollectBySpeed(ans, kDataTransferUser, speed)) return 0xFFFF;
    if (buf[0] == ACK && buf[1] == ACK && buf[2] == ACK) return 0;
    return static_cast<unsigned short>(buf[1] << 8 | buf[0]);
}

long CConnection::FullDuplexDataTransferAutoTest(int a, int b, unsigned char speed)
{
    unsigned char mode = static_cast<unsigned char>(kFlagBit | DuplexMode(a, b));
    const unsigned char cmd[] = {kFullDuplexTransfer.byte, mode, speed};
    if (Send(cmd, 3) != 1) return -1;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (WaitAck(&ans) != 1) return -1;
    if (a == 1) return 0;
    if (!CollectBySpeed(ans, kFullDuplexTransfer, speed)) return -1;
    return DuplexResult(buf);
}

long CConnection::FullDuplexDataTransferUserTest(int a, int b, unsigned char speed, unsigned char length,
                                                 unsigned char* data)
{
    if (length > kMaxUserData || !data) return -1;
    unsigned char mode = static_cast<unsigned char>(length >> 1 | DuplexMode(a, b));
    const unsigned char cmd[] = {kFullDuplexTransfer.byte, mode, speed};
    if (Send(cmd, 3) != 1) return -1;
    if (WaitAck(nullptr) != 1) return -1;
    int count = length < 2 ? 1 : (length & ~1);
    if (Send(data, count, 0) != 1) return -1;
    if (a == 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer ans = {buf, 8, 0};
    if (!CollectBySpeed(ans, kFullDuplexTransfer, speed)) return -1;
    return DuplexResult(buf);
}

unsigned short CConnection::ExternDataTransferUserTest(int a, unsigned char speed, unsigned char)
{
    const unsigned char c[] = {kExternDataTransfer.byte, static_cast<unsigned char>(a == 1 ? kModeA : 0), speed};
    return Simple(c, 3) ? 0 : 0xFFFF;
}

int CConnection::StopForeverDataTransfer() { return StopCommand(kStopDataTransfer); }

int CConnection::SetSignalMode(unsigned char signal, int flag, int flag2)
{
    const unsigned char c[] = {kSetSignalMode.byte, SignalWithFlags(signal, flag, flag2)};
    return Simple(c, 2);
}

int CConnection::SetSignal(unsigned char signal, int flag, int flag2)
{
    const unsigned char c[] = {kSetSignal.byte, SignalWithFlags(signal, flag, flag2)};
    return Simple(c, 2);
}

int CConnection::GetSignal(unsigned char signal, int flag)
{
    const unsigned char c[] = {kGetSignal.byte,
                               static_cast<unsigned char>((signal & kSignal6) | (flag ? kForeverBit : 0))};
    if (Send(c, 2) != 1) return -1;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return -1;
    if (!Collect(a, kGetSignal.answer, kGetSignal)) return -1;
    return buf[0];
}

// The answers of two and four bytes are taken only when all their bytes came:
// a value made up of missing bytes would be reported as measured.
unsigned short CConnection::GetMultipleSignal()
{
    const unsigned char c[] = {kGetMultipleSignal.byte};
    if (Send(c, 1) != 1) return 0xFFFF;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0xFFFF;
    if (!Collect(a, kGetMultipleSignal.answer, kGetMultipleSignal)) return 0xFFFF;
    return static_cast<unsigned short>(buf[1] << 8 | buf[0]);
}

int CConnection::SetDecadeR(unsigned short value, int flag)
{
    const unsigned char c[] = {flag ? kSetDecadeRFlagged.byte : kSetDecadeR.byte,
                               static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8)};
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
                                 kOutputTail[0],
                                 kOutputTail[1],
                                 kOutputTail[2]};
    return Output(kSetOutputU.byte, six);
}

// The six bytes of SetOutputI and SetOutputIMixed after their command: 1,
// or 0 when a value is out of range (nothing is sent).
static int CurrentOutputBytes(double i, double u, unsigned char* six)
{
    unsigned short p = Convert((i + 20) * 4096 * 0.025);
    unsigned short q = Convert((u + 10) * 4096 * 0.05);
    if (p > 4096 || q > 4096) return 0;
    if (p == 4096) p = 4095;
    if (q == 4096) q = 4095;
    const unsigned char bytes[] = {kOutputTail[0],
                                   kOutputTail[1],
                                   kOutputTail[2],
                                   static_cast<unsigned char>(q >> 4),
                                   static_cast<unsigned char>((q & 0xF) << 4 | p >> 8),
                                   static_cast<unsigned char>(p & 0xFF)};
    std::memcpy(six, bytes, sizeof bytes);
    return 1;
}

int CConnection::SetOutputI(double i, double u)
{
    unsigned char six[6];
    return CurrentOutputBytes(i, u, six) ? Output(kSetOutputI.byte, six) : 0;
}

int CConnection::SetOutputIMixed(double i, double u)
{
    unsigned char six[6];
    return CurrentOutputBytes(i, u, six) ? Output(kSetOutputIMixed.byte, six) : 0;
}

int CConnection::SetOutput(unsigned char value)
{
    const unsigned char c[] = {kSetOutput.byte, value, 0x00};
    return Simple(c, 3);
}

int CConnection::SetRele(unsigned char value)
{
    const unsigned char c[] = {kSetRele.byte, value};
    return Simple(c, 2);
}

int CConnection::GetADValue(unsigned short* value)
{
    const unsigned char c[] = {kGetADValue.byte};
    if (Send(c, 1) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, kGetADValue.answer, kGetADValue)) return 0;
    if (value) *value = static_cast<unsigned short>(buf[1] << 8 | buf[0]);
    return 1;
}

int CConnection::GetADValue(unsigned char channel, unsigned char range, unsigned long* value)
{
    if (channel > 3) return 0;
    const unsigned char c[] = {kGetADChannel.byte, channel, range};
    if (Send(c, 3) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, kGetADChannel.answer, kGetADChannel)) return 0;
    if (value)
        *value = static_cast<unsigned long>(buf[0]) | static_cast<unsigned long>(buf[1]) << 8 |
                 static_cast<unsigned long>(buf[2]) << 16 | static_cast<unsigned long>(buf[3]) << 24;
    return 1;
}

int CConnection::MeasureADStabilOutputDelayByR(unsigned short r1, unsigned short r2, unsigned short* value, int flag)
{
    const FixtureCommand& m = flag ? kMeasureFlagged : kMeasure;
    const unsigned char c[] = {m.byte, static_cast<unsigned char>(r1 & 0xFF), static_cast<unsigned char>(r1 >> 8),
                               static_cast<unsigned char>(r2 & 0xFF), static_cast<unsigned char>(r2 >> 8)};
    if (Send(c, 5) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, m.answer, m)) return 0;
    int i = FixtureFindSecondAck(buf, a.have < 8 ? a.have : 8);
    if (i < 0) return 0;
    // The two value bytes after the second "o" must both be there.
    if (!Collect(a, i + 3, m)) return 0;
    if (value) *value = static_cast<unsigned short>(a.Value(i + 1, 2));
    return 1;
}

int CConnection::SetPinAsInput(unsigned char pin)
{
    const unsigned char c[] = {kSetPinAsInput.byte, pin};
    return Simple(c, 2);
}

int CConnection::ReadPinValue(unsigned char pin, unsigned char* value)
{
    const unsigned char c[] = {kReadPinValue.byte, pin};
    if (Send(c, 2) != 1) return 0;
    unsigned char buf[8];
    CFixtureAnswer a = {buf, 8, 0};
    if (WaitAck(&a) != 1) return 0;
    if (!Collect(a, kReadPinValue.answer, kReadPinValue)) return 0;
    if (value) *value = buf[0];
    return 1;
}

int CConnection::SetPPG(unsigned char channel, unsigned char a, unsigned char b)
{
    if (channel > 1 || a == 0 || b == 0) return 0;
    const unsigned char c[] = {kSetPPG.byte, channel, a, b};
    if (Send(c, 4, 0) != 1) return 0;
    return WaitAck(nullptr) == 1 ? 1 : 0;
}
