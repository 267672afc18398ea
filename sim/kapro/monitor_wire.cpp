#include "kapro/monitor_wire.h"

namespace kapro_sim {

namespace {

const uint8_t kStart = 0x68;
const uint8_t kAddress = 0x7F;
const uint8_t kRequest = 0x47;
const uint8_t kReply = 0x07;
const uint8_t kMark = 0xF5;
const uint8_t kStop = 0x16;
const size_t kTextMax = 255 - 4;

uint8_t Sum(const Bytes& frame, size_t from, size_t to)
{
    uint8_t s = 0;
    for (size_t i = from; i < to; ++i) s = static_cast<uint8_t>(s + frame[i]);
    return s;
}

}  // namespace

RequestReader::Result RequestReader::Feed(uint8_t b)
{
    switch (m_state)
    {
        case 0:
            if (b == kStart)
            {
                m_frame.assign(1, b);
                m_state = 1;
            }
            return kNone;
        case 1:
            m_length = b;
            m_state = 2;
            break;
        case 2: m_state = b == m_length && m_length >= 4 ? 3 : 0; break;
        case 3: m_state = b == kStart ? 4 : 0; break;
        case 4: m_state = b == kAddress ? 5 : 0; break;
        case 5: m_state = b == kAddress ? 6 : 0; break;
        case 6: m_state = b == kRequest ? 7 : 0; break;
        case 7:
            m_state = b == kMark ? 8 : 0;
            m_command.clear();
            if (m_state == 8 && m_length == 4) m_state = 9;
            break;
        case 8:
            m_command.push_back(b);
            if (m_command.size() + 4 >= m_length) m_state = 9;
            break;
        case 9: m_state = 10; break;
        case 10:
        {
            m_state = 0;
            if (b != kStop) return kNone;
            m_frame.push_back(b);
            const uint8_t sum = Sum(m_frame, 4, m_frame.size() - 2);
            return sum == m_frame[m_frame.size() - 2] ? kFrame : kBadFrame;
        }
    }
    if (m_state != 0) m_frame.push_back(b);
    return kNone;
}

Bytes ReplyFrame(const std::string& text, uint8_t byte5, bool badCheck)
{
    const size_t n = text.size() < kTextMax ? text.size() : kTextMax;
    const uint8_t length = static_cast<uint8_t>(n + 4);
    // Byte by byte: GCC 12 takes an insert behind an initializer list for
    // an access past its end.
    Bytes f;
    f.reserve(n + 10);
    for (uint8_t b : {kStart, length, length, kStart, kAddress, byte5, kReply, kMark}) f.push_back(b);
    for (size_t i = 0; i < n; ++i) f.push_back(static_cast<uint8_t>(text[i]));
    uint8_t sum = Sum(f, 4, f.size());
    if (badCheck) sum = static_cast<uint8_t>(sum ^ 0xFF);
    f.push_back(sum);
    f.push_back(kStop);
    return f;
}

Bytes RequestFrame(const Bytes& command)
{
    const uint8_t length = static_cast<uint8_t>(command.size() + 4);
    Bytes f;
    f.reserve(command.size() + 10);
    for (uint8_t b : {kStart, length, length, kStart, kAddress, kAddress, kRequest, kMark}) f.push_back(b);
    for (uint8_t b : command) f.push_back(b);
    f.push_back(Sum(f, 4, f.size()));
    f.push_back(kStop);
    return f;
}

uint16_t PageCrc(const uint8_t* p, size_t n)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= static_cast<uint32_t>(p[i]) << 8;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? ((crc << 1) ^ 0xB599) : (crc << 1);
        crc &= 0xFFFF;
    }
    return static_cast<uint16_t>(crc);
}

}  // namespace kapro_sim
