// Export macro of the display controls.  Their sources are compiled into
// every QUELD tester library that carries them (BUILDING_QUELD_DISPLAY
// there), which exports the classes to its test libraries; a test library
// imports them from the tester library it links against.
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_QUELD_DISPLAY)
#define QUELD_DISPLAY_API __declspec(dllexport)
#else
#define QUELD_DISPLAY_API __declspec(dllimport)
#endif
#else
#define QUELD_DISPLAY_API
#endif
