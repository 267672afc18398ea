// The buffer rules that CDynString and CDynWString share, written once over
// the character type.  Internal to Paneworks: only the two string sources
// include it, and no exported header does.
//
// A CDynText works on the buffer pointer and capacity of its string object
// (it holds references to the two members, so the object's layout stays its
// own).  The rules are those of the two classes: the buffer holds capacity + 1
// characters, every (re)allocation makes the capacity twice the size asked
// for, a request is refused above the string's own limit, and a source that
// lies inside the buffer is copied aside before the buffer changes.
//
// Platform-neutral: no <windows.h>.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <new>

namespace dyntext {

template <typename T>
struct Chars;

template <>
struct Chars<char>
{
    static size_t Length(const char* s) { return strlen(s); }
    static size_t LengthAtMost(const char* s, size_t n) { return strnlen(s, n); }
    static char* Find(char* s, char c) { return strchr(s, c); }
    static char* FindLast(char* s, char c) { return strrchr(s, c); }
    static const char* FindText(const char* s, const char* t) { return strstr(s, t); }
    static void Copy(char* to, const char* from, size_t n) { memcpy(to, from, n); }
    static void Move(char* to, const char* from, size_t n) { memmove(to, from, n); }
    static void Fill(char* to, char c, size_t n) { memset(to, c, n); }
};

template <>
struct Chars<wchar_t>
{
    static size_t Length(const wchar_t* s) { return wcslen(s); }
    static size_t LengthAtMost(const wchar_t* s, size_t n) { return wcsnlen(s, n); }
    static wchar_t* Find(wchar_t* s, wchar_t c) { return wcschr(s, c); }
    static wchar_t* FindLast(wchar_t* s, wchar_t c) { return wcsrchr(s, c); }
    static const wchar_t* FindText(const wchar_t* s, const wchar_t* t) { return wcsstr(s, t); }
    static void Copy(wchar_t* to, const wchar_t* from, size_t n) { wmemcpy(to, from, n); }
    static void Move(wchar_t* to, const wchar_t* from, size_t n) { wmemmove(to, from, n); }
    static void Fill(wchar_t* to, wchar_t c, size_t n) { wmemset(to, c, n); }
};

template <typename T>
T* Allocate(int capacity)
{
    return new (std::nothrow) T[static_cast<size_t>(capacity) + 1];
}

template <typename T>
bool IsWhiteSpace(T c)
{
    // Only the C white space; characters from 0x80 up (CP1250 letters, the
    // no-break space 0xA0, the ellipsis 0x85) are text.
    return c == T(' ') || c == T('\t') || c == T('\n') || c == T('\v') || c == T('\f') || c == T('\r');
}

// Whether p points into the buffer text of capacity characters (its
// terminator included).
template <typename T>
bool Owns(const T* text, int capacity, const T* p)
{
    if (!text || !p) return false;
    uintptr_t a = reinterpret_cast<uintptr_t>(text);
    uintptr_t x = reinterpret_cast<uintptr_t>(p);
    return x >= a && x <= a + static_cast<uintptr_t>(capacity) * sizeof(T);
}

template <typename T>
int Length(const T* text)
{
    return text ? static_cast<int>(Chars<T>::Length(text)) : 0;
}

// A private copy of a text that may live inside the string's own buffer.
template <typename T>
class CSourceCopy
{
public:
    CSourceCopy(const T* s, bool owned) : m_pCopy(nullptr), m_pText(s)
    {
        if (owned && s)
        {
            size_t n = Chars<T>::Length(s);
            m_pCopy = new (std::nothrow) T[n + 1];
            if (m_pCopy) Chars<T>::Copy(m_pCopy, s, n + 1);
            m_pText = m_pCopy;
        }
    }
    ~CSourceCopy() { delete[] m_pCopy; }
    CSourceCopy(const CSourceCopy&) = delete;
    CSourceCopy& operator=(const CSourceCopy&) = delete;

    const T* Text() const { return m_pText; }  // null when the copy failed

private:
    T* m_pCopy;
    const T* m_pText;
};

// The bounded printf of the character type: the one that formats into a
// buffer of n characters, terminator included.
template <typename T>
using PrintFunction = int (*)(T* to, size_t n, const T* fmt, va_list args);

template <typename T>
class CDynText
{
public:
    // text and capacity are the string object's members; maxRequest is the
    // largest capacity a request may ask for (2n + 1 must fit).
    CDynText(T*& text, int& capacity, int maxRequest) : m_rText(text), m_rCapacity(capacity), m_nMaxRequest(maxRequest)
    {}
    CDynText(const CDynText&) = delete;
    CDynText& operator=(const CDynText&) = delete;

    bool Owns(const T* p) const { return dyntext::Owns(m_rText, m_rCapacity, p); }
    int Length() const { return dyntext::Length(m_rText); }

    int Adopt(T* buffer, int capacity)
    {
        delete[] m_rText;
        m_rText = buffer;
        m_rCapacity = capacity;
        return 1;
    }

    void Free()
    {
        delete[] m_rText;
        m_rText = nullptr;
        m_rCapacity = 0;
    }

    int Init(int n)
    {
        if (m_rText && n < m_rCapacity)
        {
            m_rText[0] = T(0);
            return 1;
        }
        if (n < 0) return 0;
        Free();
        if (n > m_nMaxRequest) return 0;
        T* p = Allocate<T>(2 * n);
        if (!p) return 0;
        p[0] = T(0);
        return Adopt(p, 2 * n);
    }

    int Init(const T* s)
    {
        CSourceCopy<T> src(s, Owns(s));
        if (s && !src.Text()) return 0;
        s = src.Text();
        size_t len = s ? Chars<T>::Length(s) : 0;
        if (len > static_cast<size_t>(m_nMaxRequest)) return 0;
        int n = static_cast<int>(len);
        if (!Init(n > 16 ? n : 16)) return 0;
        if (s) Chars<T>::Copy(m_rText, s, len + 1);
        return 1;
    }

    int Set(const T* s, int n)
    {
        if (!s || n < 0) return 0;
        if (Chars<T>::LengthAtMost(s, static_cast<size_t>(n)) < static_cast<size_t>(n)) return 0;
        // The source may be part of this very string: keep it apart while the
        // buffer is emptied or replaced.
        T* copy = nullptr;
        if (Owns(s))
        {
            copy = new (std::nothrow) T[static_cast<size_t>(n) + 1];
            if (!copy) return 0;
            Chars<T>::Copy(copy, s, static_cast<size_t>(n));
            s = copy;
        }
        int ok = Init(n);
        if (ok)
        {
            Chars<T>::Copy(m_rText, s, static_cast<size_t>(n));
            m_rText[n] = T(0);
        }
        delete[] copy;
        return ok;
    }

    int SetAt(const T* s, int pos)
    {
        if (!m_rText || !s || pos < 0) return 0;
        // A position past the end would leave whatever the gap held in the text.
        if (pos > Length()) return 0;
        size_t len = Chars<T>::Length(s);
        if (static_cast<long long>(pos) + static_cast<long long>(len) > m_rCapacity) return 0;
        Chars<T>::Move(m_rText + pos, s, len + 1);
        return 1;
    }

    int FillAt(int pos, T c, int n)
    {
        if (!m_rText || pos < 0 || n <= 0) return 0;
        if (static_cast<long long>(pos) + n > Length()) return 0;
        Chars<T>::Fill(m_rText + pos, c, static_cast<size_t>(n));
        return 1;
    }

    T* Find(T c, int pos)
    {
        if (!m_rText || pos < 0 || pos > Length()) return nullptr;
        return Chars<T>::Find(m_rText + pos, c);
    }

    T* FindReverse(T c, int pos)
    {
        if (!m_rText || pos < 0 || pos > Length()) return nullptr;
        return Chars<T>::FindLast(m_rText + pos, c);
    }

    int Append(const T* s)
    {
        if (!s) return 0;
        if (!m_rText) return Init(s);
        size_t cur = Chars<T>::Length(m_rText);
        size_t add = Chars<T>::Length(s);
        if (cur + add > static_cast<size_t>(m_nMaxRequest)) return 0;
        int total = static_cast<int>(cur + add);
        if (total > m_rCapacity)
        {
            T* p = Allocate<T>(2 * total);
            if (!p) return 0;
            Chars<T>::Copy(p, m_rText, cur);
            Chars<T>::Copy(p + cur, s, add + 1);  // s is read before the old buffer goes
            return Adopt(p, 2 * total);
        }
        Chars<T>::Move(m_rText + cur, s, add + 1);
        return 1;
    }

    int ReplaceChar(T from, T to, int pos)
    {
        if (!m_rText || pos < 0 || pos > Length() || from == T(0)) return -1;
        T* p = Chars<T>::Find(m_rText + pos, from);
        if (!p) return 0;
        *p = to;
        return 1;
    }

    int Replace(const T* find, const T* with, int pos)
    {
        if (!m_rText || !find || !with) return -1;
        int len = Length();
        if (pos < 0 || pos >= len) return -2;
        CSourceCopy<T> findCopy(find, Owns(find));
        CSourceCopy<T> withCopy(with, Owns(with));
        if (!findCopy.Text() || !withCopy.Text()) return -3;
        find = findCopy.Text();
        with = withCopy.Text();

        const T* match = Chars<T>::FindText(m_rText + pos, find);
        if (!match) return 0;
        size_t offset = static_cast<size_t>(match - m_rText);
        size_t f = Chars<T>::Length(find);
        size_t w = Chars<T>::Length(with);
        size_t result = static_cast<size_t>(len) - f + w;
        if (static_cast<size_t>(len) + w > static_cast<size_t>(m_nMaxRequest)) return -3;

        if (result >= static_cast<size_t>(m_rCapacity))
        {
            int capacity = 2 * (len + static_cast<int>(w));
            T* p = Allocate<T>(capacity);
            if (!p) return -3;
            Chars<T>::Copy(p, m_rText, static_cast<size_t>(len) + 1);
            Adopt(p, capacity);
        }
        T* at = m_rText + offset;
        Chars<T>::Move(at + w, at + f, static_cast<size_t>(len) - offset - f + 1);
        Chars<T>::Copy(at, with, w);
        m_rText[result] = T(0);
        return 1;
    }

    int TrimRight()
    {
        if (!m_rText) return 0;
        int i = Length();
        while (i > 0 && IsWhiteSpace(m_rText[i - 1])) m_rText[--i] = T(0);
        return 1;
    }

    int TrimLeft()
    {
        if (!m_rText) return 0;
        int len = Length();
        int i = 0;
        while (i < len && IsWhiteSpace(m_rText[i])) ++i;
        if (i > 0 && i < len) Chars<T>::Move(m_rText, m_rText + i, static_cast<size_t>(len - i) + 1);
        return 1;
    }

    int Trim()
    {
        int right = TrimRight();
        int left = TrimLeft();
        return right == 1 && left == 1 ? 1 : 0;
    }

    // Formats fmt with the va_list that args points to (left unconsumed); it
    // gives up once a capacity above maxCapacity / 4 still does not hold the
    // text.  A negative answer of print is an encoding error and final, unless
    // negativeMayBeOverflow (a bounded printf that also answers -1 for a text
    // that does not fit).
    int Format(const T* fmt, void* args, int maxCapacity, bool negativeMayBeOverflow, PrintFunction<T> print)
    {
        if (!fmt || !args) return 0;
        va_list& ap = *static_cast<va_list*>(args);

        if (!m_rText)
        {
            size_t flen = Chars<T>::Length(fmt);
            int n = flen > static_cast<size_t>(m_nMaxRequest / 2) ? m_nMaxRequest : static_cast<int>(2 * flen);
            if (!Init(n > 16 ? n : 16)) return 0;
        }

        // The arguments may point into this string's own buffer (s.Format("%s",
        // s.GetString())), so every attempt formats into a fresh buffer and the
        // old one is freed only once the text is complete.
        int capacity = m_rCapacity;
        for (;;)
        {
            T* p = Allocate<T>(capacity);
            if (!p)
            {
                Free();
                return 0;
            }
            va_list copy;
            va_copy(copy, ap);
            int written = print(p, static_cast<size_t>(capacity) + 1, fmt, copy);
            va_end(copy);
            p[capacity] = T(0);
            if (written < 0 && !negativeMayBeOverflow)
            {
                // An encoding error is no overflow; more room would not help.
                delete[] p;
                return 0;
            }
            if (written >= 0 && written <= capacity) return Adopt(p, capacity);
            delete[] p;
            if (capacity > maxCapacity / 4) return 0;
            capacity = 4 * capacity + 2;  // Init(2c + 1)
        }
    }

private:
    T*& m_rText;
    int& m_rCapacity;
    const int m_nMaxRequest;
};

}  // namespace dyntext

// The members of CDynString and CDynWString that are the rules above as they
// stand, defined once for both: Class is the string, T its character, TEXT and
// CAPACITY its two members.  The defining file declares, in its unnamed
// namespace, Text(TEXT, CAPACITY) (the rules over the two members, with the
// string's own request limit), Print and kMaxFormatCapacity; PRINT_MAY_OVERFLOW
// says that Print answers -1 also for a text that does not fit.
#define DYNTEXT_STRING_MEMBERS(Class, T, TEXT, CAPACITY, PRINT_MAY_OVERFLOW)                                  \
    bool Class::Owns(const T* p) const { return dyntext::Owns(TEXT, CAPACITY, p); }                           \
    int Class::Adopt(T* buffer, int capacity) { return Text(TEXT, CAPACITY).Adopt(buffer, capacity); }        \
    int Class::GetLength() const { return dyntext::Length(TEXT); }                                            \
    int Class::InitBuffer(int n) { return Text(TEXT, CAPACITY).Init(n); }                                     \
    int Class::InitBuffer(const T* s) { return Text(TEXT, CAPACITY).Init(s); }                                \
    void Class::FreeBuffer() { Text(TEXT, CAPACITY).Free(); }                                                 \
    int Class::SetString(const T* s, int n) { return Text(TEXT, CAPACITY).Set(s, n); }                        \
    int Class::SetStringAt(const T* s, int pos) { return Text(TEXT, CAPACITY).SetAt(s, pos); }                \
    int Class::SetCharCountAt(int pos, T c, int n) { return Text(TEXT, CAPACITY).FillAt(pos, c, n); }         \
    T* Class::FindChar(T c, int pos) { return Text(TEXT, CAPACITY).Find(c, pos); }                            \
    T* Class::FindCharReverse(T c, int pos) { return Text(TEXT, CAPACITY).FindReverse(c, pos); }              \
    int Class::Append(const T* s) { return Text(TEXT, CAPACITY).Append(s); }                                  \
    int Class::ReplaceChar(T from, T to, int pos) { return Text(TEXT, CAPACITY).ReplaceChar(from, to, pos); } \
    int Class::Replace(const T* find, const T* with, int pos)                                                 \
    {                                                                                                         \
        return Text(TEXT, CAPACITY).Replace(find, with, pos);                                                 \
    }                                                                                                         \
    int Class::TrimRight() { return Text(TEXT, CAPACITY).TrimRight(); }                                       \
    int Class::TrimLeft() { return Text(TEXT, CAPACITY).TrimLeft(); }                                         \
    int Class::Trim() { return Text(TEXT, CAPACITY).Trim(); }                                                 \
    int Class::Format(const T* fmt, ...)                                                                      \
    {                                                                                                         \
        if (!fmt) return 0;                                                                                   \
        va_list ap;                                                                                           \
        va_start(ap, fmt);                                                                                    \
        int r = BufferFormatedWrite(fmt, &ap);                                                                \
        va_end(ap);                                                                                           \
        return r;                                                                                             \
    }                                                                                                         \
    int Class::FormatList(void* args, const T* fmt)                                                           \
    {                                                                                                         \
        if (!args || !fmt) return 0;                                                                          \
        return BufferFormatedWrite(fmt, args);                                                                \
    }                                                                                                         \
    int Class::BufferFormatedWrite(const T* fmt, void* args)                                                  \
    {                                                                                                         \
        return Text(TEXT, CAPACITY).Format(fmt, args, kMaxFormatCapacity, PRINT_MAY_OVERFLOW, &Print);        \
    }
