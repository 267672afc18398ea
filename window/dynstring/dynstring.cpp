#include "window/dynstring/dynstring.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "window/dynstring/dyntext.h"

namespace {

// Largest capacity a request may ask for: 2n + 1 must fit an int.
const int kMaxRequest = (INT_MAX - 1) / 2;

// Formatting gives up past this capacity: a result that still does not fit
// is not a text anybody can use.
const int kMaxFormatCapacity = 64 * 1024 * 1024;

// The buffer rules over the string's two members.
dyntext::CDynText<char> Text(char*& text, int& capacity)
{
    return dyntext::CDynText<char>(text, capacity, kMaxRequest);
}

// vsnprintf answers the full length of a text that does not fit, and a
// negative value only for an encoding error.
int Print(char* to, size_t n, const char* fmt, va_list args) { return vsnprintf(to, n, fmt, args); }

}  // namespace

CDynString::CDynString() : m_pString(nullptr), m_nBufferSize(0) {}

CDynString::CDynString(int n) : m_pString(nullptr), m_nBufferSize(0) { InitBuffer(n > 16 ? n : 16); }

CDynString::CDynString(const char* s) : m_pString(nullptr), m_nBufferSize(0) { InitBuffer(s); }

CDynString::~CDynString() { FreeBuffer(); }

int CDynString::Append(char c)
{
    if (!m_pString)
    {
        if (!InitBuffer(16)) return 0;
        m_pString[0] = c;
        m_pString[1] = '\0';
        return 1;
    }
    int len = GetLength();
    if (len + 2 > m_nBufferSize)
    {
        if (len + 2 > kMaxRequest) return 0;
        char* p = dyntext::Allocate<char>(2 * (len + 2));
        if (!p) return 0;
        memcpy(p, m_pString, static_cast<size_t>(len));
        p[len] = c;
        p[len + 1] = '\0';
        return Adopt(p, 2 * (len + 2));
    }
    m_pString[len] = c;
    m_pString[len + 1] = '\0';
    return 1;
}

// The members that are the shared buffer rules as they stand (dyntext.h).
DYNTEXT_STRING_MEMBERS(CDynString, char, m_pString, m_nBufferSize, false)
