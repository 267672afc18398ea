// CTesterApp: Quillan's application object, a static of the program.
#pragma once

#include "app/quillan/mainview.h"
#include "app/quillan/testerdata.h"
#include "window/app/myapplication.h"

class CTesterApp : public CMyApplication
{
public:
    CTesterApp();
    // The application data goes first: it frees every plug-in library
    // before the main window object is destroyed.
    ~CTesterApp() override;

    int CreateMainWindow() override;
    CMyData* InitData() override;
    CMyWindow* InitWindow() override;

    CTesterData* GetTesterData() { return m_pTesterData; }

private:
    // Built in the constructor and destroyed in this order by the
    // destructor (members would go in reverse declaration order).
    CTesterData* m_pTesterData;
    CMainView* m_pMainView;
};
