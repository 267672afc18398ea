// Export macro of the serial ASCII tester base.  Its sources are compiled
// into each tester library of the line (object library "serialascii", built
// with BUILDING_SERIALASCII), which exports the base for its test libraries;
// they include the header without it and import from their tester library.
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_SERIALASCII)
#define SERIALASCII_API __declspec(dllexport)
#else
#define SERIALASCII_API __declspec(dllimport)
#endif
#else
#define SERIALASCII_API
#endif
