// One run of Quillan.exe for an end-to-end test: a start folder of its own
// with the chosen plug-ins, fresh settings files, the program started with
// that folder as its current folder, and the operator robot scoped to it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/robot/robot_client.h"

namespace e2e {

// The folder of the test program (the build's bin folder: Quillan.exe, the
// robot and the libraries lie there).
std::string BinDir();
// The folder of the probe plug-ins.
std::string ProbeDir();
// The settings folder: the application-data folder and "\Tester".
std::string SettingsDir();
// Removes setting.ini and tester.ini, so every run starts as a first run.
void ResetSettings();
// A key of a settings file ("setting.ini" or "tester.ini"); "" when missing.
std::string ReadIni(const char* pFile, const char* pSection, const char* pKey);
void WriteIni(const char* pFile, const char* pSection, const char* pKey, const char* pValue);
// The whole file as bytes; "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
std::string Env(const char* name);
// The string helpers of the runs' scripts and checks, in a namespace of
// their own so that a run with helpers of its own keeps them unambiguous.
namespace text {
std::string Quote(const std::string& s);
bool Contains(const std::string& text, const std::string& part);
// How often part stands in text (overlapping places counted).
size_t Count(const std::string& text, const std::string& part);
void Append(std::vector<std::string>& to, const std::vector<std::string>& more);
}  // namespace text

// Robot lines that wait for Quillan's tester selection and its choice of
// the test library.
constexpr char kWaitSelection[] = "wait dialog \"Tester selection (F1 - help)\"";
constexpr char kWaitLibrary[] = "wait dialog \"Test library selection\"";

// Robot lines that save the whole log into the file all and, unless red is
// empty, its red lines alone into the file red, through Quillan's save dialog.
std::vector<std::string> SaveLogScript(const std::string& all, const std::string& red = "");
// The same, then Quillan's main window closed.
std::vector<std::string> SaveLogAndQuit(const std::string& all, const std::string& red = "");
// A Tests-menu command (1500 + nTest) with the module type chosen in the
// library dialog, which is waited out.
std::vector<std::string> RunAs(int nTest, const std::string& module);

// A start folder: %TEMP%\quillan-e2e\<name>, emptied and made anew.
class StartFolder
{
public:
    explicit StartFolder(const std::string& name);
    const std::string& Path() const { return m_sPath; }
    // Copies a probe plug-in (file name in the probe folder) into the
    // folder or into one of its sub-folders ("sub" or "sub\deeper").
    bool AddProbe(const std::string& file, const std::string& sub = "");
    // Copies a library of the build (file name in the bin folder or in its
    // sub-folder from) into the folder.
    bool AddBuilt(const std::string& file, const std::string& from = "");
    // A path inside the folder.
    std::string File(const std::string& name) const { return m_sPath + "\\" + name; }

private:
    std::string m_sPath;
};

class Quillan
{
public:
    Quillan() = default;
    ~Quillan();
    Quillan(const Quillan&) = delete;
    Quillan& operator=(const Quillan&) = delete;

    // Starts Quillan.exe with the arguments, in the start folder.
    bool Start(const StartFolder& folder, const std::string& args = "");
    DWORD Pid() const { return m_nPid; }
    // Runs a robot script on Quillan's windows and waits for it; the
    // robot's exit code (0: every command held).
    int Robot(const std::vector<std::string>& lines, std::string* output = nullptr, long timeoutMs = 120000);
    // Waits for the program to end: its exit code, or 0x7FFFFFFF when it did
    // not end in time (it is then stopped by its handle).
    long WaitExit(DWORD ms = 30000);
    // The main window once it exists (class "MainViewClass" of this process).
    HWND MainWindow(DWORD ms = 20000);
    // A top-level window of this process with this title.
    HWND FindWindowOf(const char* pTitle, DWORD ms = 20000);

private:
    HANDLE m_hProcess = nullptr;
    DWORD m_nPid = 0;
};

// Starts Quillan in the folder and takes it to its main window: the robot
// lines selection bring the tester selection to the tester wanted (and
// answer whatever that asks), then its OK is pressed until the main window
// comes.  Quillan's selection now and then leaves its OK without effect (its
// window stops answering); such a start is given up, stopped by its handle
// and made anew, three times at most.  nullptr when Quillan did not start,
// the selection lines failed or no start came through; *output says why.
std::unique_ptr<Quillan> StartChosen(const StartFolder& folder, const std::vector<std::string>& selection,
                                     std::string* output);

}  // namespace e2e
