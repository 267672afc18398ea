// Export macro of the Kitbase library (the test object base class).
#pragma once

#if defined(_WIN32)
#if defined(BUILDING_KITBASE)
#define KITBASE_API __declspec(dllexport)
#else
#define KITBASE_API __declspec(dllimport)
#endif
#else
#define KITBASE_API
#endif
