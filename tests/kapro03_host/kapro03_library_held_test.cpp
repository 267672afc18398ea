// Kapro03Kit's download thread keeps its library loaded while it runs: the
// host frees the library while the thread is still inside it, and the
// library goes only when the thread has ended.  A process of its own, since
// the library is freed in it and not loaded again.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

using kapro_test::BinDir;
using kapro_test::ImageDir;

namespace {

const char kPort[] = "COM8";
const char kKit[] = "Kapro03Kit.test";
const char kFailed[] = "chyba (-1) nahrání mulbrek";

bool HasLine(const CHostWindow& w, const char* pText)
{
    for (const HostLine& l : w.m_aLines)
        if (l.sText == pText) return true;
    return false;
}

// A fault in a thread of this process (code run from an unmapped library)
// ends it with a status of its own: under Wine the crash's debugger would
// end it with 0.
LONG WINAPI EndOnFault(EXCEPTION_POINTERS* pInfo)
{
    std::fprintf(stderr, "fault %08lX at %p: code of a library that was freed?\n",
                 pInfo->ExceptionRecord->ExceptionCode, pInfo->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

// The Mulbrek image is missing, so the download fails at once and the
// thread sends its error line; the window's thread serves that line only
// after it freed the library, so the thread is still inside the library
// then.  Without the thread's reference the library would be unmapped
// under it and the process would die.
TEST(Kapro03LibraryHeld, TheDownloadThreadHoldsItsLibrary)
{
    if (!bench::HaveBench()) GTEST_SKIP() << "needs the bench (scripts/bench.sh)";
    SetUnhandledExceptionFilter(EndOnFault);
    bench::SimControl unit;
    ASSERT_TRUE(unit.Open(kPort));
    ASSERT_TRUE(unit.Ok("autoboot 300"));
    CHostWindow window;
    window.Create(0);
    CHostSession session(window);
    session.Add((BinDir() + "kapro\\KaproRig.test").c_str());
    session.Add((BinDir() + "kapro\\" + kKit).c_str());
    session.Collect(20555);
    ASSERT_EQ(2u, session.PluginCount());
    ASSERT_TRUE(session.Plugin(1).Module());
    ASSERT_EQ(session.Plugin(1).Module(), GetModuleHandleA(kKit));

    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    const std::string ini = std::string(tmp) + "kapro03 held " + std::to_string(GetCurrentProcessId()) + ".ini";
    CMyIniFile settings;
    settings.SetFileName(ini.c_str());
    settings.WriteKey("20555", "MULBREK_IMAGE", (ImageDir() + "no such mulbrek.s24").c_str());
    int version = 1;
    session.Plugin(0).GetTesterID(&version, &settings);

    ASSERT_EQ(1, session.Run(19, 0, nullptr, kPort, "KAPRO-03"));
    EXPECT_FALSE(HasLine(window, kFailed));
    // The host's only reference goes; the thread's keeps the library.
    session.m_aObjects.clear();
    session.Plugin(1).Free();
    EXPECT_TRUE(GetModuleHandleA(kKit)) << "the library went while its thread ran";
    // The line is served, the thread ends and with it the last reference.
    EXPECT_TRUE(HostPumpUntil([&] { return HasLine(window, kFailed) && !GetModuleHandleA(kKit); }, 60000))
        << (HasLine(window, kFailed) ? "the library stayed loaded" : "the thread's line did not come");
    int none = 1;
    session.Plugin(0).GetTesterID(&none, nullptr);
    settings.CloseFile();
    DeleteFileA(ini.c_str());
}
