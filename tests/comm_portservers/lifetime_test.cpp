// Workers are stopped before the library that holds them is freed, and a
// Stop waits for a request in progress.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "comm/linkhost/commportthread.h"
#include "comm/kestrionlinkhost/kestrioncommportthread.h"
#include "comm/modbuslinkhost/modbuscommportthread.h"
#include "tests/support/msgbox.h"
#include "tests/support/simclient.h"

namespace {

typedef int (*StartFn)(const char*);
typedef HANDLE (*WorkerFn)();
typedef int (*StopFn)();

// The worker's thread, duplicated so that it outlives the library.
HANDLE StartHolder(HMODULE lib)
{
    StartFn start = reinterpret_cast<StartFn>(reinterpret_cast<void*>(GetProcAddress(lib, "HolderStart")));
    WorkerFn worker = reinterpret_cast<WorkerFn>(reinterpret_cast<void*>(GetProcAddress(lib, "HolderWorker")));
    if (!start || !worker || start("COM4") != 1) return NULL;
    HANDLE dup = NULL;
    DuplicateHandle(GetCurrentProcess(), worker(), GetCurrentProcess(), &dup, SYNCHRONIZE, FALSE, 0);
    return dup;
}

TEST(PortServerLifetime, StoppedBeforeTheLibraryIsFreed)
{
    ASSERT_TRUE(bench::HaveBench());
    HMODULE lib = LoadLibraryA("comm_holder.dll");
    ASSERT_NE((HMODULE)NULL, lib);
    HANDLE worker = StartHolder(lib);
    ASSERT_NE((HANDLE)NULL, worker);
    StopFn stop = reinterpret_cast<StopFn>(reinterpret_cast<void*>(GetProcAddress(lib, "HolderStop")));
    ASSERT_EQ(1, stop());
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(worker, 5000));
    CloseHandle(worker);
    EXPECT_TRUE(FreeLibrary(lib));
}

TEST(PortServerLifetime, FreedWithoutStopStillEndsTheWorker)
{
    // The static server's destructor runs inside the library's DllMain: it
    // stops the worker without waiting for the thread's own end there.
    ASSERT_TRUE(bench::HaveBench());
    HMODULE lib = LoadLibraryA("comm_holder.dll");
    ASSERT_NE((HMODULE)NULL, lib);
    HANDLE worker = StartHolder(lib);
    ASSERT_NE((HANDLE)NULL, worker);
    EXPECT_TRUE(FreeLibrary(lib));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(worker, 10000));
    CloseHandle(worker);
}

char g_com3[] = "COM3";

TEST(PortServerLifetime, StopWaitsForTheRequestInProgress)
{
    ASSERT_TRUE(bench::HaveBench());
    bench::SimControl sim;
    ASSERT_TRUE(sim.Open("COM3"));
    ASSERT_TRUE(sim.Ok("rules clear"));
    CCommPortThread server;
    server.SetParam(g_com3, (void*)1, 0, 0);
    ASSERT_EQ(1, server.StartThread(0));
    ASSERT_EQ(1, server.GetReady());
    int result = 99;
    std::thread caller([&] {
        unsigned char q = 0x7A, in[16];
        result = server.Query(&q, 1, in, sizeof in, 1);  // silent: one read of 399 ms
    });
    EXPECT_TRUE(bench::WaitFor([&] { return sim.Received().size() == 1; }, 3000));
    EXPECT_EQ(1, server.Stop());
    caller.join();
    EXPECT_EQ(0, result);
    EXPECT_EQ(0, server.IsRunning());
    // A new start after a stop serves again.
    ASSERT_EQ(1, server.StartThread(0));
    ASSERT_EQ(1, server.GetReady());
    ASSERT_TRUE(sim.Ok("on 7B reply 42"));
    unsigned char q = 0x7B, in[16];
    EXPECT_EQ(1, server.Query(&q, 1, in, sizeof in, 1));
}

TEST(PortServerStart, FailedStartsShowTheirMessage)
{
    // No port name: the message without caption; a port that does not open:
    // the message with the port's name as caption.
    {
        CKestrionCommPortThread server;
        server.SetParam(NULL, (void*)1, 0, 0);
        ASSERT_EQ(1, server.StartThread(0));
        std::string text;
        EXPECT_TRUE(bench::AnswerMessageBox("", 10000, &text));
        EXPECT_EQ("Špatné parametry comm-vlákna!", text);
        EXPECT_TRUE(bench::WaitFor([&] { return !server.CMyThread::IsRunning(); }, 5000));
        EXPECT_EQ(0, server.GetReady());
        unsigned char out[6] = {0x10, 1, 2, 0x69, 0x6C, 0x16}, in[8];
        EXPECT_EQ(-1, server.Query(out, 6, in, 8, 0));
    }
    {
        static char com17[] = "COM17";
        CModBusCommPortThread server;
        server.SetParam(com17, (void*)1, 0, 0);
        ASSERT_EQ(1, server.StartThread(0));
        std::string text;
        EXPECT_TRUE(bench::AnswerMessageBox("COM17", 10000, &text));
        EXPECT_EQ("Nepodařilo se připojit na zvolený port!", text);
        EXPECT_TRUE(bench::WaitFor([&] { return !server.CMyThread::IsRunning(); }, 5000));
        EXPECT_EQ(0, server.GetReady());
    }
}

}  // namespace
