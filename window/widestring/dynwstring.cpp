#include "window/widestring/dynwstring.h"

#include <windows.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>

namespace {

// Largest capacity a request may ask for: 2n + 1 must fit an int and the
// byte count of 2n + 1 wide characters a size_t.
const int kMaxRequest = (INT_MAX / 2 - 1) / 2;

// Formatting gives up past this capacity.
const int kMaxFormatCapacity = 32 * 1024 * 1024;

wchar_t* Allocate(int capacity)
{
    return new (std::nothrow) wchar_t[static_cast<size_t>(capacity) + 1];
}

bool IsWhiteSpace(wchar_t c)
{
    // The C white space only; characters from 0x80 up are text.
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

wchar_t UpperW(wchar_t c)
{
    WCHAR one[1] = {c};
    CharUpperBuffW(one, 1);
    return one[0];
}

unsigned char UpperA(unsigned char c)
{
    CHAR one[1] = {static_cast<CHAR>(c)};
    CharUpperBuffA(one, 1);
    return static_cast<unsigned char>(one[0]);
}

// Length in UTF-16 characters of the ANSI text s, terminator included; 0
// when the system cannot convert it.
int WideLength(const char* s)
{
    return MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
}

// A private copy of a text that may live inside the string's own buffer.
class CWideCopy
{
public:
    CWideCopy(const wchar_t* s, bool owned) : m_pCopy(nullptr), m_pText(s)
    {
        if (owned && s) {
            size_t n = wcslen(s);
            m_pCopy = new (std::nothrow) wchar_t[n + 1];
            if (m_pCopy)
                wmemcpy(m_pCopy, s, n + 1);
            m_pText = m_pCopy;
        }
    }
    ~CWideCopy() { delete[] m_pCopy; }
    CWideCopy(const CWideCopy&) = delete;
    CWideCopy& operator=(const CWideCopy&) = delete;

    const wchar_t* Text() const { return m_pText; }  // null when the copy failed

private:
    wchar_t* m_pCopy;
    const wchar_t* m_pText;
};

}  // namespace

CDynWString::CDynWString()
    : m_pWString(nullptr), m_pAnsiString(nullptr), m_nWBufferSize(0), m_nAnsiBufferSize(0)
{
}

CDynWString::CDynWString(int n)
    : m_pWString(nullptr), m_pAnsiString(nullptr), m_nWBufferSize(0), m_nAnsiBufferSize(0)
{
    InitBuffer(n > 16 ? n : 16);
}

CDynWString::CDynWString(const wchar_t* s)
    : m_pWString(nullptr), m_pAnsiString(nullptr), m_nWBufferSize(0), m_nAnsiBufferSize(0)
{
    InitBuffer(s);
}

CDynWString::~CDynWString()
{
    FreeBuffer();
    FreeAnsi();
}

bool CDynWString::Owns(const wchar_t* p) const
{
    if (!m_pWString || !p)
        return false;
    uintptr_t a = reinterpret_cast<uintptr_t>(m_pWString);
    uintptr_t x = reinterpret_cast<uintptr_t>(p);
    return x >= a && x <= a + static_cast<uintptr_t>(m_nWBufferSize) * sizeof(wchar_t);
}

int CDynWString::Adopt(wchar_t* buffer, int capacity)
{
    delete[] m_pWString;
    m_pWString = buffer;
    m_nWBufferSize = capacity;
    return 1;
}

int CDynWString::GetLength() const
{
    return m_pWString ? static_cast<int>(wcslen(m_pWString)) : 0;
}

int CDynWString::InitBuffer(int n)
{
    if (m_pWString && n < m_nWBufferSize) {
        m_pWString[0] = L'\0';
        return 1;
    }
    if (n < 0)
        return 0;
    FreeBuffer();
    if (n > kMaxRequest)
        return 0;
    wchar_t* p = Allocate(2 * n);
    if (!p)
        return 0;
    p[0] = L'\0';
    return Adopt(p, 2 * n);
}

int CDynWString::InitBuffer(const wchar_t* s)
{
    CWideCopy src(s, Owns(s));
    if (s && !src.Text())
        return 0;
    s = src.Text();
    size_t len = s ? wcslen(s) : 0;
    if (len > static_cast<size_t>(kMaxRequest))
        return 0;
    int n = static_cast<int>(len);
    if (!InitBuffer(n > 16 ? n : 16))
        return 0;
    if (s)
        wmemcpy(m_pWString, s, len + 1);
    return 1;
}

void CDynWString::FreeBuffer()
{
    delete[] m_pWString;
    m_pWString = nullptr;
    m_nWBufferSize = 0;
}

int CDynWString::InitAnsi(int n)
{
    if (m_pAnsiString && n < m_nAnsiBufferSize) {
        m_pAnsiString[0] = '\0';
        return 1;
    }
    if (n < 0)
        return 0;
    FreeAnsi();
    if (n > kMaxRequest)
        return 0;
    char* p = new (std::nothrow) char[2 * static_cast<size_t>(n) + 1];
    if (!p)
        return 0;
    p[0] = '\0';
    m_pAnsiString = p;
    m_nAnsiBufferSize = 2 * n;
    return 1;
}

void CDynWString::FreeAnsi()
{
    delete[] m_pAnsiString;
    m_pAnsiString = nullptr;
    m_nAnsiBufferSize = 0;
}

int CDynWString::SetString(const wchar_t* s, int n)
{
    if (!s || n < 0)
        return 0;
    if (wcsnlen(s, static_cast<size_t>(n)) < static_cast<size_t>(n))
        return 0;
    wchar_t* copy = nullptr;
    if (Owns(s)) {
        copy = new (std::nothrow) wchar_t[static_cast<size_t>(n) + 1];
        if (!copy)
            return 0;
        wmemcpy(copy, s, static_cast<size_t>(n));
        s = copy;
    }
    int ok = InitBuffer(n);
    if (ok) {
        wmemcpy(m_pWString, s, static_cast<size_t>(n));
        m_pWString[n] = L'\0';
    }
    delete[] copy;
    return ok;
}

int CDynWString::SetString(const char* s)
{
    if (!s)
        return 0;
    int a = WideLength(s);
    if (a <= 0 || a > kMaxRequest - 2)
        return 0;
    if (!InitBuffer(a + 2))
        return 0;
    return MultiByteToWideChar(CP_ACP, 0, s, -1, m_pWString, m_nWBufferSize + 1) > 0 ? 1 : 0;
}

int CDynWString::SetStringAt(const wchar_t* s, int pos)
{
    if (!m_pWString || !s || pos < 0)
        return 0;
    if (pos > GetLength())
        return 0;
    size_t len = wcslen(s);
    if (static_cast<long long>(pos) + static_cast<long long>(len) > m_nWBufferSize)
        return 0;
    wmemmove(m_pWString + pos, s, len + 1);
    return 1;
}

int CDynWString::SetCharCountAt(int pos, wchar_t c, int n)
{
    if (!m_pWString || pos < 0 || n <= 0)
        return 0;
    if (static_cast<long long>(pos) + n > GetLength())
        return 0;
    wmemset(m_pWString + pos, c, static_cast<size_t>(n));
    return 1;
}

wchar_t* CDynWString::FindChar(wchar_t c, int pos)
{
    if (!m_pWString || pos < 0 || pos > GetLength())
        return nullptr;
    return wcschr(m_pWString + pos, c);
}

wchar_t* CDynWString::FindCharReverse(wchar_t c, int pos)
{
    if (!m_pWString || pos < 0 || pos > GetLength())
        return nullptr;
    return wcsrchr(m_pWString + pos, c);
}

wchar_t* CDynWString::FindString(const char* s, int pos)
{
    if (!m_pWString || !s || pos < 0 || pos >= GetLength())
        return nullptr;
    int a = WideLength(s);
    if (a <= 0)
        return nullptr;
    wchar_t* wide = new (std::nothrow) wchar_t[static_cast<size_t>(a)];
    if (!wide)
        return nullptr;
    wchar_t* found = nullptr;
    if (MultiByteToWideChar(CP_ACP, 0, s, -1, wide, a) > 0)
        found = wcsstr(m_pWString + pos, wide);
    delete[] wide;
    return found;
}

int CDynWString::Append(const wchar_t* s)
{
    if (!s)
        return 0;
    if (!m_pWString)
        return InitBuffer(s);
    size_t cur = wcslen(m_pWString);
    size_t add = wcslen(s);
    if (cur + add > static_cast<size_t>(kMaxRequest))
        return 0;
    int total = static_cast<int>(cur + add);
    if (total > m_nWBufferSize) {
        wchar_t* p = Allocate(2 * total);
        if (!p)
            return 0;
        wmemcpy(p, m_pWString, cur);
        wmemcpy(p + cur, s, add + 1);  // s is read before the old buffer goes
        return Adopt(p, 2 * total);
    }
    wmemmove(m_pWString + cur, s, add + 1);
    return 1;
}

int CDynWString::Append(const char* s)
{
    if (!s)
        return 0;
    if (!m_pWString)
        return SetString(s);
    int a = WideLength(s);
    if (a <= 0)
        return 0;
    int len = GetLength();
    if (static_cast<long long>(a) + len > kMaxRequest)
        return 0;
    if (a + len >= m_nWBufferSize) {
        int capacity = 2 * (a + len);
        wchar_t* p = Allocate(capacity);
        if (!p)
            return 0;
        wmemcpy(p, m_pWString, static_cast<size_t>(len) + 1);
        Adopt(p, capacity);
    }
    return MultiByteToWideChar(CP_ACP, 0, s, -1, m_pWString + len, m_nWBufferSize + 1 - len) > 0 ? 1 : 0;
}

int CDynWString::ReplaceChar(wchar_t from, wchar_t to, int pos)
{
    if (!m_pWString || pos < 0 || pos > GetLength() || from == L'\0')
        return -1;
    wchar_t* p = wcschr(m_pWString + pos, from);
    if (!p)
        return 0;
    *p = to;
    return 1;
}

int CDynWString::Replace(const wchar_t* find, const wchar_t* with, int pos)
{
    if (!m_pWString || !find || !with)
        return -1;
    int len = GetLength();
    if (pos < 0 || pos >= len)
        return -2;
    CWideCopy findCopy(find, Owns(find));
    CWideCopy withCopy(with, Owns(with));
    if (!findCopy.Text() || !withCopy.Text())
        return -3;
    find = findCopy.Text();
    with = withCopy.Text();

    const wchar_t* match = wcsstr(m_pWString + pos, find);
    if (!match)
        return 0;
    size_t offset = static_cast<size_t>(match - m_pWString);
    size_t f = wcslen(find);
    size_t w = wcslen(with);
    size_t result = static_cast<size_t>(len) - f + w;
    if (static_cast<size_t>(len) + w > static_cast<size_t>(kMaxRequest))
        return -3;

    if (result >= static_cast<size_t>(m_nWBufferSize)) {
        int capacity = 2 * (len + static_cast<int>(w));
        wchar_t* p = Allocate(capacity);
        if (!p)
            return -3;
        wmemcpy(p, m_pWString, static_cast<size_t>(len) + 1);
        Adopt(p, capacity);
    }
    wchar_t* at = m_pWString + offset;
    wmemmove(at + w, at + f, static_cast<size_t>(len) - offset - f + 1);
    wmemcpy(at, with, w);
    m_pWString[result] = L'\0';
    return 1;
}

int CDynWString::TrimRight()
{
    if (!m_pWString)
        return 0;
    int i = GetLength();
    while (i > 0 && IsWhiteSpace(m_pWString[i - 1]))
        m_pWString[--i] = L'\0';
    return 1;
}

int CDynWString::TrimLeft()
{
    if (!m_pWString)
        return 0;
    int len = GetLength();
    int i = 0;
    while (i < len && IsWhiteSpace(m_pWString[i]))
        ++i;
    if (i > 0 && i < len)
        wmemmove(m_pWString, m_pWString + i, static_cast<size_t>(len - i) + 1);
    return 1;
}

int CDynWString::Trim()
{
    int right = TrimRight();
    int left = TrimLeft();
    return right == 1 && left == 1 ? 1 : 0;
}

int CDynWString::Format(const wchar_t* fmt, ...)
{
    if (!fmt)
        return 0;
    va_list ap;
    va_start(ap, fmt);
    int r = BufferFormatedWrite(fmt, &ap);
    va_end(ap);
    return r;
}

int CDynWString::FormatList(void* args, const wchar_t* fmt)
{
    if (!args || !fmt)
        return 0;
    return BufferFormatedWrite(fmt, args);
}

int CDynWString::BufferFormatedWrite(const wchar_t* fmt, void* args)
{
    if (!fmt || !args)
        return 0;
    va_list& ap = *static_cast<va_list*>(args);

    if (!m_pWString) {
        size_t flen = wcslen(fmt);
        int n = flen > static_cast<size_t>(kMaxRequest / 2) ? kMaxRequest : static_cast<int>(2 * flen);
        if (!InitBuffer(n > 16 ? n : 16))
            return 0;
    }

    // Arguments may point into this string's own buffer, so every attempt
    // formats into a fresh buffer; the old one goes once the text is done.
    // The system's bounded wide printf answers -1 both for a text that does
    // not fit and for one it cannot format; the capacity limit ends the
    // second case.
    int capacity = m_nWBufferSize;
    for (;;) {
        wchar_t* p = Allocate(capacity);
        if (!p) {
            FreeBuffer();
            return 0;
        }
        va_list copy;
        va_copy(copy, ap);
        int written = _vsnwprintf(p, static_cast<size_t>(capacity) + 1, fmt, copy);
        va_end(copy);
        p[capacity] = L'\0';
        if (written >= 0 && written <= capacity)
            return Adopt(p, capacity);
        delete[] p;
        if (capacity > kMaxFormatCapacity / 4)
            return 0;
        capacity = 4 * capacity + 2;  // InitBuffer(2c + 1)
    }
}

const char* CDynWString::GetAnsiString()
{
    if (!m_pWString || !m_pWString[0])
        return nullptr;
    int n = WideCharToMultiByte(CP_ACP, 0, m_pWString, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0 || n > kMaxRequest - 2)
        return nullptr;
    if (!InitAnsi(n + 2))
        return nullptr;
    if (WideCharToMultiByte(CP_ACP, 0, m_pWString, -1, m_pAnsiString, m_nAnsiBufferSize + 1, nullptr,
                            nullptr) <= 0)
        return nullptr;
    return m_pAnsiString;
}

int CDynWString::Compare(const wchar_t* s, int pos, int exact)
{
    if (!m_pWString && !s)
        return 0;
    if (!m_pWString || !s || pos < 0)
        return -1;
    int len = GetLength();
    if (len == 0 && !s[0])
        return 0;
    if (pos >= len)
        return -1;
    const wchar_t* t = m_pWString + pos;
    for (;; ++t, ++s) {
        wchar_t a = exact ? *t : UpperW(*t);
        wchar_t b = exact ? *s : UpperW(*s);
        if (a != b)
            return static_cast<int>(a) - static_cast<int>(b);
        if (!a)
            return 0;
    }
}

int CDynWString::Compare(const char* s, int pos, int exact)
{
    if (pos < 0)
        return -1;
    if (!m_pWString)
        return s ? -1 : 0;
    if (!s)
        return -1;
    const char* text = GetAnsiString();
    if (!text) {
        // No text: only the empty text is equal to it.
        if (!m_pWString[0])
            return s[0] ? -1 : 0;
        return -1;
    }
    int len = static_cast<int>(strlen(text));
    if (pos >= len)
        return -1;
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text) + pos;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(s);
    for (;; ++t, ++u) {
        unsigned char a = exact ? *t : UpperA(*t);
        unsigned char b = exact ? *u : UpperA(*u);
        if (a != b)
            return static_cast<int>(a) - static_cast<int>(b);
        if (!a)
            return 0;
    }
}
