// The KAPRO / VELTO monitor line as the unit sees it: request frames from
// the PC, reply frames to it, and the CRC of the image page records.
// Written from the wire description alone; the product's builders are not
// used, so that a mistake there is not mirrored here.
//
//   request  68 L L 68 7F 7F 47 F5 <L-4 command bytes> CS 16
//   reply    68 L L 68 7F B5 07 F5 <L-4 text bytes>    CS 16
//
// CS: the 8-bit sum from offset 4 to the last command or text byte.  B5 is
// the reply's settable fifth byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kapro_sim {

using Bytes = std::vector<uint8_t>;

// Reads request frames byte by byte, whatever the reads' boundaries.
class RequestReader
{
public:
    enum Result
    {
        kNone,
        kFrame,     // a whole frame with a right checksum: Command() holds it
        kBadFrame,  // a whole frame whose checksum is wrong
    };

    Result Feed(uint8_t b);
    bool Idle() const { return m_state == 0; }
    void Clear() { m_state = 0; }
    const Bytes& Command() const { return m_command; }
    // The whole frame last read (for the transcript).
    const Bytes& Frame() const { return m_frame; }

private:
    int m_state = 0;
    uint8_t m_length = 0;
    Bytes m_command;
    Bytes m_frame;
};

// A reply frame of text; a wrong checksum when badCheck.  The text is cut
// to the 251 bytes a frame can carry.
Bytes ReplyFrame(const std::string& text, uint8_t byte5, bool badCheck);
// A request frame of command bytes (for the model's self-tests).
Bytes RequestFrame(const Bytes& command);

// CRC-16 of the page records: polynomial 0xB599, initial 0, MSB first.
uint16_t PageCrc(const uint8_t* p, size_t n);

}  // namespace kapro_sim
