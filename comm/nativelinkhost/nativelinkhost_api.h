// Export macro of the NativeLinkhost library.  Empty in the native build (sanitizer
// tests and fuzzers of the platform-neutral frame code).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_NATIVELINKHOST)
#define NATIVELINKHOST_API __declspec(dllexport)
#else
#define NATIVELINKHOST_API __declspec(dllimport)
#endif
#else
#define NATIVELINKHOST_API
#endif
