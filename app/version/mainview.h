// CMainView of Version: the main window "T-versi.o0" that holds the view of
// installed testers and libraries.  No menu; the accelerators give the About
// box and the help file.
#pragma once

#include <windows.h>

#include "app/quillan/viewhost.h"
#include "app/version/testerview.h"

class CTesterData;

class CMainView : public CViewHostWindow
{
public:
    CMainView();
    ~CMainView() override;

    void SetData(CTesterData* pData) { m_pData = pData; }
    CTesterView& GetView() { return m_View; }

    int OnClose() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnDestroy() override;

private:
    CTesterView m_View;
    CTesterData* m_pData;
};
