// The probe tester libraries.  One source, built once per variant
// (PROBE_VARIANT selects the row of kVariants); the variants differ only in
// their table and in the .def file that names their exports.
#include "tests/probes/proberig.h"

#include <cstdio>

#include "window/thread/mythread.h"

#include "testers/frame/frameexports.h"

#ifndef PROBE_VARIANT
#define PROBE_VARIANT 0
#endif

namespace {

const _TESTER_TEXT kMessages[] = {
    {0, "probe tester"},
    {1, "Save port configuration error."},
    {2, "Change item error."},
    {3, "Port configuration includes:\t\n\n\t- port"},
    {4, "Getting product identification"},
    {5, "(has not parameter setting)"},
    {6, "Parameters of the probe tester are set before each test."},
    {7, "value %s%d%n stays as it is"},
};
const _TESTER_TEXT kDialogs[] = {{2001, "Port setting"}};
const _TESTER_CONTROL_TEXT kControls[] = {
    {2001, 32781, "Port:"},
    {2001, 32782, "Baud rate:"},
    {2001, 32783, "Byte size:"},
    {2001, 32784, "Parity:"},
    {2001, 32785, "OK"},
    {2001, 32786, "Cancel"},
    {2001, 32791, "Port is not available or it is using by another application."},
};
const _TESTER_TEXT kTooltips[] = {{0, "Two objects accept"}, {1, "No test"}, {8, "Colours"}};

const _TESTER_TEXT_TABLE kTexts = {kMessages, FrameCount(kMessages), kDialogs,  FrameCount(kDialogs),
                                   kControls, FrameCount(kControls), kTooltips, FrameCount(kTooltips)};

#define PROBE_PORT(form)                                                                                              \
    {                                                                                                                 \
        form, 2001, 32780, "9600", "8", "Žádná (NO)", 2002, 2003, 1, 2, 3, "Základní testy sondy", "Nastavení portu" \
    }

const _TESTER_FRAME_TABLE kVariants[] = {
    // 0 ProbeRig: the tester of the probe kits.
    {MAKE_TESTER_ID('P', 'B'), PROBE_TEST_COUNT, "Probe - %s", "%s - 9600/8/0", 0, "probe.hlp", "Základní testy sondy",
     "knihovna sondy", 2000, 6000, 5000, PROBE_PORT(TESTER_PORT_KEEP_GOING), kTexts},
    // 1 ProbeV1: reports interface version 1.
    {MAKE_TESTER_ID('P', '1'), 1, "Probe v1 - %s", "%s - 9600/8/0", 0, "probe.hlp", "Sonda v1", nullptr, 2000, 6000,
     5000, PROBE_PORT(TESTER_PORT_KEEP_GOING), kTexts},
    // 2 ProbeNoDesc: its description is NULL.
    {MAKE_TESTER_ID('P', '2'), 1, "Probe no description - %s", "%s - 9600/8/0", 0, "probe.hlp", "Sonda bez popisu",
     nullptr, 2000, 6000, 5000, PROBE_PORT(TESTER_PORT_KEEP_GOING), kTexts},
    // 3 ProbeUnderscore: exports only under the underscore names.
    {MAKE_TESTER_ID('P', '3'), 2, "Probe underscore - %s", "%s - 9600/8/0", 0, "probe.hlp", "Sonda podtržítko", nullptr,
     2000, 6000, 5000, PROBE_PORT(TESTER_PORT_KEEP_GOING), kTexts},
    // 4 ProbeRefuse: the port dialog's second form.
    {MAKE_TESTER_ID('P', '4'), 1, "Probe refuse - %s", "%s - 9600/8/0", 0, "probe.hlp", "Sonda odmítá", nullptr, 2000,
     6000, 5000, PROBE_PORT(TESTER_PORT_REFUSE), kTexts},
    // 5 ProbeInfo: no port dialog, an information box.
    {MAKE_TESTER_ID('P', '5'),
     1,
     "Probe info - %s",
     nullptr,
     6,
     "probe.hlp",
     "Sonda info",
     nullptr,
     2000,
     6000,
     5000,
     {TESTER_PORT_INFO_BOX, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 6, nullptr, "Sonda info"},
     kTexts},
    // 6 ProbeNoSetting: no setting at all.
    {MAKE_TESTER_ID('P', '6'),
     1,
     "Probe no setting - %s",
     nullptr,
     5,
     "probe.hlp",
     "Sonda bez nastavení",
     nullptr,
     2000,
     6000,
     5000,
     {TESTER_PORT_NONE, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
     kTexts},
};

const _TESTER_FRAME_TABLE& kTable = kVariants[PROBE_VARIANT];

const char* const kProducts[PROBE_TEST_COUNT] = {"PROBE-AB", "notest",  "NoTest",  "",        nullptr,  "PROBE-NONE",
                                                 "PROBE-B",  "PROBE-A", "PROBE-A", "PROBE-A", "PROBE-A"};

// The library's background worker, as a port server runs one: it goes on
// after Test has returned, until the library's stop ends it.
class CProbeWorker : public CMyThread
{
public:
    CProbeWorker() : m_bStop(0), m_pReport(nullptr) {}
    int Run() override
    {
        ProbeWorkerReport* p = m_pReport;
        while (!m_bStop)
        {
            if (p) InterlockedIncrement(&p->nBeats);
            Sleep(5);
        }
        if (p) InterlockedExchange(&p->bLeft, 1);
        return 0;
    }
    volatile LONG m_bStop;
    ProbeWorkerReport* m_pReport;
};

CProbeWorker g_Worker;

// Called by the library entry when the host frees the library.  The running
// flag is cleared by Paneworks after Run has returned, so once it reads 0
// the worker runs no more code of this library; waiting for the thread
// handle instead would wait for the loader lock held here.
void StopWorkers()
{
    InterlockedExchange(&g_Worker.m_bStop, 1);
    for (int i = 0; i < 400 && g_Worker.IsRunning(); ++i) Sleep(5);
}

}  // namespace

CTesterFrameState& CProbeRig::Frame()
{
    static CTesterFrameState s(&kTable);
    return s;
}

CProbeRig::CProbeRig(void* hInstance) : CTesterFrame(hInstance, Frame()) {}

CProbeRig::~CProbeRig() {}

char* CProbeRig::GetProductName(void* hWnd, void* pPortName, unsigned int nTest)
{
    // The port the host handed in, so that a test can see it arrived.
    m_sBuffer.InitBuffer("port ");
    m_sBuffer.Append(pPortName ? static_cast<const char*>(pPortName) : "NULL");
    SendTestResult(hWnd, GetMessageA(4), m_sBuffer.GetString(), 1, RESULT_INFO, 0);
    if (nTest >= PROBE_TEST_COUNT) return const_cast<char*>("PROBE-A");
    return const_cast<char*>(kProducts[nTest]);
}

int CProbeRig::Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    return ProbeTest(nTest, hWnd, wTestMode, pData);
}

int CProbeRig::ProbeTest(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData)
{
    if (nTest == PROBE_NOT_SUPPORTED) return 0;
    if (nTest == PROBE_COLOURS) return SendColours(hWnd);
    if (nTest == PROBE_WORKER) return SendFromWorker(hWnd);
    if (nTest == PROBE_BACKGROUND)
    {
        if (g_Worker.IsRunning()) return 1;
        g_Worker.m_bStop = 0;
        g_Worker.m_pReport = static_cast<ProbeWorkerReport*>(pData);
        return g_Worker.StartThread(0) ? 1 : -1;
    }
    char s[96];
    snprintf(s, sizeof(s), "test %u mode %u data %p", nTest, static_cast<unsigned int>(wTestMode), pData);
    SendTestResult(hWnd, GetModuleName(), s, 1, RESULT_SUCCESS, 0);
    return 1;
}

int CProbeRig::SendColours(void* hWnd)
{
    const unsigned char kColours[] = {RESULT_INFO, RESULT_ERROR, RESULT_SUCCESS, RESULT_CONFIG, RESULT_DATA, 0x13};
    char s[32];
    for (unsigned char c : kColours)
    {
        snprintf(s, sizeof(s), "colour 0x%02X", c);
        SendTestResult(hWnd, "Colours", s, 1, c, 0);
    }
    SendTestResult(hWnd, "X", "OK", 1, RESULT_SUCCESS, 0);          // one-character title
    SendTestResult(hWnd, "Title only", "", 1, RESULT_INFO, 0);      // empty text
    SendTestResult(hWnd, nullptr, "text only", 1, RESULT_INFO, 0);  // no title
    SendTestResult(hWnd, "Literal", GetMessageA(7), 1, RESULT_DATA, 0);
    // The letters of code page 1250 that code page 1252 lacks, for the look of the log.
    SendTestResult(hWnd, "Znaky", "Příliš žluťoučký kůň úpěl ďábelské ódy; ŠŤŽ ĎĚŇŘ", 1, RESULT_CONFIG, 0);
    return 1;
}

namespace {

struct WorkerArgs
{
    CProbeRig* pTester;
    void* hWnd;
};

DWORD WINAPI ProbeWorker(LPVOID p)
{
    WorkerArgs* a = static_cast<WorkerArgs*>(p);
    char s[32];
    for (int i = 0; i < 3; ++i)
    {
        snprintf(s, sizeof(s), "worker line %d", i);
        a->pTester->SendTestResult(a->hWnd, "Worker", s, 1, RESULT_DATA, 0);
    }
    return 0;
}

}  // namespace

int CProbeRig::SendFromWorker(void* hWnd)
{
    // As a test dialog does: a worker sends the lines while this thread
    // keeps pumping messages until the worker has ended.
    WorkerArgs a = {this, hWnd};
    HANDLE h = CreateThread(nullptr, 0, ProbeWorker, &a, 0, nullptr);
    if (!h) return -1;
    for (;;)
    {
        DWORD r = MsgWaitForMultipleObjects(1, &h, FALSE, 10000, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) break;
        if (r != WAIT_OBJECT_0 + 1)
        {
            CloseHandle(h);
            return -2;  // the worker hung: reported, never as success
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    CloseHandle(h);
    return 1;
}

static CProbeRig g_Tester(nullptr);

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, StopWorkers};

// Exported in place of the frame's under the plain names by the variants
// whose .def file says so.
extern "C" short ProbeGetTesterIDv1(int* pVersion, CMyIniFile* pSettings)
{
    short n = GetTesterID(pVersion, pSettings);
    if (pVersion) *pVersion = 1;
    return n;
}

extern "C" char* ProbeNullDescription(int) { return nullptr; }
