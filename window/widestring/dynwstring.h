// CDynWString: the growable UTF-16 string of the library.  The same
// operations, guards and growth rules as CDynString on 16-bit characters
// (every (re)allocation makes the capacity twice the size asked for, the
// buffer holds one character more for the terminator), plus conversion from
// and to the ANSI code page and comparisons.  The ANSI form it hands out
// lives in a second, 8-bit buffer of its own.
//
// Win32: the conversions are the system's (code page CP_ACP, 1250 on the
// station's PCs).
#pragma once

#include "window/base/myobject.h"

class PANEWORKS_API CDynWString : public CMyObject
{
public:
    CDynWString();
    explicit CDynWString(int n);
    CDynWString(const wchar_t* s);
    ~CDynWString() override;

    CDynWString(const CDynWString&) = delete;
    CDynWString& operator=(const CDynWString&) = delete;

    int InitBuffer(int n);
    int InitBuffer(const wchar_t* s);
    void FreeBuffer();
    int InitAnsi(int n);
    void FreeAnsi();

    int SetString(const wchar_t* s, int n);
    // From ANSI text: 1 when the conversion wrote characters.
    int SetString(const char* s);
    int SetStringAt(const wchar_t* s, int pos);
    int SetCharCountAt(int pos, wchar_t c, int n);

    wchar_t* FindChar(wchar_t c, int pos);
    wchar_t* FindCharReverse(wchar_t c, int pos);
    // The first occurrence of the ANSI text s (converted) at or after pos.
    wchar_t* FindString(const char* s, int pos);

    int Append(const wchar_t* s);
    int Append(const char* s);

    // 1 done, 0 not found, -1 no buffer, pos out of range or from == NUL.
    int ReplaceChar(wchar_t from, wchar_t to, int pos);
    // 1 done, 0 not found, -1 no buffer or null argument,
    // -2 pos negative or not below the length, -3 no memory.
    int Replace(const wchar_t* find, const wchar_t* with, int pos);

    int TrimLeft();
    int TrimRight();
    int Trim();

    // printf-style formatting that replaces the text (the system's wide
    // printf: %s takes a wide text).
    int Format(const wchar_t* fmt, ...);
    // args is the address of a va_list (a va_list* passed as void*).
    int FormatList(void* args, const wchar_t* fmt);
    int BufferFormatedWrite(const wchar_t* fmt, void* args);

    // The text in the ANSI code page; null without text or when the
    // conversion fails.  Valid until the next call that converts.
    const char* GetAnsiString();

    // Difference of the first differing characters of the text from pos and
    // s (0 equal); exact 0 compares both upper-cased.  -1 for a negative or
    // too large pos and when only one side exists.
    int Compare(const wchar_t* s, int pos, int exact);
    int Compare(const char* s, int pos, int exact);

    wchar_t* GetString() const { return m_pWString; }
    int GetLength() const;
    int GetBufferSize() const { return m_nWBufferSize; }
    int GetAnsiBufferSize() const { return m_nAnsiBufferSize; }

private:
    bool Owns(const wchar_t* p) const;
    int Adopt(wchar_t* buffer, int capacity);

    wchar_t* m_pWString;  // m_nWBufferSize + 1 characters; null without one
    char* m_pAnsiString;  // m_nAnsiBufferSize + 1 bytes; null without one
    int m_nWBufferSize;
    int m_nAnsiBufferSize;
};
