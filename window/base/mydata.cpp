#include "window/base/mydata.h"

#include <windows.h>

#include <cstring>

void* CMyData::m_hPaneworksInstanceDLL = nullptr;

CMyData::CMyData() {}

CMyData::~CMyData() {}

void CMyData::SetInstanceDLL(void* hInstance)
{
    if (!m_hPaneworksInstanceDLL) m_hPaneworksInstanceDLL = hInstance;
}

void* CMyData::GetInstanceDLL() { return m_hPaneworksInstanceDLL; }

int CMyData::InitData()
{
    DWORD need = GetCurrentDirectoryA(0, nullptr);
    if (need == 0 || !m_sPath.InitBuffer(static_cast<int>(need) + 2)) return 0;
    DWORD got = GetCurrentDirectoryA(need, m_sPath.GetString());
    if (got == 0 || got >= need)
    {
        m_sPath.InitBuffer(0);
        return 0;
    }

    DWORD user = 0;
    ::GetUserNameA(nullptr, &user);
    if (user >= 1 && user <= 259 && m_sUserName.InitBuffer(static_cast<int>(user) + 2))
    {
        DWORD size = user;
        if (!::GetUserNameA(m_sUserName.GetString(), &size)) m_sUserName.GetString()[0] = '\0';
    }
    return SaveAppFileName();
}

int CMyData::SaveAppFileName()
{
    if (!m_CmdLine.Init(GetCommandLineA())) return 0;
    if (!m_CmdLine.GetFirstParam()) return 0;
    const char* program = m_CmdLine.GetParam();
    if (!program || !*program) return 0;
    const char* slash = strrchr(program, '\\');
    return m_sAppFileName.InitBuffer(slash ? slash : program);
}
