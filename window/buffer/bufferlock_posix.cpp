// Native stand-in of the buffer's lock, for the sanitizer tests and fuzzers.
#include "window/buffer/bufferlock.h"

#include <mutex>
#include <new>

static_assert(sizeof(std::mutex) <= CStdBufferLock::kStorageSize, "lock storage too small");
static_assert(alignof(std::mutex) <= 8, "lock storage badly aligned");

CStdBufferLock::CStdBufferLock() { new (m_Storage) std::mutex; }

CStdBufferLock::~CStdBufferLock() { reinterpret_cast<std::mutex*>(m_Storage)->~mutex(); }

void CStdBufferLock::Enter() { reinterpret_cast<std::mutex*>(m_Storage)->lock(); }

void CStdBufferLock::Leave() { reinterpret_cast<std::mutex*>(m_Storage)->unlock(); }
