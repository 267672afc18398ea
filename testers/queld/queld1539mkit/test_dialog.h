// CTestDisplayDialog: the display test of Queld1539MKit (template 2012).
//
// Steps 0 to 4 each send one image at full brightness and show the answer
// ("OK" or "Error!"), with one bit of the error word per step: "1234" four
// times, "5678" four times, all "0", all points, all blank.  Step 5 starts
// the brightness ramp (CBrightnessRamp, all segments lit, brightness 0 up to
// 15 and down again, 25 ms apart), which step 4 stops; after it, "Next test"
// asks whether to quit.  A step repeated with success clears its bit.
//
// The steps send on the user-interface thread; the ramp sends from its own
// thread through the library-wide test object.  Only one of them sends at a
// time: the ramp is joined before step 4 sends and before the dialog goes.
#pragma once

#include "comm/modbuslinkhost/modbus.h"
#include "testers/queld/common/queld_test_dialog.h"

class CQueldModbusRig;

class CTestDisplayDialog : public CQueldTestDialog
{
public:
    CTestDisplayDialog(void* hParent, void* hModule, CQueldModbusRig* pTest);
    ~CTestDisplayDialog() override;

    int OnInitDialog() override;
    unsigned short GetErrorWord() const { return m_nErrorWord; }

protected:
    void ShowStep(int nStep) override;

private:
    void SendImage(int nStep, const char* pDigits);

    unsigned short m_nErrorWord;  // bit n: step n was not acknowledged
    CModBus m_ModBus;
};
