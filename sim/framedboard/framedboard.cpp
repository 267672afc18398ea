// A board of the framed protocol: requests 90, command word (low byte
// first), length, data, CRC-16/XMODEM (low byte first), 94, with 90, 94 and
// 1B escaped as 1B followed by the byte with its top bit inverted.  The
// board answers 90, command word, status (06 accepted, 15 refused), length,
// data, CRC, 94.  A request with a wrong CRC is not answered.
//
// By default a command is accepted and its data echoed.  Control commands
// (beside the common ones of sim/README.md):
//   answer CMD STATUS [HEX]  answer command word CMD (4 hex digits) with this
//                            status byte and data
//   default CMD              back to the echo for CMD
//   unsolicited CMD [HEX]    send a frame the PC did not ask for (status 06)
//   requests                 ok N: valid requests seen
//   lastreq                  ok HEX: the last request, unescaped, 90..94
//   badrequests              ok N: requests dropped for their CRC
#include "common/unit.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using sim::Bytes;

const uint8_t START = 0x90, STOP = 0x94, ESC = 0x1B;

// CRC-16/XMODEM, bit by bit.
uint16_t Crc(const uint8_t* p, size_t n)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= static_cast<uint16_t>(p[i] << 8);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? static_cast<uint16_t>(crc << 1 ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

Bytes Escaped(const Bytes& inner)
{
    Bytes out{START};
    for (uint8_t b : inner)
    {
        if (b == START || b == STOP || b == ESC)
        {
            out.push_back(ESC);
            out.push_back(static_cast<uint8_t>(b ^ 0x80));
        }
        else
            out.push_back(b);
    }
    out.push_back(STOP);
    return out;
}

Bytes AnswerFrame(uint16_t cmd, uint8_t status, const Bytes& data, bool badCrc)
{
    Bytes inner{static_cast<uint8_t>(cmd & 0xFF), static_cast<uint8_t>(cmd >> 8), status,
                static_cast<uint8_t>(data.size())};
    inner.insert(inner.end(), data.begin(), data.end());
    uint16_t crc = Crc(inner.data(), inner.size());
    if (badCrc) crc ^= 0x5A5A;
    inner.push_back(static_cast<uint8_t>(crc & 0xFF));
    inner.push_back(static_cast<uint8_t>(crc >> 8));
    return Escaped(inner);
}

struct Canned
{
    uint8_t status;
    Bytes data;
};

class FramedBoard : public sim::SimModel
{
public:
    void OnBytes(sim::Sim& s, const uint8_t* p, size_t n) override
    {
        for (size_t i = 0; i < n; ++i) Byte(s, p[i]);
    }
    bool Idle() const override { return !m_inFrame; }
    void OnHangup() override { m_inFrame = m_escape = false; }

    sim::Bytes Oversize(const sim::Bytes& frame, size_t n) override
    {
        // In place of the answer, a stream that never stops: a start byte and
        // data without a stop byte.
        (void)frame;
        Bytes b{START};
        for (size_t i = 0; i < n; ++i) b.push_back(0x41);
        return b;
    }

    bool Command(sim::Sim& s, const std::vector<std::string>& w, std::string& reply) override
    {
        const std::string& c = w[0];
        if (c == "answer" && (w.size() == 3 || w.size() == 4))
        {
            long cmd = std::strtol(w[1].c_str(), nullptr, 16), st = std::strtol(w[2].c_str(), nullptr, 16);
            Canned k{static_cast<uint8_t>(st), {}};
            if (cmd < 0 || cmd > 0xFFFF || st < 0 || st > 255 || (w.size() == 4 && !sim::FromHex(w[3], k.data)) ||
                k.data.size() > 255)
                reply = "err usage: answer CMD STATUS [HEX]";
            else
            {
                m_canned[static_cast<uint16_t>(cmd)] = k;
                reply = "ok";
            }
        }
        else if (c == "default" && w.size() == 2)
        {
            m_canned.erase(static_cast<uint16_t>(std::strtol(w[1].c_str(), nullptr, 16)));
            reply = "ok";
        }
        else if (c == "unsolicited" && (w.size() == 2 || w.size() == 3))
        {
            Bytes data;
            long cmd = std::strtol(w[1].c_str(), nullptr, 16);
            if (cmd < 0 || cmd > 0xFFFF || (w.size() == 3 && !sim::FromHex(w[2], data)))
                reply = "err usage";
            else
            {
                s.Send(AnswerFrame(static_cast<uint16_t>(cmd), 0x06, data, false));
                reply = "ok";
            }
        }
        else if (c == "badrequests")
            reply = "ok " + std::to_string(m_bad);
        else
            return m_requests.Command(w, reply);
        return true;
    }

    std::string Status() const override { return "requests=" + std::to_string(m_requests.Count()); }

private:
    void Byte(sim::Sim& s, uint8_t b)
    {
        if (b == START)
        {
            m_inFrame = true;
            m_escape = false;
            m_body.clear();
            return;
        }
        if (!m_inFrame) return;
        if (m_escape)
        {
            m_escape = false;
            m_body.push_back(static_cast<uint8_t>(b ^ 0x80));
        }
        else if (b == ESC)
            m_escape = true;
        else if (b == STOP)
        {
            m_inFrame = false;
            Request(s);
        }
        else
            m_body.push_back(b);
        if (m_body.size() > 600) m_inFrame = false;
    }

    void Request(sim::Sim& s)
    {
        // command word (2), length, data, CRC (2)
        if (m_body.size() < 5 || m_body.size() != static_cast<size_t>(m_body[2]) + 5)
        {
            ++m_bad;
            s.Note("request of a wrong length dropped");
            return;
        }
        uint16_t crc = Crc(m_body.data(), m_body.size() - 2);
        if (m_body[m_body.size() - 2] != (crc & 0xFF) || m_body[m_body.size() - 1] != (crc >> 8))
        {
            ++m_bad;
            s.Note("request with a wrong CRC dropped");
            return;
        }
        Bytes request{START};
        request.insert(request.end(), m_body.begin(), m_body.end());
        request.push_back(STOP);
        m_requests.Take(request);
        uint16_t cmd = static_cast<uint16_t>(m_body[0] | m_body[1] << 8);
        Canned k{0x06, Bytes(m_body.begin() + 3, m_body.end() - 2)};
        auto it = m_canned.find(cmd);
        if (it != m_canned.end()) k = it->second;
        s.Answer([cmd, k](bool bad) { return AnswerFrame(cmd, k.status, k.data, bad); });
    }

    bool m_inFrame = false;
    bool m_escape = false;
    Bytes m_body;
    sim::RequestLog m_requests;
    unsigned long m_bad = 0;
    std::map<uint16_t, Canned> m_canned;
};

}  // namespace

int main(int argc, char** argv)
{
    FramedBoard model;
    return sim::Sim::Main(argc, argv, model);
}
