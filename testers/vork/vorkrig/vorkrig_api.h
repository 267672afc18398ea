// Export macro of the VorkRig tester library.  Empty in the native build
// (sanitizer tests and fuzzers of the script model).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_VORKRIG)
#define VORKRIG_API __declspec(dllexport)
#else
#define VORKRIG_API __declspec(dllimport)
#endif
#else
#define VORKRIG_API
#endif
