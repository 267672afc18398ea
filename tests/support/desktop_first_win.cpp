// Compiled into every program that links benchsupport: inside a bench the
// program has the bench's desktop made before its own first window (see
// desktop.h).  Outside a bench nothing is started.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/desktop.h"

namespace {

const bool s_bDesktopReady = [] {
    if (std::getenv(bench::kDesktopProbe)) ExitProcess(bench::WindowOpens() ? 0 : 1);
    if (!std::getenv("BENCH_DIR")) return false;
    // Far beyond what the desktop process takes on a loaded machine (a
    // few seconds), well within a test's own time-out.
    if (bench::WaitForDesktop(120000)) return true;
    std::fprintf(stderr, "bench: no window opens in this bench; the desktop process did not come up\n");
    return false;
}();

}  // namespace
