#include "tests/support/debugchannel.h"

namespace bench {

namespace {

// The strings of this process, kept by the handler (which has no object).
CRITICAL_SECTION g_OwnLock;
bool g_bOwnLockMade = false;
std::vector<std::string>* g_pOwnLines = nullptr;

const DWORD kBufferBytes = 4096;  // a process id, then the string

}  // namespace

DebugStrings::DebugStrings() : m_hHandler(nullptr)
{
    if (!g_bOwnLockMade)
    {
        InitializeCriticalSection(&g_OwnLock);
        g_bOwnLockMade = true;
    }
    EnterCriticalSection(&g_OwnLock);
    g_pOwnLines = new std::vector<std::string>;
    LeaveCriticalSection(&g_OwnLock);
    m_hHandler = AddVectoredExceptionHandler(1, Handler);
}

DebugStrings::~DebugStrings()
{
    if (m_hHandler) RemoveVectoredExceptionHandler(m_hHandler);
    EnterCriticalSection(&g_OwnLock);
    delete g_pOwnLines;
    g_pOwnLines = nullptr;
    LeaveCriticalSection(&g_OwnLock);
}

LONG CALLBACK DebugStrings::Handler(EXCEPTION_POINTERS* pInfo)
{
    const EXCEPTION_RECORD* rec = pInfo->ExceptionRecord;
    if (rec->ExceptionCode == DBG_PRINTEXCEPTION_C && rec->NumberParameters >= 2 && rec->ExceptionInformation[1])
    {
        const char* text = reinterpret_cast<const char*>(rec->ExceptionInformation[1]);
        EnterCriticalSection(&g_OwnLock);
        if (g_pOwnLines) g_pOwnLines->push_back(text);
        LeaveCriticalSection(&g_OwnLock);
    }
    // The system goes on as without us (a debugger or monitor still gets it).
    return EXCEPTION_CONTINUE_SEARCH;
}

std::vector<std::string> DebugStrings::Lines()
{
    EnterCriticalSection(&g_OwnLock);
    std::vector<std::string> copy = g_pOwnLines ? *g_pOwnLines : std::vector<std::string>();
    LeaveCriticalSection(&g_OwnLock);
    return copy;
}

DebugMonitor::~DebugMonitor()
{
    Stop();
    if (m_bLockMade) DeleteCriticalSection(&m_Lock);
}

bool DebugMonitor::Start()
{
    if (m_hThread) return true;
    if (!m_bLockMade)
    {
        InitializeCriticalSection(&m_Lock);
        m_bLockMade = true;
    }
    m_hBufferReady = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_BUFFER_READY");
    bool taken = m_hBufferReady && GetLastError() == ERROR_ALREADY_EXISTS;
    m_hDataReady = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY");
    m_hMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferBytes, "DBWIN_BUFFER");
    if (m_hMapping)
        m_pBuffer = static_cast<const unsigned char*>(MapViewOfFile(m_hMapping, FILE_MAP_READ, 0, 0, kBufferBytes));
    m_hStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (taken || !m_hDataReady || !m_pBuffer || !m_hStop)
    {
        Stop();
        return false;
    }
    m_hThread = CreateThread(nullptr, 0, Thread, this, 0, nullptr);
    if (!m_hThread)
    {
        Stop();
        return false;
    }
    return true;
}

void DebugMonitor::Stop()
{
    if (m_hThread)
    {
        SetEvent(m_hStop);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    if (m_pBuffer) UnmapViewOfFile(m_pBuffer);
    m_pBuffer = nullptr;
    for (HANDLE* h : {&m_hMapping, &m_hDataReady, &m_hBufferReady, &m_hStop})
    {
        if (*h) CloseHandle(*h);
        *h = nullptr;
    }
}

DWORD WINAPI DebugMonitor::Thread(void* pSelf)
{
    static_cast<DebugMonitor*>(pSelf)->Run();
    return 0;
}

void DebugMonitor::Run()
{
    HANDLE waits[2] = {m_hStop, m_hDataReady};
    for (;;)
    {
        SetEvent(m_hBufferReady);
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return;
        DWORD process = *reinterpret_cast<const DWORD*>(m_pBuffer);
        const char* text = reinterpret_cast<const char*>(m_pBuffer + sizeof(DWORD));
        std::string line(text, strnlen(text, kBufferBytes - sizeof(DWORD)));
        EnterCriticalSection(&m_Lock);
        m_Lines.emplace_back(process, line);
        LeaveCriticalSection(&m_Lock);
    }
}

std::vector<std::string> DebugMonitor::Lines(DWORD nProcess)
{
    std::vector<std::string> lines;
    if (!m_bLockMade) return lines;
    EnterCriticalSection(&m_Lock);
    for (const auto& l : m_Lines)
    {
        if (!nProcess || l.first == nProcess) lines.push_back(l.second);
    }
    LeaveCriticalSection(&m_Lock);
    return lines;
}

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& l : lines)
    {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace bench
