// A dialog class of a library, written the way every dialog outside
// Paneworks is: its template lives in its own module.
#pragma once

#include "window/mydialog/mydialog.h"

#if defined(BUILDING_TESTLIB)
#define TESTLIB_API __declspec(dllexport)
#else
#define TESTLIB_API __declspec(dllimport)
#endif

class TESTLIB_API CLibraryDialog : public CMyDialog
{
public:
    CLibraryDialog(void* hOwner);
    ~CLibraryDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnInitDialog() override;
    int ShowModalDialog() override;

    char m_szName[64];  // the name field's text when the dialog ended with OK
    int m_nOwnIcon;     // result of setting the library's icon through the dialog window
    int m_nAppIcon;     // result of looking for it in the program instead
    bool m_bIconShown;

private:
    static DWORD WINAPI EndFromWorker(void* self);
    void* m_hOwnInstance;
    HANDLE m_hWorker;
};

TESTLIB_API void* GetTestLibraryInstance();
