// The "null object" guard of the wrappers (GetSafeHandle, GetSaveInstance,
// ...), which callers may call through a null pointer.  Internal to Paneworks.
#pragma once

// The volatile copy keeps the compiler from folding the test of this away.
inline bool IsNullObject(const void* self)
{
    const void* volatile p = self;
    return p == nullptr;
}
