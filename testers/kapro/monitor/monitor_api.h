// Export macro of the monitor code: KaproRig compiles it and exports it to
// the family's test libraries (BUILDING_KAPRORIG while KaproRig itself is
// built); empty in the native build.
#pragma once

#if defined(_WIN32) && !defined(STATION_NATIVE_BUILD)
#ifdef BUILDING_KAPRORIG
#define KAPRO_MONITOR_API __declspec(dllexport)
#else
#define KAPRO_MONITOR_API __declspec(dllimport)
#endif
#else
#define KAPRO_MONITOR_API
#endif
