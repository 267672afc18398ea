#include "testers/kapro/velto01kit/bios_test.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/monitor/monitor_text.h"
#include "testers/kapro/velto01kit/velto01kit_res.h"

namespace {

const char kCaption[] = "VELTO-01";
const char kLoadStart[] = "SUD";
const char kDone[] = "*";
const char kIdentify[] = "I000000";
const char kFolvaneRun[] = "G:700000\n";
const char kCompare[] = "G00FF0000,008F0000,00010000:FF0038";
const char kCompareEqual[] = ">00000000";
const char kCopy[] = "Y7E9000<010000,FF0000";
const char kBiosRun[] = "G:7E8000\n";
const char kDrumvelRun[] = "G:720000\n";
const char kSerialKey[] = "sn=";
// A started program needs this before it answers.
const DWORD kStartMs = 2000;

}  // namespace

extern const _KAPRO_DIALOG g_BIOSDialog = {
    IDD_V01_BIOS, nullptr, 0, nullptr, 0, "-----", 0, 0, IDC_BIOS_OK, 9, 0, 0, kCaption, IDI_V01_IDLE,
};
extern const _KAPRO_DIALOG g_DeformDialog = {
    IDD_V01_DEFORM, nullptr, 0, nullptr, 0, "-----", 0, 0, IDC_DEF_OK, 3, 0, 0, kCaption, IDI_V01_IDLE,
};

// ---------------------------------------------------------------- images

CVeltoLoadWorker::CVeltoLoadWorker() : m_nBar(0) {}

void CVeltoLoadWorker::SetRange(long nTotal) { SendDlgItemMessageA(Window(), m_nBar, PBM_SETRANGE32, 0, nTotal); }

// Posted: a sent position would make the download wait for every repaint.
void CVeltoLoadWorker::SetPosition(long nDone)
{
    HWND bar = GetDlgItem(Window(), m_nBar);
    if (bar) PostMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(nDone), 0);
}

int CVeltoLoadWorker::CheckImage(CSRecordFile& file, const char* pPath, unsigned int nValue, unsigned int nIcon,
                                 const char* pError)
{
    const int r = KaproOpenImage(file, pPath, nullptr);
    if (r == KAPRO_LOAD_OK) return 1;
    KaproReplaceNumber(m_sText, pError, r);
    SetRowText(nValue, m_sText.GetString());
    SetState(nIcon, KAPRO_STATE_FAILED);
    return r;
}

int CVeltoLoadWorker::SendImage(CSRecordFile& file, unsigned int nValue, unsigned int nBar, unsigned int nIcon,
                                const char* pError)
{
    m_nBar = nBar;
    CMyDialog::SwapDialogItems(Window(), nValue, nBar);
    int ended = 0;
    int r = KaproSendRecords(file, m_Scanner, *this, m_Page, this, 1, &ended);
    file.Close();
    if (r == KAPRO_LOAD_OK && !ended) r = KAPRO_LOAD_NO_ANSWER;
    CMyDialog::SwapDialogItems(Window(), nBar, nValue);
    if (r == KAPRO_LOAD_OK) return 1;
    KaproReplaceNumber(m_sText, pError, r);
    SetRowText(nValue, m_sText.GetString());
    SetState(nIcon, KAPRO_STATE_FAILED);
    return r;
}

int CVeltoLoadWorker::Step(const char* pCommand, const char* pExpected, unsigned int nValue, unsigned int nIcon,
                           const char* pError)
{
    const int r = ScanReply(pCommand, pExpected);
    if (r > 0) return 1;
    KaproReplaceNumber(m_sText, pError, r);
    SetRowText(nValue, m_sText.GetString());
    SetState(nIcon, KAPRO_STATE_FAILED);
    return r;
}

void CVeltoLoadWorker::Jump(const char* pCommand)
{
    Query(reinterpret_cast<const unsigned char*>(pCommand), static_cast<int>(std::strlen(pCommand)), nullptr, 0, 0);
}

// ---------------------------------------------------------------- BIOS

void CBIOSThread::RunSteps()
{
    m_nSerial = 0;
    CMyDialog::SwapDialogItems(Window(), IDC_BIOS_INIT_PROGRESS, IDC_BIOS_INIT_VALUE);
    SetState(IDC_BIOS_INIT_ICON, KAPRO_STATE_RUNNING);
    // Both images first: nothing goes to the unit unless both are whole.
    CSRecordFile folvane;
    CSRecordFile bios;
    if (CheckImage(folvane, m_pFolvane, IDC_BIOS_INIT_VALUE, IDC_BIOS_INIT_ICON, "Chyba folvane2 (%d)") != 1) return;
    if (CheckImage(bios, m_pBios, IDC_BIOS_LOAD_VALUE, IDC_BIOS_LOAD_ICON, "Chyba BIOSu (%d)") != 1)
    {
        SetState(IDC_BIOS_INIT_ICON, KAPRO_STATE_NOT_RUN);
        return;
    }

    if (Step(kLoadStart, kDone, IDC_BIOS_INIT_VALUE, IDC_BIOS_INIT_ICON, "Chyba SUD (%d)") != 1) return;
    m_nStep = 2;
    if (SendImage(folvane, IDC_BIOS_INIT_VALUE, IDC_BIOS_INIT_PROGRESS, IDC_BIOS_INIT_ICON, "Chyba folvane2 (%d)") != 1)
        return;
    SetState(IDC_BIOS_INIT_ICON, KAPRO_STATE_PASSED);
    SetRowText(IDC_BIOS_INIT_VALUE, "OK");
    m_nStep = 3;
    SetState(IDC_BIOS_CHECK_ICON, KAPRO_STATE_RUNNING);
    Jump(kFolvaneRun);
    Sleep(kStartMs);
    if (Step(kIdentify, nullptr, IDC_BIOS_CHECK_VALUE, IDC_BIOS_CHECK_ICON, "Chyba I00000 (%d)") != 1) return;
    m_nStep = 4;
    if (Step(kCompare, kCompareEqual, IDC_BIOS_CHECK_VALUE, IDC_BIOS_CHECK_ICON,
             "Chyba: kopie BIOSu nejsou identické") != 1)
        return;
    SetState(IDC_BIOS_CHECK_ICON, KAPRO_STATE_PASSED);
    SetRowText(IDC_BIOS_CHECK_VALUE, "OK");
    m_nStep = 5;
    SetState(IDC_BIOS_LOAD_ICON, KAPRO_STATE_RUNNING);
    if (Step(kCopy, kDone, IDC_BIOS_LOAD_VALUE, IDC_BIOS_LOAD_ICON, "Chyba kopirovani (%d)") != 1) return;
    m_nStep = 6;
    if (Step(kLoadStart, kDone, IDC_BIOS_LOAD_VALUE, IDC_BIOS_LOAD_ICON, "Chyba SUD (%d)") != 1) return;
    m_nStep = 7;
    if (SendImage(bios, IDC_BIOS_LOAD_VALUE, IDC_BIOS_LOAD_PROGRESS, IDC_BIOS_LOAD_ICON, "Chyba BIOSu (%d)") != 1)
        return;
    SetRowText(IDC_BIOS_LOAD_VALUE, "OK");
    SetState(IDC_BIOS_LOAD_ICON, KAPRO_STATE_PASSED);
    m_nStep = 8;
    SetState(IDC_BIOS_VERSION_ICON, KAPRO_STATE_RUNNING);
    Jump(kBiosRun);
    Sleep(kStartMs);
    const int r = ScanReply(kIdentify, nullptr);
    if (r <= 0)
    {
        SetState(IDC_BIOS_VERSION_ICON, KAPRO_STATE_FAILED);
        KaproReplaceNumber(m_sText, "Chyba verze (%d)", r);
        SetRowText(IDC_BIOS_VERSION, m_sText.GetString());
        return;
    }
    SetState(IDC_BIOS_VERSION_ICON, KAPRO_STATE_PASSED);
    m_sText.InitBuffer(Reply());
    for (char* p = const_cast<char*>(m_sText.GetString()); p && *p; ++p)
        if (*p == ';') *p = ' ';
    SetRowText(IDC_BIOS_VERSION, m_sText.GetString());
    const char* sn = std::strstr(Reply(), kSerialKey);
    m_nSerial = sn ? static_cast<unsigned int>(std::strtoul(sn + sizeof kSerialKey - 1, nullptr, 10)) : 0;
    m_nStep = 9;
}

CBIOSDialog::CBIOSDialog(void* hParent, void* hModule) : CKaproDialogOf(hParent, hModule), m_sFolvane(260), m_sBios(260)
{}

void CBIOSDialog::SetImages(const char* pFolvane, const char* pBios)
{
    m_sFolvane.InitBuffer(pFolvane);
    m_sBios.InitBuffer(pBios);
    m_Thread.SetImages(m_sFolvane.GetString(), m_sBios.GetString());
}

// ---------------------------------------------------------------- deformation

void CDeformThread::RunSteps()
{
    CMyDialog::SwapDialogItems(Window(), IDC_DEF_PROGRESS, IDC_DEF_VALUE);
    SetState(IDC_DEF_ICON, KAPRO_STATE_RUNNING);
    CSRecordFile drumvel;
    if (CheckImage(drumvel, m_pDrumvel, IDC_DEF_VALUE, IDC_DEF_ICON, "Chyba drumvel.s24 (%d)") != 1) return;
    if (Step(kLoadStart, kDone, IDC_DEF_VALUE, IDC_DEF_ICON, "Chyba SUD (%d)") != 1) return;
    m_nStep = 2;
    if (SendImage(drumvel, IDC_DEF_VALUE, IDC_DEF_PROGRESS, IDC_DEF_ICON, "Chyba drumvel.s24 (%d)") != 1) return;
    SetState(IDC_DEF_ICON, KAPRO_STATE_PASSED);
    SetRowText(IDC_DEF_VALUE, "OK");
    m_nStep = 3;
    Jump(kDrumvelRun);
}

CDeformDialog::CDeformDialog(void* hParent, void* hModule) : CKaproDialogOf(hParent, hModule), m_sDrumvel(260) {}

void CDeformDialog::SetImage(const char* pDrumvel)
{
    m_sDrumvel.InitBuffer(pDrumvel);
    m_Thread.SetImage(m_sDrumvel.GetString());
}
