// The start of the KAPRO-03 unit's user program through the monitor, as the
// USB and Ethernet tests make it before they talk to the program: the start
// command, then the collected text until "User prog start" shows, at most
// 5000 ms.
#pragma once

#include "testers/kapro/kaprorig/kapro_dialog.h"
#include "testers/kapro/monitor/monitor_text.h"

class CUserProgramWorker : public CKaproWorker
{
protected:
    // 1 when the program announced itself, -1 when it did not in time; what
    // came is in m_Banner either way.
    int StartUserProgram();

    CRawText m_Banner;
};
