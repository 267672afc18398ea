// Export macro of KaproRig: its classes are imported by the family's test
// libraries, which derive their test classes, dialogs and workers from them.
#pragma once

#include "testers/kapro/monitor/monitor_api.h"

#define KAPRORIG_API KAPRO_MONITOR_API
