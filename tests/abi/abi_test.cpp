// Guards the binary order of CTest's virtual operations: once by the slot
// each operation occupies in this build's view of the header, once by
// calling a test object of another module through CTest pointers.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "app/kitbase/ctest.h"
#include "tests/abi/probe.h"

namespace {

// Under the Itanium ABI that MinGW's g++ uses, a pointer to a virtual member
// holds 1 + the byte offset of its slot; the two destructor entries come
// first, so operation n sits in slot n.
template <typename M>
int SlotOf(M member)
{
    struct
    {
        unsigned long ptr;
        long adj;
    } raw;
    static_assert(sizeof(raw) == sizeof(member), "unexpected member pointer size");
    memcpy(&raw, &member, sizeof raw);
    if ((raw.ptr & 1) == 0) return -1;  // not virtual
    return static_cast<int>((raw.ptr - 1) / sizeof(void*));
}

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
