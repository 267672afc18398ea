// Export macro of the Connect library (serial port and fixture connection).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_CONNECT)
#define CONNECT_API __declspec(dllexport)
#else
#define CONNECT_API __declspec(dllimport)
#endif
#else
#define CONNECT_API
#endif
