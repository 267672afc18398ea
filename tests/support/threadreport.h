// A report of the test process's own threads, for a test that gives up on
// something that did not end (Windows only): each thread's id, the module
// its start address lies in, and the processor time it used over a short
// look, so that a thread that spins or one that is stuck is named.
#pragma once

#include <string>

namespace bench {

// Watches the threads for nWatchMs and returns one line per thread.
std::string ThreadReport(unsigned long nWatchMs = 500);

}  // namespace bench
