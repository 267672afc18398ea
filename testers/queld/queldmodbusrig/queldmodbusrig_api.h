// Export macro of QueldModbusRig: its tester class is derived by the ModBus
// test library of the QUELD displays (Queld1539MKit).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_QUELDMODBUSRIG)
#define QUELDMODBUSRIG_API __declspec(dllexport)
#else
#define QUELDMODBUSRIG_API __declspec(dllimport)
#endif
#else
#define QUELDMODBUSRIG_API
#endif
