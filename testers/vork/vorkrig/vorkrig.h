// CVorkRig: the tester class of the VORK modules (tester ID 19286, "VK").
//
// The module is brought into its service mode and identified by the serial
// ASCII tester base (testers/serialascii/asciirig.h); this class maps the
// Tests menu to its ten test operations, runs the full test's frame and the
// three tests on the module's stored script, and leaves setup, display and
// the module tests to the test libraries of the VORK family, whose classes
// derive from it and override the operations they serve.
//
// The ten test operations are virtual and come directly after CTest's in
// this order: Autotest, ModuleSetup, ShowConfigure, TestModule, ManualTest,
// LoadConfig, SaveConfig, ClearConfig, OfflineConfig, LinkMeasurement (test
// i of Test is the i-th).  The test libraries are built against this order:
// never change it.
//
// VorkRig hands out no test object itself.
#pragma once

#include "testers/serialascii/asciirig.h"
#include "testers/vork/vorkrig/vork_eeprom.h"
#include "testers/vork/vorkrig/vorkrig_api.h"

#define VORK_TESTER_ID MAKE_TESTER_ID('V', 'K')  // 19286
#define VORK_MODULE_NAME "Základní testy pro moduly VORK"

// Message identifiers of VorkRig's built-in texts (vorkrig_texts.cpp); the
// test libraries of the family answer their own blocks and leave these to
// VorkRig.
enum
{
    VORK_MSG_TESTER = 0,
    VORK_MSG_FULL_TITLE = 1,
    VORK_MSG_FULL_FINISHED = 2,
    // 3 to 17 the tests on the stored script, 20 to 23 the port dialog and
    // the loop-back, 24 to 26 the binding
    ASCII_RIG_MESSAGES(VORK, 3, 20, 24),
};

// Results of the test operations.
enum
{
    ASCII_RIG_RESULTS(VORK),
};

// The tests of the Tests menu (0 to 8, VORK_TEST_MODULE the module test) and
// the link measurement.
enum
{
    ASCII_RIG_TESTS(VORK, MODULE),
    VORK_TEST_LINK = 9,
};

class VORKRIG_API CVorkRig : public CSerialAsciiRig
{
public:
    explicit CVorkRig(void* hInstance);
    ~CVorkRig() override;

    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;

    // ---- the test operations, in their binary order ----
    virtual int Autotest(void* hWnd);
    virtual int ModuleSetup(void* hWnd);
    virtual int ShowConfigure(void* hWnd);
    virtual int TestModule(void* hWnd);
    virtual int ManualTest(void* hWnd);
    virtual int LoadConfig(void* hWnd);
    virtual int SaveConfig(void* hWnd);
    virtual int ClearConfig(void* hWnd);
    virtual int OfflineConfig(void* hWnd);
    virtual int LinkMeasurement(void* hWnd);

    // The statics of the library, made on first use.
    static CTesterFrameState& Frame();
    static CAsciiRigState& Ascii();
    // The library's module (dialog templates, icons).
    static void* GetDisplayDLLInstance();
    // Called when the library is detached; does nothing (the port server is
    // stopped by StopWorkers when the host frees the library).
    static void Disconnect();
    static void StopWorkers();
};

// The upload's check of a script: the model's walk from address 0 without
// checksums (1 every record accepted).
int VorkCheckScript(const char* pText);
