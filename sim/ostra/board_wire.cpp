#include "ostra/board_wire.h"

namespace ostra {

uint16_t Crc16Xmodem(const uint8_t* data, size_t length)
{
    // Bitwise on purpose: the product uses a table, the board must not.
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i)
    {
        crc ^= static_cast<uint16_t>(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

std::vector<uint8_t> WrapFrame(const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out;
    out.reserve(body.size() * 2 + 2);
    out.push_back(kStart);
    for (uint8_t b : body)
    {
        if (b == kStart || b == kStop || b == kEscape)
        {
            out.push_back(kEscape);
            out.push_back(static_cast<uint8_t>(b ^ 0x80));
        }
        else
        {
            out.push_back(b);
        }
    }
    out.push_back(kStop);
    return out;
}

std::vector<uint8_t> BuildAnswer(uint16_t command, uint8_t status, const std::vector<uint8_t>& data, bool badCrc)
{
    std::vector<uint8_t> body;
    body.push_back(static_cast<uint8_t>(command & 0xFF));
    body.push_back(static_cast<uint8_t>(command >> 8));
    body.push_back(status);
    body.push_back(static_cast<uint8_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    uint16_t crc = Crc16Xmodem(body.data(), body.size());
    if (badCrc) crc ^= 0x00FF;
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return WrapFrame(body);
}

RequestReader::Result RequestReader::Feed(uint8_t byte, Request* out)
{
    if (byte == kStart)
    {
        m_body.clear();
        m_state = kBody;
        return kNone;
    }
    switch (m_state)
    {
        case kIdle: return kNone;
        case kEscaped:
            if (byte != 0x10 && byte != 0x14 && byte != 0x9B)
            {
                m_state = kIdle;
                return kBadFrame;
            }
            byte ^= 0x80;
            m_state = kBody;
            break;
        case kBody:
            if (byte == kEscape)
            {
                m_state = kEscaped;
                return kNone;
            }
            if (byte == kStop)
            {
                m_state = kIdle;
                const size_t n = m_body.size();
                if (n < 5 || n != static_cast<size_t>(m_body[2]) + 5) return kBadFrame;
                const uint16_t crc = Crc16Xmodem(m_body.data(), n - 2);
                if ((crc & 0xFF) != m_body[n - 2] || (crc >> 8) != m_body[n - 1]) return kBadFrame;
                out->command = static_cast<uint16_t>(m_body[0] | (m_body[1] << 8));
                out->data.assign(m_body.begin() + 3, m_body.end() - 2);
                return kFrame;
            }
            break;
    }
    if (m_body.size() >= kMaxBody)
    {
        m_state = kIdle;
        return kBadFrame;
    }
    m_body.push_back(byte);
    return kNone;
}

}  // namespace ostra
