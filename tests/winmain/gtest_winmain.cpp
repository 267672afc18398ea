// main() of the GoogleTest programs that run under Wine.  Once the tests
// have run and their output is flushed, the process ends at once: the
// results are in, and a process that ends through the normal exit path can,
// on a loaded bench, stay in Wine's exit for good and turn a pass into a
// time-out.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    fflush(stdout);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
