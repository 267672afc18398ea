// The methods that CConnection and CSafeConnection share: the same names and
// arguments, CSafeConnection calling those of CConnection under its lock.
// Each row is X(return type, name, (parameters), (arguments)).
#pragma once

// Port management.
#define CONNECTION_PORT_METHODS(X)                                                                                  \
    X(int, Connect, (const char* name), (name))                                                                     \
    X(void, Disconnect, (), ())                                                                                     \
    X(int, IsConnectionReady, (), ())                                                                               \
    X(const char*, GetConnectionPortName, (), ())                                                                   \
    X(int, SetConnectionParam, (long baud, unsigned char byteSize, unsigned char parity), (baud, byteSize, parity)) \
    X(long, GetConnectionBaudRate, (), ())                                                                          \
    X(int, GetConnectionParity, (), ())                                                                             \
    X(int, GetConnectionByteSize, (), ())                                                                           \
    X(int, ClearConnectionError, (), ())                                                                            \
    X(int, ConnectExtern, (const char* name), (name))                                                               \
    X(void, DisconnectExtern, (), ())                                                                               \
    X(int, SetExternConnectionParam, (long baud, unsigned char byteSize, unsigned char parity),                     \
      (baud, byteSize, parity))

// Byte-level operations.
#define CONNECTION_BYTE_METHODS(X)                                    \
    X(int, ReadChar, (unsigned char* out), (out))                     \
    X(int, ReadExternChar, (unsigned char* out), (out))               \
    X(int, WriteChar, (unsigned char value), (value))                 \
    X(int, WriteExternChar, (unsigned char value), (value))           \
    X(int, SetExternSignal, (unsigned char line, int on), (line, on)) \
    X(int, GetExternSignal, (unsigned char line, int* value), (line, value))

// Fixture commands.
#define CONNECTION_FIXTURE_METHODS(X)                                                                               \
    X(int, Ping, (), ())                                                                                            \
    X(int, TesterTypeInfo, (), ())                                                                                  \
    X(int, SetPin, (unsigned char pin, int prefix), (pin, prefix))                                                  \
    X(int, WritePin, (unsigned char value), (value))                                                                \
    X(unsigned char*, ReadEEPROMCurrent, (unsigned char a, unsigned char b, unsigned char count), (a, b, count))    \
    X(unsigned char*, ReadEEPROMRandom,                                                                             \
      (unsigned char a, unsigned char b, unsigned char address, unsigned char count), (a, b, address, count))       \
    X(int, WriteEEPROMByte, (unsigned char a, unsigned char b, unsigned char address, unsigned char value),         \
      (a, b, address, value))                                                                                       \
    X(int, WriteEEPROMPage,                                                                                         \
      (unsigned char a, unsigned char b, unsigned char address, unsigned char count, const char* data),             \
      (a, b, address, count, data))                                                                                 \
    X(long, SignalDelayMeasurement, (unsigned char signal, int flag), (signal, flag))                               \
    X(int, SignalDelayForever, (unsigned char signal, int flag), (signal, flag))                                    \
    X(int, StopSignalDelayForever, (), ())                                                                          \
    X(int, SignalDelayCalibration, (unsigned char value), (value))                                                  \
    X(int, SelfTransferTest, (unsigned char signal, int flag), (signal, flag))                                      \
    X(int, SelfTransferForever, (unsigned char signal, int flag), (signal, flag))                                   \
    X(int, StopSelfTransferForever, (), ())                                                                         \
    X(unsigned short, DataTransferAutoTest, (int a, int b, int c, unsigned char speed), (a, b, c, speed))           \
    X(unsigned short, DataTransferUserTest,                                                                         \
      (int a, int b, int c, unsigned char speed, unsigned char length, unsigned char* data),                        \
      (a, b, c, speed, length, data))                                                                               \
    X(long, FullDuplexDataTransferAutoTest, (int a, int b, unsigned char speed), (a, b, speed))                     \
    X(long, FullDuplexDataTransferUserTest,                                                                         \
      (int a, int b, unsigned char speed, unsigned char length, unsigned char* data), (a, b, speed, length, data))  \
    X(unsigned short, ExternDataTransferUserTest, (int a, unsigned char speed, unsigned char unused),               \
      (a, speed, unused))                                                                                           \
    X(int, StopForeverDataTransfer, (), ())                                                                         \
    X(int, SetSignalMode, (unsigned char signal, int flag, int flag2), (signal, flag, flag2))                       \
    X(int, SetSignal, (unsigned char signal, int flag, int flag2), (signal, flag, flag2))                           \
    X(int, GetSignal, (unsigned char signal, int flag), (signal, flag))                                             \
    X(unsigned short, GetMultipleSignal, (), ())                                                                    \
    X(int, SetDecadeR, (unsigned short value, int flag), (value, flag))                                             \
    X(int, SetOutputU, (double u1, double u2), (u1, u2))                                                            \
    X(int, SetOutputI, (double i, double u), (i, u))                                                                \
    X(int, SetOutputIMixed, (double i, double u), (i, u))                                                           \
    X(int, SetOutput, (unsigned char value), (value))                                                               \
    X(int, SetRele, (unsigned char value), (value))                                                                 \
    X(int, GetADValue, (unsigned short* value), (value))                                                            \
    X(int, GetADValue, (unsigned char channel, unsigned char range, unsigned long* value), (channel, range, value)) \
    X(int, MeasureADStabilOutputDelayByR, (unsigned short r1, unsigned short r2, unsigned short* value, int flag),  \
      (r1, r2, value, flag))                                                                                        \
    X(int, SetPinAsInput, (unsigned char pin), (pin))                                                               \
    X(int, ReadPinValue, (unsigned char pin, unsigned char* value), (pin, value))                                   \
    X(int, SetPPG, (unsigned char channel, unsigned char a, unsigned char b), (channel, a, b))

#define CONNECTION_METHODS(X)  \
    CONNECTION_PORT_METHODS(X) \
    CONNECTION_BYTE_METHODS(X) \
    CONNECTION_FIXTURE_METHODS(X)

// A method's declaration in either class.
#define CONNECTION_DECLARE(ret, name, params, args) ret name params;
