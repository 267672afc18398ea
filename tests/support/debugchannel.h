// What programs write to the debug channel (OutputDebugStringA), for tests
// that check a diagnostic line (Windows only).
//
// DebugStrings collects the strings of the test's own process: a vectored
// exception handler sees each one before the system passes it on.
// DebugMonitor collects those of every process of the session, as a debug
// viewer does (the DBWIN_BUFFER protocol); only one monitor can run at a
// time, and while it runs every OutputDebugStringA of the session waits for
// it, so a test keeps it for the few seconds it needs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench {

class DebugStrings
{
public:
    DebugStrings();
    ~DebugStrings();
    DebugStrings(const DebugStrings&) = delete;
    DebugStrings& operator=(const DebugStrings&) = delete;

    std::vector<std::string> Lines();

private:
    static LONG CALLBACK Handler(EXCEPTION_POINTERS* pInfo);
    void* m_hHandler;
};

class DebugMonitor
{
public:
    DebugMonitor() = default;
    ~DebugMonitor();
    DebugMonitor(const DebugMonitor&) = delete;
    DebugMonitor& operator=(const DebugMonitor&) = delete;

    // false when the channel cannot be had (another monitor holds it).
    bool Start();
    void Stop();
    // Every string so far; with nProcess only those of that process.
    std::vector<std::string> Lines(DWORD nProcess = 0);

private:
    static DWORD WINAPI Thread(void* pSelf);
    void Run();

    HANDLE m_hBufferReady = nullptr;
    HANDLE m_hDataReady = nullptr;
    HANDLE m_hMapping = nullptr;
    const unsigned char* m_pBuffer = nullptr;
    HANDLE m_hStop = nullptr;
    HANDLE m_hThread = nullptr;
    CRITICAL_SECTION m_Lock;
    bool m_bLockMade = false;
    std::vector<std::pair<DWORD, std::string>> m_Lines;
};

// true when one of the lines holds part.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part);

}  // namespace bench
