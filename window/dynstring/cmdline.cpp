#include "window/dynstring/cmdline.h"

#include <climits>
#include <cstring>

CCmdLine::CCmdLine() : m_nPosition(-1), m_nBreakType(0) { Init(nullptr); }

CCmdLine::CCmdLine(const char* line) : m_nPosition(-1), m_nBreakType(0) { Init(line); }

CCmdLine::~CCmdLine() {}

int CCmdLine::Init(const char* line)
{
    m_nPosition = -1;
    m_nBreakType = 0;
    return m_sCommandLine.InitBuffer(line);
}

int CCmdLine::SetCommandLine(const char* line) { return Init(line); }

int CCmdLine::FindBreak(int type)
{
    const char* text = m_sCommandLine.GetString();
    int len = m_sCommandLine.GetLength();
    int from = m_nPosition < 0 ? 0 : m_nPosition;
    if (!text || from > len) return -1;

    auto find = [&](char c) -> int {
        const char* p = strchr(text + from, c);
        return p ? static_cast<int>(p - text) : -1;
    };

    switch (type)
    {
        case BREAK_END: m_nBreakType = BREAK_END; return len;
        case BREAK_DQUOTE: m_nBreakType = BREAK_DQUOTE; return find('"');
        case BREAK_SQUOTE: m_nBreakType = BREAK_SQUOTE; return find('\'');
        case BREAK_SPACE: m_nBreakType = BREAK_SPACE; return find(' ');
        default: break;
    }

    int space = find(' ');
    int dquote = find('"');
    int squote = find('\'');
    if (space < 0) space = INT_MAX;
    if (dquote < 0) dquote = INT_MAX;
    if (squote < 0) squote = INT_MAX;
    int first = space;
    m_nBreakType = BREAK_SPACE;
    if (dquote < first)
    {
        first = dquote;
        m_nBreakType = BREAK_DQUOTE;
    }
    if (squote < first)
    {
        first = squote;
        m_nBreakType = BREAK_SQUOTE;
    }
    if (first == INT_MAX)
    {
        m_nBreakType = BREAK_END;
        return len;
    }
    return first;
}

int CCmdLine::InitParam(int end)
{
    if (m_nPosition < 0 || m_nPosition >= end) return 0;
    if (!m_sParam.SetString(m_sCommandLine.GetString() + m_nPosition, end - m_nPosition)) return 0;
    m_nPosition = end + 1;
    return 1;
}

int CCmdLine::NextParam()
{
    int len = m_sCommandLine.GetLength();
    for (;;)
    {
        // After the last parameter the position can stand at or past the
        // end of the text: nothing is left to split.
        if (m_nPosition >= len) return 0;
        int at = FindBreak(-1);
        switch (m_nBreakType)
        {
            case BREAK_END: return InitParam(at);
            case BREAK_DQUOTE:
            case BREAK_SQUOTE:
            {
                m_nPosition = at + 1;
                int close = FindBreak(m_nBreakType);
                if (close < 0)
                {
                    m_nPosition = -1;
                    return 0;
                }
                return InitParam(close);
            }
            default:  // space
                if (at > m_nPosition) return InitParam(at);
                ++m_nPosition;
                break;
        }
    }
}

int CCmdLine::GetFirstParam()
{
    if (!m_sCommandLine.GetString() || m_sCommandLine.GetBufferSize() == 0 || m_sCommandLine.GetLength() == 0) return 0;
    m_nPosition = 0;
    return NextParam();
}

int CCmdLine::GetNextParam()
{
    if (!m_sCommandLine.GetString() || m_sCommandLine.GetBufferSize() == 0 || m_sCommandLine.GetLength() == 0) return 0;
    if (m_sParam.GetLength() == 0 || m_nPosition == -1) return 0;
    return NextParam();
}
