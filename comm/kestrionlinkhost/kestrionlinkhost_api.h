// Export macro of the KestrionLinkhost library.  Empty in the native build (sanitizer
// tests and fuzzers of the platform-neutral frame code).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_KESTRIONLINKHOST)
#define KESTRIONLINKHOST_API __declspec(dllexport)
#else
#define KESTRIONLINKHOST_API __declspec(dllimport)
#endif
#else
#define KESTRIONLINKHOST_API
#endif
