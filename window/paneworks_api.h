// Export macro of the Paneworks library.  Every public class of the library
// exports all its methods and static members; other deliverables derive from
// them across the DLL boundary.  In the native build (sanitizer tests and
// fuzzers of the platform-neutral sources) the macro is empty.
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_PANEWORKS)
#define PANEWORKS_API __declspec(dllexport)
#else
#define PANEWORKS_API __declspec(dllimport)
#endif
#else
#define PANEWORKS_API
#endif
