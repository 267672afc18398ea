// Export macro of PanelRig: its tester class is derived by the test library
// of the terminals (Pryme11Kit), which links against PanelRig.
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_PANELRIG)
#define PANELRIG_API __declspec(dllexport)
#else
#define PANELRIG_API __declspec(dllimport)
#endif
#else
#define PANELRIG_API
#endif
