// Export macro of the QueldRig tester library.  Empty in the native build
// (sanitizer tests and fuzzers of the configuration model).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_QUELDRIG)
#define QUELDRIG_API __declspec(dllexport)
#else
#define QUELDRIG_API __declspec(dllimport)
#endif
#else
#define QUELDRIG_API
#endif
