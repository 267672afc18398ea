// The bench tester library: a tester that is its own test object and whose
// test 0 sends a burst of result lines, so that the result log's throughput
// can be measured in Quillan itself.
#include <cstdio>

#include "testers/frame/frameexports.h"
#include "testers/frame/testerframe.h"

namespace {

enum
{
    BENCH_LINES = 10000
};

const _TESTER_TEXT kMessages[] = {{0, "log throughput"}};
const _TESTER_TEXT_TABLE kTexts = {kMessages, FrameCount(kMessages), nullptr, 0, nullptr, 0, nullptr, 0};

const _TESTER_FRAME_TABLE kTable = {
    MAKE_TESTER_ID('B', 'Q'),
    1,
    "Bench - %s",
    nullptr,
    0,
    "bench.hlp",
    "BENCH",
    nullptr,
    2000,
    6000,
    5000,
    {TESTER_PORT_NONE, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
    kTexts};

}  // namespace

class CBenchRig : public CTesterFrame
{
public:
    explicit CBenchRig(void* hInstance) : CTesterFrame(hInstance, Frame()) {}

    static CTesterFrameState& Frame()
    {
        static CTesterFrameState s(&kTable);
        return s;
    }

    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override
    {
        (void)hWnd;
        (void)pPortName;
        (void)nTest;
        return const_cast<char*>("BENCH");
    }

    int IsSupportedTest(const char* pProduct) override
    {
        const char* names[] = {"BENCH"};
        return TestSupportedTest(pProduct, const_cast<char**>(names), 1);
    }

    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override
    {
        (void)wTestMode;
        (void)pData;
        if (nTest != 0) return 0;
        static const unsigned char kColours[] = {RESULT_INFO, RESULT_SUCCESS, RESULT_CONFIG, RESULT_DATA, RESULT_ERROR};
        char text[64];
        for (int i = 0; i < BENCH_LINES; ++i)
        {
            snprintf(text, sizeof(text), "result line %05d of the throughput run", i);
            SendTestResult(hWnd, (i % 10) == 0 ? "Block" : "", text, 1, kColours[i % 5], 0);
        }
        return 1;
    }
};

static CBenchRig g_Tester(nullptr);

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, nullptr};
extern const _TEST_LIBRARY g_TestLibrary = {MAKE_TESTER_ID('B', 'Q'), &g_Tester, nullptr};
