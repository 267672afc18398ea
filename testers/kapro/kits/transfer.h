// The serial transfer between the unit's two channels, COM1 and COM2,
// driven through the BIOS routines of the unit's monitor: counter set-up,
// port opening per rate, one five-byte block each way, and the switching of
// the M-Bus supply.  The RS-232 and M-Bus tests of Kapro03Kit and the RS-422
// tests of Kapro02Kit and Velto01Kit are these workers with their tables.
#pragma once

#include "testers/kapro/kits/kit_table.h"
#include "testers/kapro/kits/loop_dialog.h"

// One row of the rate table.
struct _KAPRO_RATE
{
    int nCode;
    const char* pArgument;  // of the port opening
    int bExtra;             // 300 Bd: opened as 1200 Bd, then two writes
    unsigned long nWaitMs;  // before the read-back
};

extern const _KAPRO_RATE g_KaproRates[];
const int KAPRO_RATE_COUNT = 10;

// The controls of the transfer templates.
enum
{
    KAPRO_TRANSFER_LABEL0 = 32780,  // + 2k, + 2k + 1
    KAPRO_TRANSFER_VALUE0 = 32800,
    KAPRO_TRANSFER_ICON_OFFSET = 30,
    KAPRO_TRANSFER_AGAIN = 32820,
    KAPRO_TRANSFER_LOOP = 32821,
    KAPRO_TRANSFER_OK = 32822,
    KAPRO_TRANSFER_BACK = 32823,
    KAPRO_TRANSFER_TEXT = 32824,
    KAPRO_TRANSFER_STOP = 32825,
};

// The controls whose texts the ten-rate dialogs set when they open: the
// instruction, twenty labels and the four buttons; and their Loop button.
extern const unsigned int g_KaproTransferTexts[25];
extern const _KAPRO_LOOP g_KaproTransferLoop;

// The table of a ten-rate dialog (RS-232 or RS-422): step target 21.
constexpr _KAPRO_DIALOG KaproTransferDialog(unsigned int nTemplate, const char* pCaption, unsigned int nFirstIcon)
{
    return {nTemplate,         g_KaproTransferTexts, 25, nullptr, 0, "-----", KAPRO_TRANSFER_BACK, KAPRO_TRANSFER_AGAIN,
            KAPRO_TRANSFER_OK, 21,                   1,  0,       pCaption, nFirstIcon};
}

class CTransferWorker : public CKaproLoopWorker
{
public:
    void SetKit(const _KAPRO_KIT* pKit) { m_pKit = pKit; }

    int InitCounter();
    int SetTransferRate(unsigned int nRow1, unsigned int nRow2, int nCode);
    int OpenPorts(const char* pArgument, int bExtra);
    int TestTransfer(unsigned int nRow1, unsigned int nRow2);
    int Transfer1To2() { return Transfer(1); }
    int Transfer2To1() { return Transfer(2); }
    int PowerOn() { return SwitchPower(1); }
    int PowerOff() { return SwitchPower(0); }

protected:
    // The buttons back; a kit without focus on OK leaves the focus alone.
    void HandBack() override;
    // One block from channel nFrom to the other one.
    int Transfer(int nFrom);
    int SwitchPower(int bOn);
    // Counter set-up; on failure the first two rows say so and 0 comes back.
    int StartCounter();
    // One cycle over the first nRates rates of the table.
    void Cycle(int nRates);
    void ShowRow(unsigned int nRow, unsigned int nMessage, long nCode, int nState);

    const _KAPRO_KIT* m_pKit = nullptr;
};

// The RS-232 (and RS-422) run: ten rates, cycles until the cycle flag is set.
class CTransfer232Thread : public CTransferWorker
{
protected:
    void RunSteps() override;
};

// The M-Bus run: the converter check, the supply on, six rates, the supply
// off on every path.
class CTransferMBusThread : public CTransferWorker
{
protected:
    void RunSteps() override;
};

// The M-Bus power test: the supply on and off, each confirmed by the
// operator at the converter's LED.
class CPowerMBusThread : public CTransferWorker
{
protected:
    void RunSteps() override;
    // One switching with its row; a passed one waits for the operator's look.
    void PowerStep(int bOn, unsigned int nValue, unsigned int nIcon, unsigned int nError, unsigned int nCheck);
};

// The dialog with its kit; the workers get the kit before their first run.
template <class TWorker, const _KAPRO_DIALOG& T, const _KAPRO_LOOP& L, const _KAPRO_KIT& K>
class CTransferDialogOf : public CKaproLoopDialogOf<TWorker, T, L>
{
public:
    CTransferDialogOf(void* hParent, void* hModule) : CKaproLoopDialogOf<TWorker, T, L>(hParent, hModule)
    {
        this->m_First.SetKit(&K);
        this->m_Second.SetKit(&K);
    }
};

// A dialog without Loop whose worker needs the kit (the M-Bus power test).
template <class TWorker, const _KAPRO_DIALOG& T, const _KAPRO_KIT& K>
class CKitDialogOf : public CKaproDialogOf<TWorker, T>
{
public:
    CKitDialogOf(void* hParent, void* hModule) : CKaproDialogOf<TWorker, T>(hParent, hModule)
    {
        this->m_Thread.SetKit(&K);
    }
};
