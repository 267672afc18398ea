// The frame of every KAPRO and VELTO kit's test class: KaproRig with the
// kit's texts beside its own, the kit's module (which holds the kit's dialog
// templates, icons and pictures) and the family's tests that every kit runs
// the same way, each with the kit's own dialog table and the title message
// of the kit's row (_KAPRO_KIT): title line, dialog, result line.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kits/io_test.h"
#include "testers/kapro/kits/kit_table.h"
#include "testers/kapro/kits/transfer.h"

// A kit with the ten-rate transfer between the unit's channels in the slot
// of the RS-232 test (RS-232 or RS-422, as the kit's template TR is).
template <const _TEST_FRAME_TABLE& T, const _KAPRO_KIT& K, const _KAPRO_DIALOG& TR>
class CKaproKitOf : public CTestFrame<CKaproRig, T>
{
public:
    explicit CKaproKitOf(void* hInstance) : CTestFrame<CKaproRig, T>(hInstance) {}

    int Transfer232Test(void* hWnd, unsigned short, int bShowBack) override
    {
        return this->template RunDialogTestOf<CTransferDialogOf<CTransfer232Thread, TR, g_KaproTransferLoop, K>>(
            hWnd, Module(), K.nTransferTitle, KAPRO_MSG_PASSED, bShowBack);
    }

    // This library's module, which holds the templates and icons.
    void* Module() { return this->GetInstanceDLL(); }
};

// A kit that also has the bipolar and the alternate input/output tests
// (templates BI and AL).
template <const _TEST_FRAME_TABLE& T, const _KAPRO_KIT& K, const _KAPRO_DIALOG& TR, const _KAPRO_DIALOG& BI,
          const _KAPRO_DIALOG& AL>
class CKaproIOKitOf : public CKaproKitOf<T, K, TR>
{
public:
    using CKaproKitOf<T, K, TR>::CKaproKitOf;

    int BipolarIOTest(void* hWnd, unsigned short, int bShowBack) override
    {
        return this->template RunDialogTestOf<CIODialogOf<CBipolarIOThread, BI, g_KaproIOLoop, K>>(
            hWnd, this->Module(), K.nBipolarIOTitle, KAPRO_MSG_PASSED, bShowBack);
    }
    int AlternateIOTest(void* hWnd, unsigned short, int bShowBack) override
    {
        return this->template RunDialogTestOf<CIODialogOf<CAlternateIOThread, AL, g_KaproIOLoop, K>>(
            hWnd, this->Module(), K.nAlternateIOTitle, KAPRO_MSG_PASSED, bShowBack);
    }
};
