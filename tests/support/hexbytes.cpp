// Bytes as the tests write them: see hexbytes.h.
#include "tests/support/hexbytes.h"

#include <cstdio>

namespace bench {

bool ParseHex(const std::string& text, std::vector<unsigned char>& out)
{
    out.clear();
    int half = -1;
    for (char c : text)
    {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ')
        {
            if (half >= 0) return false;
            continue;
        }
        else
            return false;
        if (half < 0)
            half = v;
        else
        {
            out.push_back(static_cast<unsigned char>(half << 4 | v));
            half = -1;
        }
    }
    return half < 0;
}

std::string Hex(const unsigned char* p, size_t n)
{
    std::string s;
    char b[4];
    for (size_t i = 0; i < n; ++i)
    {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
        s += b;
    }
    return s;
}

std::string HexWord(const std::string& bytes)
{
    std::string s;
    char h[3];
    for (unsigned char c : bytes)
    {
        snprintf(h, sizeof h, "%02X", c);
        s += h;
    }
    return s;
}

}  // namespace bench
