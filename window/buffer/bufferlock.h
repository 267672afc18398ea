// The lock of the screen buffer, behind a small interface so that the
// buffer's logic stays free of <windows.h>: a critical section in the
// Windows build (bufferlock_win32.cpp), a mutex in the native one
// (bufferlock_posix.cpp).  Held inline, so the buffer allocates nothing.
#pragma once

#include "window/paneworks_api.h"

class PANEWORKS_API CStdBufferLock
{
public:
    CStdBufferLock();
    ~CStdBufferLock();
    CStdBufferLock(const CStdBufferLock&) = delete;
    CStdBufferLock& operator=(const CStdBufferLock&) = delete;

    void Enter();
    void Leave();

    static const int kStorageSize = 64;

private:
    alignas(8) unsigned char m_Storage[kStorageSize];
};
