// The bipolar and alternate input/output tests of the KAPRO units: the
// fixture wires four outputs to eight inputs (Y0 to X0 and X2, Y1 to X5
// and X7, Y2 to X4 and X6, Y3 to X1 and X3), and the workers prepare the
// controller, read its switch register and drive six output patterns.  The
// two tests differ only in the preparation; the kits differ in their table.
#pragma once

#include "testers/kapro/kits/kit_table.h"
#include "testers/kapro/kits/loop_dialog.h"

// The controls of the input/output templates; a row's icon is its value + 1.
enum
{
    KAPRO_IO_CLEAR_VALUE = 32841,
    KAPRO_IO_READING_VALUE = 32844,
    KAPRO_IO_AGAIN = 32864,
    KAPRO_IO_LOOP = 32865,
    KAPRO_IO_OK = 32866,
    KAPRO_IO_BACK = 32867,
    KAPRO_IO_TEXT = 32868,
    KAPRO_IO_STOP = 32869,
};

class CKaproIOWorker : public CKaproLoopWorker
{
public:
    void SetKit(const _KAPRO_KIT* pKit) { m_pKit = pKit; }

protected:
    void RunSteps() override;
    // The controller's preparation: 1, or the code of the failed command.
    virtual int Prepare() = 0;
    // The alternate test stops after a failed preparation.
    virtual int GoesOnAfterFailedPreparation() const = 0;

    int TestReading(unsigned int nRow);
    int PatternStep(unsigned int nRow, const char* pOutput, const char* pExpected);
    void AllOutputsOff();

    const _KAPRO_KIT* m_pKit = nullptr;
    int m_bOutputsTouched = 0;  // a command of this run has written the outputs
};

class CBipolarIOThread : public CKaproIOWorker
{
protected:
    int Prepare() override;
    int GoesOnAfterFailedPreparation() const override { return 1; }
};

class CAlternateIOThread : public CKaproIOWorker
{
protected:
    int Prepare() override;
    int GoesOnAfterFailedPreparation() const override { return 0; }
};

template <class TWorker, const _KAPRO_DIALOG& T, const _KAPRO_LOOP& L, const _KAPRO_KIT& K>
class CIODialogOf : public CKaproLoopDialogOf<TWorker, T, L>
{
public:
    CIODialogOf(void* hParent, void* hModule) : CKaproLoopDialogOf<TWorker, T, L>(hParent, hModule)
    {
        this->m_First.SetKit(&K);
        this->m_Second.SetKit(&K);
    }
};

// The rows that Do again resets and the texts set when the dialog opens,
// the same in every kit's templates.
extern const unsigned int g_KaproIORows[8];
extern const unsigned int g_KaproIOTexts[13];
extern const _KAPRO_LOOP g_KaproIOLoop;

// The table of a kit's bipolar or alternate dialog: only the template, the
// caption of its boxes and its first state icon differ.
constexpr _KAPRO_DIALOG KaproIODialog(unsigned int nTemplate, const char* pCaption, unsigned int nFirstIcon)
{
    return {nTemplate,     g_KaproIOTexts, 13, g_KaproIORows, 8, "-----", KAPRO_IO_BACK, KAPRO_IO_AGAIN,
            KAPRO_IO_OK,   7,              1,  0,             pCaption,  nFirstIcon};
}
