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

bool CDynString::Owns(const char* p) const { return dyntext::Owns(m_pString, m_nBufferSize, p); }

int CDynString::Adopt(char* buffer, int capacity) { return Text(m_pString, m_nBufferSize).Adopt(buffer, capacity); }

int CDynString::GetLength() const { return dyntext::Length(m_pString); }

int CDynString::InitBuffer(int n) { return Text(m_pString, m_nBufferSize).Init(n); }
int CDynString::InitBuffer(const char* s) { return Text(m_pString, m_nBufferSize).Init(s); }
void CDynString::FreeBuffer() { Text(m_pString, m_nBufferSize).Free(); }

int CDynString::SetString(const char* s, int n) { return Text(m_pString, m_nBufferSize).Set(s, n); }
int CDynString::SetStringAt(const char* s, int pos) { return Text(m_pString, m_nBufferSize).SetAt(s, pos); }
int CDynString::SetCharCountAt(int pos, char c, int n) { return Text(m_pString, m_nBufferSize).FillAt(pos, c, n); }

char* CDynString::FindChar(char c, int pos) { return Text(m_pString, m_nBufferSize).Find(c, pos); }
char* CDynString::FindCharReverse(char c, int pos) { return Text(m_pString, m_nBufferSize).FindReverse(c, pos); }

int CDynString::Append(const char* s) { return Text(m_pString, m_nBufferSize).Append(s); }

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

int CDynString::ReplaceChar(char from, char to, int pos)
{
    return Text(m_pString, m_nBufferSize).ReplaceChar(from, to, pos);
}

int CDynString::Replace(const char* find, const char* with, int pos)
{
    return Text(m_pString, m_nBufferSize).Replace(find, with, pos);
}

int CDynString::TrimRight() { return Text(m_pString, m_nBufferSize).TrimRight(); }
int CDynString::TrimLeft() { return Text(m_pString, m_nBufferSize).TrimLeft(); }
int CDynString::Trim() { return Text(m_pString, m_nBufferSize).Trim(); }

int CDynString::Format(const char* fmt, ...)
{
    if (!fmt) return 0;
    va_list ap;
    va_start(ap, fmt);
    int r = BufferFormatedWrite(fmt, &ap);
    va_end(ap);
    return r;
}

int CDynString::FormatList(void* args, const char* fmt)
{
    if (!args || !fmt) return 0;
    return BufferFormatedWrite(fmt, args);
}

int CDynString::BufferFormatedWrite(const char* fmt, void* args)
{
    return Text(m_pString, m_nBufferSize).Format(fmt, args, kMaxFormatCapacity, false, &Print);
}
