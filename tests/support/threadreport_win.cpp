#include "tests/support/threadreport.h"

#include <windows.h>
#include <tlhelp32.h>

#include <map>

namespace bench {

namespace {

// NtQueryInformationThread's class for the start address a thread was given.
const ULONG kThreadStartAddress = 9;
typedef LONG(NTAPI* PFN_QUERY_THREAD)(HANDLE, ULONG, void*, ULONG, ULONG*);

unsigned long long Cpu100ns(HANDLE hThread)
{
    FILETIME created, ended, kernel, user;
    if (!GetThreadTimes(hThread, &created, &ended, &kernel, &user)) return 0;
    auto v = [](const FILETIME& f) {
        return (static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
    };
    return v(kernel) + v(user);
}

std::string StartModule(HANDLE hThread)
{
    static PFN_QUERY_THREAD query = reinterpret_cast<PFN_QUERY_THREAD>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
    void* start = nullptr;
    if (!query || query(hThread, kThreadStartAddress, &start, sizeof(start), nullptr) != 0 || !start) return "?";
    HMODULE module = nullptr;
    char name[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const char*>(start), &module))
        GetModuleFileNameA(module, name, sizeof(name));
    const char* base = strrchr(name, '\\');
    char at[32];
    wsprintfA(at, "+0x%lx",
              static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(start) - reinterpret_cast<UINT_PTR>(module)));
    return std::string(base ? base + 1 : name) + (module ? at : "");
}

std::map<DWORD, HANDLE> OpenThreads()
{
    std::map<DWORD, HANDLE> threads;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE) return threads;
    THREADENTRY32 te;
    te.dwSize = sizeof(te);
    for (BOOL ok = Thread32First(snap, &te); ok; ok = Thread32Next(snap, &te))
    {
        if (te.th32OwnerProcessID != GetCurrentProcessId()) continue;
        HANDLE h = OpenThread(THREAD_QUERY_INFORMATION, FALSE, te.th32ThreadID);
        if (h) threads[te.th32ThreadID] = h;
    }
    CloseHandle(snap);
    return threads;
}

}  // namespace

std::string ThreadReport(unsigned long nWatchMs)
{
    std::map<DWORD, HANDLE> threads = OpenThreads();
    std::map<DWORD, unsigned long long> before;
    for (const auto& t : threads) before[t.first] = Cpu100ns(t.second);
    Sleep(nWatchMs);
    std::string report;
    for (const auto& t : threads)
    {
        unsigned long long used = (Cpu100ns(t.second) - before[t.first]) / 10000;
        char line[160];
        wsprintfA(line, "thread %lu%s: started in %s, %lu ms of processor time in the last %lu ms\n", t.first,
                  t.first == GetCurrentThreadId() ? " (this one)" : "", StartModule(t.second).c_str(),
                  static_cast<unsigned long>(used), nWatchMs);
        report += line;
        CloseHandle(t.second);
    }
    return report;
}

}  // namespace bench
