#include "testers/kapro/velto01kit/velto01kit.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "testers/frame/frameexports.h"
#include "testers/kapro/kits/transfer.h"
#include "testers/kapro/monitor/monitor_text.h"
#include "testers/kapro/velto01kit/bios_test.h"
#include "testers/kapro/velto01kit/sn_dialog.h"
#include "testers/kapro/velto01kit/velto01kit_res.h"

namespace {

enum
{
    MSG_TRANSFER_422_TITLE = 120,
    MSG_BIOS_TITLE = 122,
    MSG_SN_TITLE = 124,
    MSG_DEFORM_TITLE = 126,
};

const char kModule[] = "VELTO-01";
const char kNoTest[] = "notest";
const char kBroken[] = "přerušeno uživatelem";
// A board whose BIOS reports a serial number above this has one.
const unsigned int kSerialBase = 44690000;
// Boards of a type without this have no RS-422 channels.
const char kRS422Type[] = ".4";
const unsigned int kAllSteps = 0x7F;

// The full test's steps.
enum
{
    STEP_BIOS,
    STEP_SERIAL,
    STEP_RAM,
    STEP_WATCHDOG,
    STEP_TRANSFER,
    STEP_RTC,
    STEP_DEFORM,
    STEP_COUNT,
};

}  // namespace

// What Velto01Kit's shared dialogs and tests show differently: its transfer
// messages from 40, the focus stays where it is at the end of a run, and the
// transfer is its only test of the family's.
extern const _KAPRO_KIT g_Velto01Kit = {kModule, 40, 0, 0, 0, MSG_TRANSFER_422_TITLE, 0, 0};
extern const _KAPRO_DIALOG g_Transfer422Dialog = KaproTransferDialog(IDD_V01_TRANSFER_422, kModule, IDI_V01_IDLE);

// ---------------------------------------------------------------- picture

CBitmapDialog::CBitmapDialog(void* hParent, void* hModule)
    : CMyDialog(IDD_V01_BITMAP, nullptr, hParent), m_hModule(hModule), m_nBitmap(0), m_hBitmap(nullptr)
{}

CBitmapDialog::~CBitmapDialog()
{
    if (m_hBitmap) DeleteObject(m_hBitmap);
}

int CBitmapDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CBitmapDialog::OnInitDialog()
{
    if (!m_hBitmap)
        m_hBitmap = LoadBitmapA(static_cast<HINSTANCE>(m_hModule), MAKEINTRESOURCEA(m_nBitmap));
    if (m_hBitmap)
        ::SendMessageA(static_cast<HWND>(GetDlgItem(IDC_BITMAP_PICTURE)), STM_SETIMAGE, IMAGE_BITMAP,
                       reinterpret_cast<LPARAM>(m_hBitmap));
    return 1;
}

int CBitmapDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) != IDOK || HIWORD(wParam) != BN_CLICKED) return 0;
    EndDialog(KAPRO_PASSED);
    return 1;
}

// ---------------------------------------------------------------- tests

CVelto01Kit::CVelto01Kit(void* hInstance) : CKaproKitOf(hInstance), m_sBoardType(32), m_nSerialNumber(0) {}

CVelto01Kit::~CVelto01Kit() = default;

int CVelto01Kit::LoadBIOS(void* hWnd, unsigned short, int bShowBack, void*)
{
    UseControls(ICC_PROGRESS_CLASS);
    CBIOSDialog dialog(hWnd, Module());
    CDynString folvane(260);
    CDynString bios(260);
    dialog.SetImages(ImagePath(VELTO_FOLVANE_KEY, VELTO_FOLVANE_FILE, folvane),
                     ImagePath(VELTO_BIOS_KEY, VELTO_BIOS_FILE, bios));
    m_nSerialNumber = 0;
    const int r = RunDialogTest(hWnd, dialog, MSG_BIOS_TITLE, KAPRO_MSG_PASSED, bShowBack);
    if (r == KAPRO_PASSED) m_nSerialNumber = dialog.SerialNumber();
    return r;
}

int CVelto01Kit::SetSN(void* hWnd, unsigned short, int bShowBack, void*)
{
    CSNDialog dialog(hWnd, Module());
    SendTestResult(hWnd, GetMessageA(MSG_SN_TITLE), nullptr, 1, RESULT_INFO, 0);
    dialog.SetParam(m_pPortThread, this, bShowBack);
    const int r = dialog.Show(-1);
    if (r == KAPRO_PASSED) m_sBoardType.InitBuffer(dialog.ChosenType());
    return ReportResult(hWnd, r, KAPRO_MSG_PASSED);
}

int CVelto01Kit::DeformTest(void* hWnd, unsigned short, int bShowBack, void*)
{
    UseControls(ICC_PROGRESS_CLASS);
    CDeformDialog dialog(hWnd, Module());
    CDynString drumvel(260);
    dialog.SetImage(ImagePath(VELTO_DRUMVEL_KEY, VELTO_DRUMVEL_FILE, drumvel));
    return RunDialogTest(hWnd, dialog, MSG_DEFORM_TITLE, KAPRO_MSG_FINISHED, bShowBack);
}

int CVelto01Kit::ShowWiring(void* hWnd, unsigned int nBitmap)
{
    CBitmapDialog picture(hWnd, Module());
    picture.SetBitmap(nBitmap);
    return picture.Show(-1);
}

int CVelto01Kit::IdentifyAndNumber(void* hWnd, unsigned short wTestMode)
{
    // Until the unit is identified; closing the picture is the way out.
    for (;;)
    {
        const int shown = ShowWiring(hWnd, IDB_V01_WIRING_RUN);
        if (shown != KAPRO_PASSED) return shown <= 0 ? shown : KAPRO_USER_BREAK;
        // The port of the last identification.
        const char* product = GetProductName(hWnd, nullptr, KAPRO_TEST_INFO);
        if (product && !lstrcmpiA(product, kNoTest)) break;
        SendTestResult(hWnd, nullptr, kBroken, 1, RESULT_ERROR, 0);
    }
    if (m_nSerialNumber > kSerialBase)
    {
        char question[64];
        std::snprintf(question, sizeof question, "Má deska výrobní číslo %08u?", m_nSerialNumber);
        if (MessageBoxA(static_cast<HWND>(hWnd), question, kModule, MB_YESNO | MB_ICONQUESTION) == IDYES)
            return KAPRO_PASSED;
    }
    return SetSN(hWnd, wTestMode, 0, nullptr);
}

int CVelto01Kit::AutoTest(void* hWnd, unsigned short wTestMode, void*)
{
    KaproReplaceFirst(m_sValue, GetMessageA(KAPRO_MSG_FULL_TEST), "%s", kModule);
    SendTestResult(hWnd, m_sValue.GetString(), nullptr, 1, RESULT_INFO, 0);
    m_sBoardType.InitBuffer("");
    unsigned int passed = 0;
    int step = STEP_BIOS;
    int skipped = 0;  // the RS-422 step, for the board type
    while (step < STEP_COUNT)
    {
        int r;
        switch (step)
        {
            case STEP_BIOS:
                r = ShowWiring(hWnd, IDB_V01_WIRING_BIOS);
                if (r == KAPRO_PASSED) r = LoadBIOS(hWnd, wTestMode, 0, nullptr);
                break;
            case STEP_SERIAL: r = IdentifyAndNumber(hWnd, wTestMode); break;
            case STEP_RAM: r = RAMTest(hWnd, wTestMode, 0); break;
            case STEP_WATCHDOG: r = WatchdogTest(hWnd, wTestMode, 1); break;
            case STEP_TRANSFER:
            {
                const char* type = m_sBoardType.GetString();
                skipped = type && *type && !std::strstr(type, kRS422Type);
                r = skipped ? KAPRO_PASSED : Transfer232Test(hWnd, wTestMode, 1);
                break;
            }
            case STEP_RTC: r = RTCTest(hWnd, wTestMode, 1); break;
            default: r = DeformTest(hWnd, wTestMode, 1, nullptr); break;
        }
        if (r < 1 || r == KAPRO_USER_BREAK) return r;
        // The later steps need the new BIOS.
        if (step == STEP_BIOS && r != KAPRO_PASSED) return KAPRO_USER_BREAK;
        if (r == KAPRO_PASSED) passed |= 1u << step;
        if (r == KAPRO_FAILED) passed &= ~(1u << step);
        if (r == KAPRO_BACK && step > STEP_SERIAL)
            step -= step == STEP_RTC && skipped ? 2 : 1;
        else
            ++step;
    }
    const int all = passed == kAllSteps;
    SendTestResult(hWnd, nullptr, GetMessageA(all ? KAPRO_MSG_FULL_PASSED : KAPRO_MSG_FULL_FAILED), 1,
                   all ? RESULT_SUCCESS : RESULT_ERROR, 0);
    m_sBoardType.InitBuffer("");
    return KAPRO_PASSED;
}

namespace {
CVelto01Kit g_Test(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {KAPRO_TESTER_ID, &g_Test, nullptr};
