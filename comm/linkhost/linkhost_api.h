// Export macro of the Linkhost library.  Empty in the native build (sanitizer
// tests and fuzzers of the platform-neutral frame code).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_LINKHOST)
#define LINKHOST_API __declspec(dllexport)
#else
#define LINKHOST_API __declspec(dllimport)
#endif
#else
#define LINKHOST_API
#endif
