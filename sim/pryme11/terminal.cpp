#include "pryme11/terminal.h"

#include <cstdio>

namespace pryme {

namespace {
const uint8_t kEsc = 27;
const size_t kCells = 80;
const Bytes kNoChar(8, 0);
}  // namespace

std::string Hex(const Bytes& b)
{
    std::string s;
    char h[4];
    for (uint8_t c : b)
    {
        snprintf(h, sizeof h, "%02X", c);
        s += h;
    }
    return s;
}

Terminal::Terminal() : m_display(kCells, ' '), m_userChars(128, kNoChar) {}

void Terminal::Reset()
{
    m_state = State::Text;
    m_body.clear();
}

const Bytes& Terminal::UserChar(int code) const
{
    if (code < 0 || code >= static_cast<int>(m_userChars.size())) return kNoChar;
    return m_userChars[static_cast<size_t>(code)];
}

void Terminal::Text(uint8_t c)
{
    m_display[static_cast<size_t>(m_cursor)] = c;
    m_cursor = (m_cursor + 1) % static_cast<int>(kCells);
    m_text.push_back(c);
}

void Terminal::FlushText()
{
    if (m_text.empty()) return;
    Event("text:" + Hex(m_text));
    m_text.clear();
}

void Terminal::Feed(const uint8_t* p, size_t n, std::vector<Request>& requests)
{
    m_requests = &requests;
    for (size_t i = 0; i < n; ++i)
    {
        uint8_t c = p[i];
        switch (m_state)
        {
            case State::Text:
                if (c == kEsc)
                {
                    FlushText();
                    m_state = State::Esc;
                }
                else
                    Text(c);
                break;
            case State::Esc:
                if (c == '[')
                {
                    m_body.clear();
                    m_state = State::Body;
                }
                else
                {
                    Event("bad:" + Hex(Bytes{kEsc, c}));
                    m_state = c == kEsc ? State::Esc : State::Text;
                }
                break;
            case State::Body:
            {
                m_body.push_back(c);
                int r = TryBody();
                if (r == 0) break;
                if (r < 0)
                {
                    Bytes all{kEsc, '['};
                    all.insert(all.end(), m_body.begin(), m_body.end());
                    Event("bad:" + Hex(all));
                }
                // A sequence cut short by a new ESC starts that one.
                m_state = (r < 0 && c == kEsc) ? State::Esc : State::Text;
                m_body.clear();
                break;
            }
        }
    }
    m_requests = nullptr;
}

int Terminal::TryBody()
{
    const Bytes& b = m_body;
    size_t n = b.size();
    uint8_t first = b[0];
    char e[64];
    if (first == 'm')
    {  // user character: code and 8 rows
        if (n < 10) return 0;
        uint8_t code = b[1];
        Bytes rows(b.begin() + 2, b.end());
        if (code < m_userChars.size()) m_userChars[code] = rows;
        snprintf(e, sizeof e, "uchar:%u:", code);
        Event(e + Hex(rows));
        return 1;
    }
    if (first == '2')
    {
        if (n < 2) return 0;
        if (b[1] != 'J') return -1;
        m_display.assign(kCells, ' ');
        m_cursor = 0;
        Event("clear");
        return 1;
    }
    if (first == '1')
    {  // tone "1;n0;mQ"
        static const char shape[] = "1;d0;dQ";
        if (shape[n - 1] == 'd')
        {
            if (b[n - 1] < '1' || b[n - 1] > '7') return -1;
        }
        else if (b[n - 1] != static_cast<uint8_t>(shape[n - 1]))
            return -1;
        if (n < 7) return 0;
        ++m_tones;
        snprintf(e, sizeof e, "tone:%c:%c", b[2], b[5]);
        Event(e);
        return 1;
    }
    if (first > 15) return -1;
    if (n == 1) return 0;
    if (n == 2)
    {
        if (b[1] == 'e')
        {
            m_backlight = first;
            snprintf(e, sizeof e, "bl:%u", first);
            Event(e);
            return 1;
        }
        if (b[1] == 'X' && first <= 1)
        {
            Event(first == 0 ? "rdbin" : "rdana");
            if (m_requests) m_requests->push_back(first == 0 ? Request::Binary : Request::Analog);
            return 1;
        }
        return first <= 4 ? 0 : -1;
    }
    if (n == 3)
    {
        if (first <= 4 && b[2] == 'f')
        {
            m_leds[first] = b[1];
            snprintf(e, sizeof e, "led:%u:%u", first, b[1]);
            Event(e);
            return 1;
        }
        return first == 3 ? 0 : -1;
    }
    if (n == 4 && first == 3 && b[3] == 'Y')
    {
        m_outHigh = b[1];
        m_outLow = b[2];
        snprintf(e, sizeof e, "out:%u:%u", b[1], b[2]);
        Event(e);
        return 1;
    }
    return -1;
}

}  // namespace pryme
