// The bench's desktop process (Windows only).  Wine starts it for the first
// window of a bench.  A process whose first window comes before the desktop
// process has made the desktop (it takes seconds on a loaded machine) goes
// on without a display for the rest of its life: no window, no dialog, no
// message box opens in it.  So a program of the bench first has a window
// opened by a process of its own that does nothing else.
#pragma once

namespace bench {

// Until a window opens in a fresh copy of this program (started with
// kDesktopProbe set), nWaitMs at most.  False when none opened in time.
bool WaitForDesktop(unsigned long nWaitMs);

// The copy's part: whether a window opens.
bool WindowOpens();

inline constexpr const char kDesktopProbe[] = "BENCH_DESKTOP_PROBE";

}  // namespace bench
