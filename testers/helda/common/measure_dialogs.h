// The measuring dialog (2013) and the configuration view (2014) of both
// tester libraries: the thermometer shows its temperature, the counter
// input its supply, inner time and four inputs.
#pragma once

#include "testers/helda/common/helda_dialog.h"
#include "testers/helda/common/unit_answer.h"

class HELDA_FAMILY_API CMeasureDialog : public CHeldaDialog
{
public:
    CMeasureDialog(void* hParent, void* hInstance, CKestrionRig* pTester);
    ~CMeasureDialog() override;

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam) override;

private:
    static DWORD WINAPI Worker(void* pThis);
    int Measure();
    void MeasureThermometer(unsigned char nStation);
    void MeasureCounters(unsigned char nStation, unsigned char nQuadrature);
    void Stop();

    HANDLE m_hThread;
    volatile LONG m_bRun;
    CMyColoredText m_Fields[ZABLE_FIELDS];
};

class HELDA_FAMILY_API CShowConfigureDialog : public CHeldaDialog
{
public:
    CShowConfigureDialog(void* hParent, void* hInstance, CKestrionRig* pTester);
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
};
