// CMyData: the start-up data of an application (current directory, user
// name, application file name and command line).  Quillan's and Version's
// application data classes derive from it.
#pragma once

#include "window/dynstring/cmdline.h"

class PANEWORKS_API CMyData : public CMyObject
{
public:
    CMyData();
    ~CMyData() override;

    // Stores the Paneworks instance handle once (at process attach).
    static void SetInstanceDLL(void* hInstance);
    static void* GetInstanceDLL();

    int InitData();
    int SaveAppFileName();

    const char* GetPath() const { return m_sPath.GetString(); }
    const char* GetUserNameA() const { return m_sUserName.GetString(); }
    const char* GetAppFileName() const { return m_sAppFileName.GetString(); }

    static void* m_hPaneworksInstanceDLL;

protected:
    CDynString m_sPath;
    CDynString m_sUserName;
    CDynString m_sAppFileName;
    CCmdLine m_CmdLine;
};
