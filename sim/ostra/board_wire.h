// The framed line of the Ostra and TA base boards, as the board sees it.
//
// Written from the wire description alone and sharing nothing with the PC
// side, so that a mistake in the product's frame builder is not mirrored here.
//
//   request  90 | C lo C hi | L | data[L] | CRC lo CRC hi | 94
//   answer   90 | C lo C hi | S | L | data[L] | CRC lo CRC hi | 94
//
// The CRC is CRC-16/XMODEM (poly 0x1021, init 0, no reflection, no final XOR)
// over everything between the start byte and the CRC, stored low byte first.
// Between start and stop every 0x90, 0x94 and 0x1B is sent as 0x1B followed
// by the byte with its top bit inverted (1B 10, 1B 14, 1B 9B).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostra {

constexpr uint8_t kStart = 0x90;
constexpr uint8_t kStop = 0x94;
constexpr uint8_t kEscape = 0x1B;
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kNak = 0x15;

// Longest unescaped request body the board keeps (command, length, 255 data
// bytes, CRC); anything longer is dropped as line noise.
constexpr size_t kMaxBody = 2 + 1 + 255 + 2;

uint16_t Crc16Xmodem(const uint8_t* data, size_t length);

// Escapes body and wraps it in start and stop bytes.
std::vector<uint8_t> WrapFrame(const std::vector<uint8_t>& body);

// An answer frame as the board sends it.  A bad CRC flips the low CRC byte.
std::vector<uint8_t> BuildAnswer(uint16_t command, uint8_t status, const std::vector<uint8_t>& data,
                                 bool badCrc = false);

struct Request
{
    uint16_t command = 0;
    std::vector<uint8_t> data;
};

// Reader of request frames, one byte at a time.
class RequestReader
{
public:
    enum Result
    {
        kNone,
        kFrame,
        kBadFrame
    };

    // kFrame: a complete request with an intact CRC and matching length is
    // in *out.  kBadFrame: a stop byte ended a frame that failed the checks.
    Result Feed(uint8_t byte, Request* out);
    // True while no frame is half received.
    bool Idle() const { return m_state == kIdle; }
    void Clear()
    {
        m_state = kIdle;
        m_body.clear();
    }

private:
    enum State
    {
        kIdle,
        kBody,
        kEscaped
    };
    State m_state = kIdle;
    std::vector<uint8_t> m_body;
};

}  // namespace ostra
