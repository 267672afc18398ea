#include "tests/quillan_e2e/quillan_session.h"

#include "tests/support/msgbox.h"

#include <shlobj.h>

namespace e2e {

namespace {

std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

void RemoveTree(const std::string& dir)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE)
    {
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            std::string p = dir + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(p);
            else
            {
                ::SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileA(p.c_str());
            }
        } while (::FindNextFileA(h, &fd));
        ::FindClose(h);
    }
    ::RemoveDirectoryA(dir.c_str());
}

HWND WaitTop(DWORD pid, const char* title, const char* cls, DWORD ms)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        HWND h = bench::FindVisibleWindow(pid, cls, title);
        if (h) return h;
        if (::GetTickCount() - start > ms) return nullptr;
        ::Sleep(20);
    }
}

}  // namespace

std::string BinDir()
{
    char exe[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return FolderOf(std::string(exe, n));
}

std::string ProbeDir() { return FolderOf(BinDir()) + "\\probes"; }

std::string SettingsDir()
{
    char value[MAX_PATH + 1] = {0};
    HKEY key = nullptr;
    DWORD size = MAX_PATH;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                        KEY_READ, &key) == ERROR_SUCCESS)
    {
        ::RegQueryValueExA(key, "AppData", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
        ::RegCloseKey(key);
    }
    return std::string(value) + "\\Tester";
}

void ResetSettings()
{
    std::string dir = SettingsDir();
    ::DeleteFileA((dir + "\\setting.ini").c_str());
    ::DeleteFileA((dir + "\\tester.ini").c_str());
}

std::string ReadIni(const char* pFile, const char* pSection, const char* pKey)
{
    char value[1024] = {0};
    std::string path = SettingsDir() + "\\" + pFile;
    ::GetPrivateProfileStringA(pSection, pKey, "", value, sizeof value, path.c_str());
    return value;
}

void WriteIni(const char* pFile, const char* pSection, const char* pKey, const char* pValue)
{
    std::string dir = SettingsDir();
    ::CreateDirectoryA(dir.c_str(), nullptr);
    ::WritePrivateProfileStringA(pSection, pKey, pValue, (dir + "\\" + pFile).c_str());
}

std::string ReadFileBytes(const std::string& path)
{
    std::string data;
    HANDLE f = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
    if (f == INVALID_HANDLE_VALUE) return data;
    char buf[8192];
    DWORD got = 0;
    while (::ReadFile(f, buf, sizeof buf, &got, nullptr) && got) data.append(buf, got);
    ::CloseHandle(f);
    return data;
}

bool FileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Env(const char* name)
{
    char value[1024];
    DWORD n = ::GetEnvironmentVariableA(name, value, sizeof value);
    return n && n < sizeof value ? std::string(value, n) : std::string();
}

namespace text {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace text

using namespace text;

std::vector<std::string> SaveLogScript(const std::string& all, const std::string& red)
{
    std::vector<std::string> s = {"use window \"Tester\"", "command 1106", "wait dialog \"Save results\"",
                                  "filename " + Quote(all), "wait-gone"};
    if (!red.empty())
        Append(s, {"use window \"Tester\"", "command 1106", "wait dialog \"Save results\"", "uncheck 33811",
                   "uncheck 33812", "uncheck 33813", "uncheck 33815", "expect-checked 33814", "filename " + Quote(red),
                   "wait-gone"});
    return s;
}

std::vector<std::string> SaveLogAndQuit(const std::string& all, const std::string& red)
{
    std::vector<std::string> s = SaveLogScript(all, red);
    Append(s, {"use window \"Tester\"", "close"});
    return s;
}

std::vector<std::string> RunAs(int nTest, const std::string& module)
{
    return {"use window \"Tester\"",
            "command " + std::to_string(1500 + nTest),
            kWaitLibrary,
            "select 33802 " + Quote(module),
            "expect-enabled 1",
            "click 1",
            "wait-gone"};
}

StartFolder::StartFolder(const std::string& name)
{
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    std::string root = std::string(temp) + "quillan-e2e";
    ::CreateDirectoryA(root.c_str(), nullptr);
    m_sPath = root + "\\" + name;
    RemoveTree(m_sPath);
    ::CreateDirectoryA(m_sPath.c_str(), nullptr);
}

bool StartFolder::AddProbe(const std::string& file, const std::string& sub)
{
    std::string dir = m_sPath;
    if (!sub.empty())
    {
        size_t at = 0;
        while (at != std::string::npos)
        {
            size_t next = sub.find('\\', at);
            dir = m_sPath + "\\" + sub.substr(0, next);
            ::CreateDirectoryA(dir.c_str(), nullptr);
            at = next == std::string::npos ? next : next + 1;
        }
    }
    return ::CopyFileA((ProbeDir() + "\\" + file).c_str(), (dir + "\\" + file).c_str(), FALSE) != 0;
}

bool StartFolder::AddBuilt(const std::string& file, const std::string& from)
{
    std::string dir = from.empty() ? BinDir() : BinDir() + "\\" + from;
    return ::CopyFileA((dir + "\\" + file).c_str(), File(file).c_str(), FALSE) != 0;
}

Quillan::~Quillan()
{
    if (m_hProcess)
    {
        if (::WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT)
        {
            ::TerminateProcess(m_hProcess, 99);
            ::WaitForSingleObject(m_hProcess, 5000);
        }
        ::CloseHandle(m_hProcess);
    }
}

bool Quillan::Start(const StartFolder& folder, const std::string& args)
{
    std::string exe = BinDir() + "\\Quillan.exe";
    std::string cmd = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder.Path().c_str(), &si, &pi))
        return false;
    ::CloseHandle(pi.hThread);
    m_hProcess = pi.hProcess;
    m_nPid = pi.dwProcessId;
    return true;
}

int Quillan::Robot(const std::vector<std::string>& lines, std::string* output, long timeoutMs)
{
    RobotRun robot;
    if (!robot.Start(lines, static_cast<long>(m_nPid), timeoutMs)) return -3;
    int code = robot.Wait(static_cast<DWORD>(timeoutMs) * 4);
    if (output) *output = robot.Output();
    return code;
}

long Quillan::WaitExit(DWORD ms)
{
    if (!m_hProcess) return 0x7FFFFFFF;
    if (::WaitForSingleObject(m_hProcess, ms) != WAIT_OBJECT_0)
    {
        ::TerminateProcess(m_hProcess, 99);
        ::WaitForSingleObject(m_hProcess, 5000);
        return 0x7FFFFFFF;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(m_hProcess, &code);
    return static_cast<long>(code);
}

HWND Quillan::MainWindow(DWORD ms) { return WaitTop(m_nPid, nullptr, "MainViewClass", ms); }

HWND Quillan::FindWindowOf(const char* pTitle, DWORD ms) { return WaitTop(m_nPid, pTitle, nullptr, ms); }

std::unique_ptr<Quillan> StartChosen(const StartFolder& folder, const std::vector<std::string>& selection,
                                     std::string* output)
{
    const int kStarts = 3, kPresses = 6;
    const long kSelectionMs = 60000, kPressMs = 3000;
    std::string out;
    for (int start = 0; start < kStarts; ++start)
    {
        std::unique_ptr<Quillan> q(new Quillan);
        if (!q->Start(folder))
        {
            if (output) *output = "Quillan.exe did not start";
            return nullptr;
        }
        if (q->Robot(selection, &out, kSelectionMs) != 0)
        {
            if (output) *output = out;
            return nullptr;
        }
        // An OK pressed while the list is still being finished is not taken:
        // it is pressed again (by click and by command) until the main
        // window comes.
        for (int press = 0; press < kPresses; ++press)
            if (q->Robot({"use dialog \"Tester selection (F1 - help)\"", press % 2 ? "command 1" : "click 1",
                          "wait window \"Tester\""},
                         &out, kPressMs) == 0)
            {
                if (output) *output = out;
                return q;
            }
    }
    if (output) *output = out;
    return nullptr;
}

}  // namespace e2e
