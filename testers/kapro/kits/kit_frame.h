// The frame of every KAPRO and VELTO kit's test class: KaproRig with the
// kit's texts beside its own, and the kit's module, which holds the kit's
// dialog templates, icons and pictures.
#pragma once

#include "testers/frame/testframe.h"
#include "testers/kapro/kaprorig/kaprorig.h"

template <const _TEST_FRAME_TABLE& T>
class CKaproKitOf : public CTestFrame<CKaproRig, T>
{
public:
    explicit CKaproKitOf(void* hInstance) : CTestFrame<CKaproRig, T>(hInstance) {}

    // This library's module, which holds the templates and icons.
    void* Module() { return this->GetInstanceDLL(); }
};
