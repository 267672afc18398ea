// Links for the native tests of the KAPRO monitor code: a scripted line
// (each read hands over the next chunk of bytes) and the simulated unit's
// monitor model behind the product's frame builder, both on a virtual clock
// that a read without bytes moves by the port server's read time.
#pragma once

#include <cstring>
#include <deque>
#include <vector>

#include "kapro/monitor_model.h"
#include "kapro/monitor_wire.h"
#include "testers/kapro/monitor/monitor_frame.h"

namespace kapro_test {

using Bytes = std::vector<unsigned char>;

// The port server's longest wait of one read.
const unsigned long kReadMs = 399;

// Hands out the bytes of the script, one chunk per read; records the
// frames written.
class ScriptLink : public CMonitorLink
{
public:
    explicit ScriptLink(std::vector<Bytes> chunks = {}) : m_chunks(chunks.begin(), chunks.end()) {}

    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) override
    {
        ++m_nQueries;
        if (pCommand)
        {
            unsigned char frame[KAPRO_FRAME_BUFFER];
            const int n = KaproBuildRequest(frame, sizeof frame, pCommand, nLength);
            m_aWritten.push_back(Bytes(frame, frame + n));
        }
        if (!pAnswer || nRead <= 0) return 0;
        // Refused: the server answers at once.
        if (m_bGone) return -1;
        // An empty chunk, or none left: a read that waited its whole time.
        if (m_chunks.empty() || m_chunks.front().empty())
        {
            if (!m_chunks.empty()) m_chunks.pop_front();
            m_nNow += kReadMs;
            return 0;
        }
        Bytes c = m_chunks.front();
        m_chunks.pop_front();
        m_nNow += 1;
        if (static_cast<int>(c.size()) > nMax) return -2;
        std::memcpy(pAnswer, c.data(), c.size());
        return static_cast<int>(c.size());
    }
    unsigned long TickCount() override { return m_nNow; }
    void Pause(unsigned long nMs) override
    {
        ++m_nPauses;
        m_nNow += nMs;
    }

    std::deque<Bytes> m_chunks;
    std::vector<Bytes> m_aWritten;
    unsigned long m_nNow = 0xFFFFFF00UL;  // close to the wrap of the counter
    int m_nQueries = 0;
    int m_nPauses = 0;
    int m_bGone = 0;  // every read refused at once
};

// The simulated unit: every written frame goes byte by byte through the
// unit's own request reader; its replies come out of a read once their
// delay has passed on the virtual clock.
class UnitLink : public CMonitorLink
{
public:
    explicit UnitLink(const char* pUnit = "KAPRO-03") : m_unit(*kapro_sim::FindUnit(pUnit)) {}

    int Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead) override
    {
        if (pCommand)
        {
            unsigned char frame[KAPRO_FRAME_BUFFER];
            const int n = KaproBuildRequest(frame, sizeof frame, pCommand, nLength);
            if (n == 0) return -1;
            m_aWritten.push_back(Bytes(pCommand, pCommand + nLength));
            for (int i = 0; i < n; ++i)
                if (m_reader.Feed(frame[i]) == kapro_sim::RequestReader::kFrame)
                    m_unit.OnCommand(m_reader.Command(), static_cast<long>(m_nNow));
            for (const auto& o : m_unit.TakeOutputs())
            {
                const std::string text(o.bytes.begin(), o.bytes.end());
                Pending p = {m_nNow + static_cast<unsigned long>(o.delayMs),
                             o.answer ? kapro_sim::ReplyFrame(text, m_unit.Byte5(), false) : o.bytes};
                auto at = m_pending.end();
                while (at != m_pending.begin() && (at - 1)->due > p.due) --at;
                m_pending.insert(at, p);
            }
        }
        if (!pAnswer || nRead <= 0) return 0;
        // One read: what is due within the read time, all of it.
        const unsigned long until = m_nNow + kReadMs;
        Bytes got;
        while (!m_pending.empty() && m_pending.front().due <= until)
        {
            if (m_pending.front().due > m_nNow && got.empty()) m_nNow = m_pending.front().due;
            got.insert(got.end(), m_pending.front().bytes.begin(), m_pending.front().bytes.end());
            m_pending.pop_front();
        }
        if (got.empty())
        {
            m_nNow = until;
            return 0;
        }
        m_nNow += 1;
        if (static_cast<int>(got.size()) > nMax) return -2;
        std::memcpy(pAnswer, got.data(), got.size());
        return static_cast<int>(got.size());
    }
    unsigned long TickCount() override { return m_nNow; }
    void Pause(unsigned long nMs) override { m_nNow += nMs; }

    // A control line for the unit; its answer.
    std::string Control(const std::vector<std::string>& words)
    {
        std::string reply;
        m_unit.Control(words, static_cast<long>(m_nNow), reply);
        m_unit.TakeOutputs();
        return reply;
    }

    kapro_sim::Monitor m_unit;
    kapro_sim::RequestReader m_reader;
    std::vector<Bytes> m_aWritten;  // command bytes, one entry a request
    unsigned long m_nNow = 0;

private:
    struct Pending
    {
        unsigned long due;
        Bytes bytes;
    };
    std::deque<Pending> m_pending;
};

}  // namespace kapro_test
