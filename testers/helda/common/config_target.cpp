#include "testers/helda/common/config_target.h"

#include <windows.h>

#include <cstring>

#include "testers/frame/testerframe.h"
#include "window/inifile/myinifile.h"

namespace {
const char kDefaultTag[] = "CNFG";
}

void ConfigWriteTag(const CTesterFrame& frame, unsigned char* pTag)
{
    std::memcpy(pTag, kDefaultTag, 4);
    CMyIniFile* pSettings = frame.GetFrame().m_pSettings;
    char szSection[8];
    wsprintfA(szSection, "%u", frame.GetFrameTable().nTesterID);
    if (pSettings == nullptr || !pSettings->ReadKey(szSection, "WRITE_TAG")) return;
    const char* pValue = pSettings->GetValue();
    if (pValue != nullptr && lstrlenA(pValue) == 4) std::memcpy(pTag, pValue, 4);
}
