// Guards the binary order of CTest's virtual operations: once by the slot
// each operation occupies in this build's view of the header, once by
// calling a test object of another module through CTest pointers.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "app/kitbase/ctest.h"
#include "tests/abi/probe.h"
#include "tests/abi/slot.h"

namespace {

TEST(Abi, HeaderOrder)
{
#define CHECK_SLOT(n, name, ret, params, args) EXPECT_EQ(n, SlotOf(&CTest::name)) << #name;
    CTEST_OPERATIONS(CHECK_SLOT)
#undef CHECK_SLOT
}

TEST(Abi, CallsAcrossModules)
{
    HMODULE probe = LoadLibraryA("abi_probe.dll");
    ASSERT_NE(nullptr, probe);
    typedef CTest* (*GetProbeFn)();
    GetProbeFn get = reinterpret_cast<GetProbeFn>(reinterpret_cast<void*>(GetProcAddress(probe, "GetProbe")));
    ASSERT_NE(nullptr, get);
    CTest* t = get();
    ASSERT_NE(nullptr, t);
#define CHECK_CALL(n, name, ret, params, args) EXPECT_EQ(n, SlotNumber<ret>(t->name args)) << #name;
    CTEST_OPERATIONS(CHECK_CALL)
#undef CHECK_CALL
    FreeLibrary(probe);
}

}  // namespace
