// Export macro of the family's tester classes: HeldaRig and ZableRig each
// build the shared sources with BUILDING_HELDA_FAMILY and export them; their
// test libraries import them.  Empty in the native build.
#pragma once

#if defined(_WIN32) && !defined(STATION_NATIVE_BUILD)
#ifdef BUILDING_HELDA_FAMILY
#define HELDA_FAMILY_API __declspec(dllexport)
#else
#define HELDA_FAMILY_API __declspec(dllimport)
#endif
#else
#define HELDA_FAMILY_API
#endif
