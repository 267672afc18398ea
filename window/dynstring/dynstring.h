// CDynString: the growable 8-bit string of every deliverable.
//
// The string owns a heap buffer one byte longer than its capacity, so a text
// of up to GetBufferSize() characters and its NUL always fit.  Every
// (re)allocation makes the capacity twice the size that was asked for; callers
// size fixed buffers and Win32 calls by the capacity they read back, so the
// growth rules below are part of the contract.  A pointer from GetString() or
// a Find operation is valid only until the next operation that may
// reallocate.  Results: 1 success, 0 failure, unless a method says otherwise.
//
// Platform-neutral: no <windows.h>, built natively as well.
#pragma once

#include "window/base/myobject.h"

class PANEWORKS_API CDynString : public CMyObject
{
public:
    CDynString();
    explicit CDynString(int n);
    CDynString(const char* s);
    ~CDynString() override;

    CDynString(const CDynString&) = delete;
    CDynString& operator=(const CDynString&) = delete;

    int InitBuffer(int n);
    int InitBuffer(const char* s);
    void FreeBuffer();

    int SetString(const char* s, int n);
    int SetStringAt(const char* s, int pos);
    int SetCharCountAt(int pos, char c, int n);

    char* FindChar(char c, int pos);
    char* FindCharReverse(char c, int pos);

    int Append(const char* s);
    int Append(char c);

    // 1 done, 0 not found, -1 no buffer, pos out of range or from == NUL.
    int ReplaceChar(char from, char to, int pos);
    // 1 done, 0 not found, -1 no buffer or null argument,
    // -2 pos negative or not below the length, -3 no memory.
    int Replace(const char* find, const char* with, int pos);

    int TrimLeft();
    int TrimRight();
    int Trim();

    // printf-style formatting that replaces the text.
    int Format(const char* fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // The same with a ready argument list: args is the address of a va_list
    // (a va_list* passed as void*), which is left unconsumed.
    int FormatList(void* args, const char* fmt);
    int BufferFormatedWrite(const char* fmt, void* args);

    char* GetString() const { return m_pString; }
    int GetLength() const;
    int GetBufferSize() const { return m_nBufferSize; }

private:
    bool Owns(const char* p) const;
    int Adopt(char* buffer, int capacity);

    char* m_pString;    // heap buffer, m_nBufferSize + 1 bytes; null without one
    int m_nBufferSize;  // capacity in characters; 0 without a buffer
};
