#include "window/dynstring/dynstring.h"

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Largest capacity a request may ask for: 2n + 1 must fit an int.
const int kMaxRequest = (INT_MAX - 1) / 2;

// Formatting gives up past this capacity: a result that still does not fit
// is not a text anybody can use.
const int kMaxFormatCapacity = 64 * 1024 * 1024;

char* Allocate(int capacity)
{
    return new (std::nothrow) char[static_cast<size_t>(capacity) + 1];
}

bool IsWhiteSpace(char c)
{
    // Only the C white space; bytes from 0x80 up (CP1250 letters, the
    // no-break space 0xA0, the ellipsis 0x85) are text.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A private copy of a text that may live inside the string's own buffer.
class CSourceCopy
{
public:
    CSourceCopy(const char* s, bool owned) : m_pCopy(nullptr), m_pText(s)
    {
        if (owned && s) {
            size_t n = strlen(s);
            m_pCopy = new (std::nothrow) char[n + 1];
            if (m_pCopy)
                memcpy(m_pCopy, s, n + 1);
            m_pText = m_pCopy;
        }
    }
    ~CSourceCopy() { delete[] m_pCopy; }
    CSourceCopy(const CSourceCopy&) = delete;
    CSourceCopy& operator=(const CSourceCopy&) = delete;

    const char* Text() const { return m_pText; }  // null when the copy failed

private:
    char* m_pCopy;
    const char* m_pText;
};

}  // namespace

CDynString::CDynString() : m_pString(nullptr), m_nBufferSize(0) {}

CDynString::CDynString(int n) : m_pString(nullptr), m_nBufferSize(0)
{
    InitBuffer(n > 16 ? n : 16);
}

CDynString::CDynString(const char* s) : m_pString(nullptr), m_nBufferSize(0)
{
    InitBuffer(s);
}

CDynString::~CDynString()
{
    FreeBuffer();
}

bool CDynString::Owns(const char* p) const
{
    if (!m_pString || !p)
        return false;
    uintptr_t a = reinterpret_cast<uintptr_t>(m_pString);
    uintptr_t x = reinterpret_cast<uintptr_t>(p);
    return x >= a && x <= a + static_cast<uintptr_t>(m_nBufferSize);
}

int CDynString::Adopt(char* buffer, int capacity)
{
    delete[] m_pString;
    m_pString = buffer;
    m_nBufferSize = capacity;
    return 1;
}

int CDynString::GetLength() const
{
    return m_pString ? static_cast<int>(strlen(m_pString)) : 0;
}

int CDynString::InitBuffer(int n)
{
    if (m_pString && n < m_nBufferSize) {
        m_pString[0] = '\0';
        return 1;
    }
    if (n < 0)
        return 0;
    FreeBuffer();
    if (n > kMaxRequest)
        return 0;
    char* p = Allocate(2 * n);
    if (!p)
        return 0;
    p[0] = '\0';
    return Adopt(p, 2 * n);
}

int CDynString::InitBuffer(const char* s)
{
    CSourceCopy src(s, Owns(s));
    if (s && !src.Text())
        return 0;
    s = src.Text();
    size_t len = s ? strlen(s) : 0;
    if (len > static_cast<size_t>(kMaxRequest))
        return 0;
    int n = static_cast<int>(len);
    if (!InitBuffer(n > 16 ? n : 16))
        return 0;
    if (s)
        memcpy(m_pString, s, len + 1);
    return 1;
}

void CDynString::FreeBuffer()
{
    delete[] m_pString;
    m_pString = nullptr;
    m_nBufferSize = 0;
}

int CDynString::SetString(const char* s, int n)
{
    if (!s || n < 0)
        return 0;
    if (strnlen(s, static_cast<size_t>(n)) < static_cast<size_t>(n))
        return 0;
    // The source may be part of this very string: keep it apart while the
    // buffer is emptied or replaced.
    char* copy = nullptr;
    if (Owns(s)) {
        copy = new (std::nothrow) char[static_cast<size_t>(n) + 1];
        if (!copy)
            return 0;
        memcpy(copy, s, static_cast<size_t>(n));
        s = copy;
    }
    int ok = InitBuffer(n);
    if (ok) {
        memcpy(m_pString, s, static_cast<size_t>(n));
        m_pString[n] = '\0';
    }
    delete[] copy;
    return ok;
}

int CDynString::SetStringAt(const char* s, int pos)
{
    if (!m_pString || !s || pos < 0)
        return 0;
    // A position past the end would leave whatever the gap held in the text.
    if (pos > GetLength())
        return 0;
    size_t len = strlen(s);
    if (static_cast<long long>(pos) + static_cast<long long>(len) > m_nBufferSize)
        return 0;
    memmove(m_pString + pos, s, len + 1);
    return 1;
}

int CDynString::SetCharCountAt(int pos, char c, int n)
{
    if (!m_pString || pos < 0 || n <= 0)
        return 0;
    if (static_cast<long long>(pos) + n > GetLength())
        return 0;
    memset(m_pString + pos, c, static_cast<size_t>(n));
    return 1;
}

char* CDynString::FindChar(char c, int pos)
{
    if (!m_pString || pos < 0 || pos > GetLength())
        return nullptr;
    return strchr(m_pString + pos, c);
}

char* CDynString::FindCharReverse(char c, int pos)
{
    if (!m_pString || pos < 0 || pos > GetLength())
        return nullptr;
    char* found = strrchr(m_pString + pos, c);
    return found;
}

int CDynString::Append(const char* s)
{
    if (!s)
        return 0;
    if (!m_pString)
        return InitBuffer(s);
    size_t cur = strlen(m_pString);
    size_t add = strlen(s);
    if (cur + add > static_cast<size_t>(kMaxRequest))
        return 0;
    int total = static_cast<int>(cur + add);
    if (total > m_nBufferSize) {
        char* p = Allocate(2 * total);
        if (!p)
            return 0;
        memcpy(p, m_pString, cur);
        memcpy(p + cur, s, add + 1);  // s is read before the old buffer goes
        return Adopt(p, 2 * total);
    }
    memmove(m_pString + cur, s, add + 1);
    return 1;
}

int CDynString::Append(char c)
{
    if (!m_pString) {
        if (!InitBuffer(16))
            return 0;
        m_pString[0] = c;
        m_pString[1] = '\0';
        return 1;
    }
    int len = GetLength();
    if (len + 2 > m_nBufferSize) {
        if (len + 2 > kMaxRequest)
            return 0;
        char* p = Allocate(2 * (len + 2));
        if (!p)
            return 0;
        memcpy(p, m_pString, static_cast<size_t>(len));
        p[len] = c;
        p[len + 1] = '\0';
        return Adopt(p, 2 * (len + 2));
    }
    m_pString[len] = c;
    m_pString[len + 1] = '\0';
    return 1;
}

int CDynString::ReplaceChar(char from, char to, int pos)
{
    if (!m_pString || pos < 0 || pos > GetLength() || from == '\0')
        return -1;
    char* p = strchr(m_pString + pos, from);
    if (!p)
        return 0;
    *p = to;
    return 1;
}

int CDynString::Replace(const char* find, const char* with, int pos)
{
    if (!m_pString || !find || !with)
        return -1;
    int len = GetLength();
    if (pos < 0 || pos >= len)
        return -2;
    CSourceCopy findCopy(find, Owns(find));
    CSourceCopy withCopy(with, Owns(with));
    if (!findCopy.Text() || !withCopy.Text())
        return -3;
    find = findCopy.Text();
    with = withCopy.Text();

    const char* match = strstr(m_pString + pos, find);
    if (!match)
        return 0;
    size_t offset = static_cast<size_t>(match - m_pString);
    size_t f = strlen(find);
    size_t w = strlen(with);
    size_t result = static_cast<size_t>(len) - f + w;
    if (static_cast<size_t>(len) + w > static_cast<size_t>(kMaxRequest))
        return -3;

    if (result >= static_cast<size_t>(m_nBufferSize)) {
        int capacity = 2 * (len + static_cast<int>(w));
        char* p = Allocate(capacity);
        if (!p)
            return -3;
        memcpy(p, m_pString, static_cast<size_t>(len) + 1);
        Adopt(p, capacity);
    }
    char* at = m_pString + offset;
    memmove(at + w, at + f, static_cast<size_t>(len) - offset - f + 1);
    memcpy(at, with, w);
    m_pString[result] = '\0';
    return 1;
}

int CDynString::TrimRight()
{
    if (!m_pString)
        return 0;
    int i = GetLength();
    while (i > 0 && IsWhiteSpace(m_pString[i - 1]))
        m_pString[--i] = '\0';
    return 1;
}

int CDynString::TrimLeft()
{
    if (!m_pString)
        return 0;
    int len = GetLength();
    int i = 0;
    while (i < len && IsWhiteSpace(m_pString[i]))
        ++i;
    if (i > 0 && i < len)
        memmove(m_pString, m_pString + i, static_cast<size_t>(len - i) + 1);
    return 1;
}

int CDynString::Trim()
{
    int right = TrimRight();
    int left = TrimLeft();
    return right == 1 && left == 1 ? 1 : 0;
}

int CDynString::Format(const char* fmt, ...)
{
    if (!fmt)
        return 0;
    va_list ap;
    va_start(ap, fmt);
    int r = BufferFormatedWrite(fmt, &ap);
    va_end(ap);
    return r;
}

int CDynString::FormatList(void* args, const char* fmt)
{
    if (!args || !fmt)
        return 0;
    return BufferFormatedWrite(fmt, args);
}

int CDynString::BufferFormatedWrite(const char* fmt, void* args)
{
    if (!fmt || !args)
        return 0;
    va_list& ap = *static_cast<va_list*>(args);

    if (!m_pString) {
        size_t flen = strlen(fmt);
        int n = flen > static_cast<size_t>(kMaxRequest / 2) ? kMaxRequest : static_cast<int>(2 * flen);
        if (!InitBuffer(n > 16 ? n : 16))
            return 0;
    }

    // The arguments may point into this string's own buffer (s.Format("%s",
    // s.GetString())), so every attempt formats into a fresh buffer and the
    // old one is freed only once the text is complete.
    int capacity = m_nBufferSize;
    for (;;) {
        char* p = Allocate(capacity);
        if (!p) {
            FreeBuffer();
            return 0;
        }
        va_list copy;
        va_copy(copy, ap);
        int written = vsnprintf(p, static_cast<size_t>(capacity) + 1, fmt, copy);
        va_end(copy);
        p[capacity] = '\0';
        if (written < 0) {
            // An encoding error is no overflow; more room would not help.
            delete[] p;
            return 0;
        }
        if (written <= capacity)
            return Adopt(p, capacity);
        delete[] p;
        if (capacity > kMaxFormatCapacity / 4)
            return 0;
        capacity = 4 * capacity + 2;  // InitBuffer(2c + 1)
    }
}
