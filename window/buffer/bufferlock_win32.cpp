#include "window/buffer/bufferlock.h"

#include <windows.h>

#include <new>

static_assert(sizeof(CRITICAL_SECTION) <= CStdBufferLock::kStorageSize, "lock storage too small");

CStdBufferLock::CStdBufferLock() { InitializeCriticalSection(new (m_Storage) CRITICAL_SECTION); }

CStdBufferLock::~CStdBufferLock() { DeleteCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(m_Storage)); }

void CStdBufferLock::Enter() { EnterCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(m_Storage)); }

void CStdBufferLock::Leave() { LeaveCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(m_Storage)); }
