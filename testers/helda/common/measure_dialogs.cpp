#include "testers/helda/common/measure_dialogs.h"

#include <windows.h>

#include <cstring>

#include "testers/helda/common/helda_res.h"
#include "testers/helda/common/kestrion_rig.h"
#include "testers/helda/common/unit_config.h"

namespace {

const DWORD kStopPauseMs = 200;
const DWORD kStopWaitMs = 500;

// The value fields, by kind: the thermometer's one, the counter's six
// (supply first, then inner time and inputs I0 to I3).
struct Field
{
    unsigned int id;
    int l, t, r, b;
    unsigned char red, green, blue;
};
const Field kThermoFields[1] = {{32970, 45, 25, 400, 50, 0, 0, 255}};
const Field kCounterFields[ZABLE_FIELDS] = {
    {32975, 195, 25, 420, 50, 0, 0, 0},     {32970, 195, 50, 420, 75, 255, 0, 0},
    {32971, 195, 75, 420, 100, 0, 0, 255},  {32972, 195, 100, 420, 125, 0, 0, 255},
    {32973, 195, 125, 420, 150, 0, 128, 0}, {32974, 195, 150, 420, 175, 0, 128, 0},
};

bool IsCounter(CKestrionRig* p) { return p->GetRigTable().nKind == KESTRION_RIG_ZABLE; }

}  // namespace

CMeasureDialog::CMeasureDialog(void* hParent, void* hInstance, CKestrionRig* pTester)
    : CHeldaDialog(IDD_MEASURE, hParent, hInstance, pTester), m_hThread(nullptr), m_bRun(0)
{}

CMeasureDialog::~CMeasureDialog() { JoinWorker(&m_hThread, INFINITE); }

int CMeasureDialog::OnInitDialog()
{
    static const unsigned int kThermoIds[] = {32971};
    static const unsigned int kCounterIds[] = {32980, 32981, 32982, 32983, 32984, 32985, IDCANCEL};
    const bool bCounter = IsCounter(m_pTester);
    if (bCounter)
        SetTexts(kCounterIds, sizeof kCounterIds / sizeof kCounterIds[0]);
    else
        SetTexts(kThermoIds, 1);
    m_pTester->ResetMeasure();
    const Field* pFields = bCounter ? kCounterFields : kThermoFields;
    const int n = bCounter ? ZABLE_FIELDS : 1;
    for (int i = 0; i < n; ++i)
        CreateText(m_Fields[i], m_hWnd, pFields[i].id, "---", pFields[i].l, pFields[i].t, pFields[i].r, pFields[i].b,
                   MCTS_VCENTER);
    InterlockedExchange(&m_bRun, 1);
    StartWorker(&m_hThread, Worker, this);
    return 1;
}

DWORD WINAPI CMeasureDialog::Worker(void* p) { return static_cast<DWORD>(static_cast<CMeasureDialog*>(p)->Measure()); }

int CMeasureDialog::Measure()
{
    if (m_pTester == nullptr) return static_cast<DWORD>(-1);
    CKestrionRig& t = *m_pTester;
    t.Reconnect(LINE_BAUD, LINE_PARITY_EVEN);
    t.ReadEEPROMAlterEx(1);
    t.TestCRC();
    unsigned char aConfig[HELDA_CONFIG_SIZE];
    std::memcpy(aConfig, t.ReadUserConfig(), t.GetRigTable().nConfigSize);
    // A speed code outside the table keeps the line the page was read at:
    // the port server cannot set a baud rate of 0.
    t.Reconnect(SpeedCodeBaud(aConfig[CONFIG_SPEED], LINE_BAUD), aConfig[CONFIG_PARITY]);
    while (m_bRun)
    {
        if (IsCounter(m_pTester))
            MeasureCounters(aConfig[CONFIG_ADDRESS], aConfig[10]);
        else
            MeasureThermometer(aConfig[CONFIG_ADDRESS]);
    }
    if (!IsCounter(m_pTester)) t.DisconnectPort();
    EndDialog(2);
    return 0;
}

void CMeasureDialog::MeasureThermometer(unsigned char nStation)
{
    float fTemperature = 0, fSecond = 0;
    if (!m_pTester->MeasureThermometer(nStation, &fTemperature, &fSecond)) return;
    // Every good reading is shown, 0.0 °C included.
    char sz[32];
    FormatHeldaTemperature(fTemperature, sz, sizeof sz);
    m_Fields[0].SetWindowTextA(sz);
    m_Fields[0].InvalidateRect(nullptr, 1);
}

void CMeasureDialog::MeasureCounters(unsigned char nStation, unsigned char nQuadrature)
{
    _ZABLE_COUNTERS c;
    std::memset(&c, 0, sizeof c);
    if (!m_pTester->MeasureCounters(nStation, &c) || c.nInnerTime == 0) return;
    char aText[ZABLE_FIELDS][ZABLE_FIELD_TEXT];
    FormatZableCounters(c, nQuadrature, aText);
    for (int i = 0; i < ZABLE_FIELDS; ++i)
    {
        m_Fields[i].SetWindowTextA(aText[i]);
        m_Fields[i].InvalidateRect(nullptr, 1);
    }
    Sleep(1);
}

void CMeasureDialog::Stop()
{
    InterlockedExchange(&m_bRun, 0);
    EnableDialogItem(IDCANCEL, 0);
    Sleep(kStopPauseMs);
    JoinWorker(&m_hThread, kStopWaitMs);
}

int CMeasureDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == IDCANCEL) Stop();
    return 0;
}

int CMeasureDialog::OnClose()
{
    Stop();
    return 0;
}

int CMeasureDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    const bool bCounter = IsCounter(m_pTester);
    const Field* pFields = bCounter ? kCounterFields : kThermoFields;
    const int n = bCounter ? ZABLE_FIELDS : 1;
    for (int i = 0; i < n; ++i)
        if (pFields[i].id == nId) Colour(pParam, pFields[i].red, pFields[i].green, pFields[i].blue);
    return 0;
}

// ---- the configuration view ----

CShowConfigureDialog::CShowConfigureDialog(void* hParent, void* hInstance, CKestrionRig* pTester)
    : CHeldaDialog(IDD_CONFIG_VIEW, hParent, hInstance, pTester)
{}

int CShowConfigureDialog::OnInitDialog()
{
    CKestrionRig& t = *m_pTester;
    const bool bCounter = IsCounter(m_pTester);
    // Labels and values: address, baud rate, parity, delay, watchdog.
    const unsigned int nLabels = bCounter ? 32985 : 32980;
    const unsigned int nValues = bCounter ? 32980 : 32975;
    if (!t.ReadEEPROMAlterEx(1)) return 0;
    {
        t.TestCRC();
        unsigned char a[HELDA_CONFIG_SIZE];
        std::memcpy(a, t.ReadUserConfig(), t.GetRigTable().nConfigSize);
        if (bCounter) ZableShownConfig(a);
        if (const char* p = ParityText(a[CONFIG_PARITY])) SetDlgItemTextA(nValues + 2, p);
        SetDlgItemInt(nValues, a[CONFIG_ADDRESS], 0);
        // An unknown speed code keeps "[nezjištěna]": a baud rate of 38 would be a wrong reading.
        if (IsSpeedCode(a[CONFIG_SPEED]))
            SetDlgItemInt(nValues + 1, static_cast<unsigned int>(SpeedCodeBaud(a[CONFIG_SPEED], 0)), 0);
        SetDlgItemInt(nValues + 3, a[CONFIG_DELAY], 0);
        SetDlgItemInt(nValues + 4, (a[CONFIG_WATCHDOG] | a[CONFIG_WATCHDOG + 1] << 8) * 255u, 0);
    }
    const unsigned int kIds[6] = {nLabels + 2, nLabels, nLabels + 1, nLabels + 3, nLabels + 4, IDOK};
    SetTexts(kIds, 6);
    return 1;
}

int CShowConfigureDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(LOWORD(wParam));
    return 1;
}
