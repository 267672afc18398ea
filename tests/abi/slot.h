// The slot of a virtual operation in its class's virtual table, for the
// guards of the binary interface between the hosts and the plug-ins.
#pragma once

#include <cstring>

// Under the Itanium ABI that MinGW's g++ uses, a pointer to a virtual member
// holds 1 + the byte offset of its slot; the two destructor entries come
// first, so CTest's operation n sits in slot n.  -1 for a member that is not
// virtual.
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
