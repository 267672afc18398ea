// The one check of a serial-port name, shared by every place that opens a
// port: "COM1" to "COM255", optionally after the "\\.\" device prefix, no
// leading zero, at most 27 characters.  Anything else is refused before a
// device path is built from it.  Platform-neutral.
#pragma once

#include "comm/connect/connect_api.h"

// 1 when name is a valid port name, else 0.
CONNECT_API int IsValidPortName(const char* name);
// The name without the "\\.\" prefix (a pointer into name); name itself
// when there is none.  Only for names that passed IsValidPortName.
CONNECT_API const char* PortNameWithoutPrefix(const char* name);
