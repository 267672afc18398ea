// CMySectionLock: holds a Win32 critical section for one scope, so that every
// return path of a guarded operation leaves it.  Header-only: each module
// that guards its own data uses it on its own critical section.
#pragma once

#include <windows.h>

class CMySectionLock
{
public:
    explicit CMySectionLock(CRITICAL_SECTION* pSection) : m_pSection(pSection) { EnterCriticalSection(m_pSection); }
    ~CMySectionLock() { LeaveCriticalSection(m_pSection); }
    CMySectionLock(const CMySectionLock&) = delete;
    CMySectionLock& operator=(const CMySectionLock&) = delete;

private:
    CRITICAL_SECTION* m_pSection;
};
