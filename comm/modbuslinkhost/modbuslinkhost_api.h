// Export macro of the ModbusLinkhost library.  Empty in the native build (sanitizer
// tests and fuzzers of the platform-neutral frame code).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_MODBUSLINKHOST)
#define MODBUSLINKHOST_API __declspec(dllexport)
#else
#define MODBUSLINKHOST_API __declspec(dllimport)
#endif
#else
#define MODBUSLINKHOST_API
#endif
