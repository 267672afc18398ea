// CSafeConnection: every command of CConnection under m_csLock, held for
// the whole command including its waits, so commands from several threads
// follow one another and each sees only its own answer.
#include "comm/connect/connection.h"

#include "window/thread/sectionlock.h"

CSafeConnection::CSafeConnection() { InitializeCriticalSection(&m_csLock); }

CSafeConnection::~CSafeConnection() { DeleteCriticalSection(&m_csLock); }

#define SAFE_CONNECTION_METHOD(ret, name, params, args) \
    ret CSafeConnection::name params                    \
    {                                                   \
        CMySectionLock lock(&m_csLock);                 \
        return m_Connection.name args;                  \
    }

CONNECTION_METHODS(SAFE_CONNECTION_METHOD)
