#include "testers/kapro/monitor/analog_scanner.h"

namespace {

enum
{
    STATE_WAIT = 0,
    STATE_CHANNEL = 1,
    STATE_COLON = 2,
    STATE_BEFORE = 3,
    STATE_NUMBER = 4,
};

// A number longer than this keeps its value (the unit never prints one).
const long kNumberLimit = 100000000L;

int IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void CAnalogScanner::Reset()
{
    for (int i = 0; i < KAPRO_ANALOG_INPUTS; ++i)
    {
        m_aValue[i] = KAPRO_ANALOG_START;
        m_aMark[i] = 0;
        m_aChange[i] = KAPRO_ANALOG_SAME;
    }
    m_nState = STATE_WAIT;
    m_nInput = 0;
    m_nNumber = 0;
}

int CAnalogScanner::InputOf(char c)
{
    switch (c)
    {
        case '0': return 0;
        case '1': return 1;
        case '2': return 2;
        case '4': return 3;
        case '5': return 4;
        case '6': return 5;
        default: return -1;
    }
}

int CAnalogScanner::AllDone() const
{
    for (unsigned char m : m_aMark)
        if (m != KAPRO_ANALOG_DONE) return 0;
    return 1;
}

void CAnalogScanner::Evaluate()
{
    for (int i = 0; i < KAPRO_ANALOG_INPUTS; ++i)
    {
        const int v = m_aValue[i];
        unsigned char& m = m_aMark[i];
        m_aChange[i] = KAPRO_ANALOG_SAME;
        const struct
        {
            bool seen;
            unsigned char bit;
        } levels[] = {{v < 2, KAPRO_ANALOG_BOTTOM}, {v >= 253 && v <= 256, KAPRO_ANALOG_MIDDLE}, {v > 511, KAPRO_ANALOG_TOP}};
        for (const auto& l : levels)
            if (l.seen && !(m & l.bit))
            {
                m = static_cast<unsigned char>(m | l.bit);
                m_aChange[i] = KAPRO_ANALOG_MARKED;
            }
        if (m == (KAPRO_ANALOG_BOTTOM | KAPRO_ANALOG_MIDDLE | KAPRO_ANALOG_TOP))
        {
            m = KAPRO_ANALOG_DONE;
            m_aChange[i] = KAPRO_ANALOG_PASSED;
        }
    }
}

int CAnalogScanner::Feed(char c)
{
    if (m_nState == STATE_NUMBER)
    {
        if (IsDigit(c))
        {
            if (m_nNumber < kNumberLimit) m_nNumber = m_nNumber * 10 + (c - '0');
            return 0;
        }
        // The number ends here; this character starts what follows.
        m_aValue[m_nInput] = static_cast<int>(m_nNumber);
        m_nState = STATE_WAIT;
    }
    switch (m_nState)
    {
        case STATE_WAIT:
            if (c != 'A') return 0;
            Evaluate();
            m_nState = STATE_CHANNEL;
            return 1;
        case STATE_CHANNEL:
            m_nInput = InputOf(c);
            m_nState = m_nInput < 0 ? STATE_WAIT : STATE_COLON;
            return 0;
        case STATE_COLON: m_nState = c == ':' ? STATE_BEFORE : STATE_WAIT; return 0;
        default:  // STATE_BEFORE
            if (IsDigit(c))
            {
                m_nNumber = c - '0';
                m_nState = STATE_NUMBER;
            }
            return 0;
    }
}
