// Export macro of OstraRig (BUILDING_OSTRARIG while OstraRig itself is built;
// empty in the native build of the platform-neutral sources).
#pragma once

#if defined(_WIN32) && !defined(STATION_NATIVE_BUILD)
#ifdef BUILDING_OSTRARIG
#define OSTRARIG_API __declspec(dllexport)
#else
#define OSTRARIG_API __declspec(dllimport)
#endif
#else
#define OSTRARIG_API
#endif
