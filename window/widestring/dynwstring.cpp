#include "window/widestring/dynwstring.h"

#include <windows.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>

#include "window/dynstring/dyntext.h"

namespace {

// Largest capacity a request may ask for: 2n + 1 must fit an int and the
// byte count of 2n + 1 wide characters a size_t.
const int kMaxRequest = (INT_MAX / 2 - 1) / 2;

// Formatting gives up past this capacity.
const int kMaxFormatCapacity = 32 * 1024 * 1024;

// The buffer rules over the wide buffer's two members.
dyntext::CDynText<wchar_t> Text(wchar_t*& text, int& capacity)
{
    return dyntext::CDynText<wchar_t>(text, capacity, kMaxRequest);
}

// The system's bounded wide printf answers -1 both for a text that does not
// fit and for one it cannot format; the capacity limit ends the second case.
int Print(wchar_t* to, size_t n, const wchar_t* fmt, va_list args) { return _vsnwprintf(to, n, fmt, args); }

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
int WideLength(const char* s) { return MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0); }

}  // namespace

CDynWString::CDynWString() : m_pWString(nullptr), m_pAnsiString(nullptr), m_nWBufferSize(0), m_nAnsiBufferSize(0) {}

CDynWString::CDynWString(int n) : m_pWString(nullptr), m_pAnsiString(nullptr), m_nWBufferSize(0), m_nAnsiBufferSize(0)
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

// The ANSI buffer follows the same rules as the wide one.
int CDynWString::InitAnsi(int n)
{
    return dyntext::CDynText<char>(m_pAnsiString, m_nAnsiBufferSize, kMaxRequest).Init(n);
}

void CDynWString::FreeAnsi() { dyntext::CDynText<char>(m_pAnsiString, m_nAnsiBufferSize, kMaxRequest).Free(); }

int CDynWString::SetString(const char* s)
{
    if (!s) return 0;
    int a = WideLength(s);
    if (a <= 0 || a > kMaxRequest - 2) return 0;
    if (!InitBuffer(a + 2)) return 0;
    return MultiByteToWideChar(CP_ACP, 0, s, -1, m_pWString, m_nWBufferSize + 1) > 0 ? 1 : 0;
}

wchar_t* CDynWString::FindString(const char* s, int pos)
{
    if (!m_pWString || !s || pos < 0 || pos >= GetLength()) return nullptr;
    int a = WideLength(s);
    if (a <= 0) return nullptr;
    wchar_t* wide = new (std::nothrow) wchar_t[static_cast<size_t>(a)];
    if (!wide) return nullptr;
    wchar_t* found = nullptr;
    if (MultiByteToWideChar(CP_ACP, 0, s, -1, wide, a) > 0) found = wcsstr(m_pWString + pos, wide);
    delete[] wide;
    return found;
}

int CDynWString::Append(const char* s)
{
    if (!s) return 0;
    if (!m_pWString) return SetString(s);
    int a = WideLength(s);
    if (a <= 0) return 0;
    int len = GetLength();
    if (static_cast<long long>(a) + len > kMaxRequest) return 0;
    if (a + len >= m_nWBufferSize)
    {
        int capacity = 2 * (a + len);
        wchar_t* p = dyntext::Allocate<wchar_t>(capacity);
        if (!p) return 0;
        wmemcpy(p, m_pWString, static_cast<size_t>(len) + 1);
        Adopt(p, capacity);
    }
    return MultiByteToWideChar(CP_ACP, 0, s, -1, m_pWString + len, m_nWBufferSize + 1 - len) > 0 ? 1 : 0;
}

// The members that are the shared buffer rules as they stand (dyntext.h).
DYNTEXT_STRING_MEMBERS(CDynWString, wchar_t, m_pWString, m_nWBufferSize, true)

const char* CDynWString::GetAnsiString()
{
    if (!m_pWString || !m_pWString[0]) return nullptr;
    int n = WideCharToMultiByte(CP_ACP, 0, m_pWString, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0 || n > kMaxRequest - 2) return nullptr;
    if (!InitAnsi(n + 2)) return nullptr;
    if (WideCharToMultiByte(CP_ACP, 0, m_pWString, -1, m_pAnsiString, m_nAnsiBufferSize + 1, nullptr, nullptr) <= 0)
        return nullptr;
    return m_pAnsiString;
}

int CDynWString::Compare(const wchar_t* s, int pos, int exact)
{
    if (!m_pWString && !s) return 0;
    if (!m_pWString || !s || pos < 0) return -1;
    int len = GetLength();
    if (len == 0 && !s[0]) return 0;
    if (pos >= len) return -1;
    const wchar_t* t = m_pWString + pos;
    for (;; ++t, ++s)
    {
        wchar_t a = exact ? *t : UpperW(*t);
        wchar_t b = exact ? *s : UpperW(*s);
        if (a != b) return static_cast<int>(a) - static_cast<int>(b);
        if (!a) return 0;
    }
}

int CDynWString::Compare(const char* s, int pos, int exact)
{
    if (pos < 0) return -1;
    if (!m_pWString) return s ? -1 : 0;
    if (!s) return -1;
    const char* text = GetAnsiString();
    if (!text)
    {
        // No text: only the empty text is equal to it.
        if (!m_pWString[0]) return s[0] ? -1 : 0;
        return -1;
    }
    int len = static_cast<int>(strlen(text));
    if (pos >= len) return -1;
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text) + pos;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(s);
    for (;; ++t, ++u)
    {
        unsigned char a = exact ? *t : UpperA(*t);
        unsigned char b = exact ? *u : UpperA(*u);
        if (a != b) return static_cast<int>(a) - static_cast<int>(b);
        if (!a) return 0;
    }
}
