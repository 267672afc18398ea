// Queld12ABKit: the test library of the QUELD-12A/B bargraph indicators;
// see queld12abkit.h.  Its texts, its one static test object and the test
// operations.
#include "testers/queld/queld12abkit/queld12abkit.h"

#include <windows.h>

#include <string>

#include "testers/frame/frameexports.h"
#include "testers/frame/frametext.h"
#include "testers/queld/common/queld_config_text.h"
#include "testers/queld/queld12abkit/bar_dialogs.h"
#include "testers/queld/queld12abkit/resource.h"
#include "testers/queld/rask/rask_protocol.h"
#include "testers/vork/builder/command_text.h"

namespace {

const char* const kSupported[] = {Q12_MODULE, "QUELD-12A", "QUELD-12B"};

const _TESTER_TEXT kMessages[] = {
    {21, "Indicator full test"},
    {22, "Indicator %s configuration"},
    {23, "indicator configuration: address %d; %d Bd, parity %s"},
    {24, "indicator configuration has been succesfully finished"},
    {25, "indicator configuration error"},
    {26, "user break"},
    {27, "Indicator test"},
    {28, "indicator test finished"},
    {29, "Offline indicator %s configuration"},
    {30, "user break"},
    {31, "Configuration write error!"},
    {32, "Indicator address:\n\n\texpected value is from 0 to 255\t\t\n\nConfiguration entry can not continue!"},
    {33, "Answer delay:\n\n\texpected value is from 0 to 254\t\t\n\nConfiguration entry can not continue!"},
    {34, "SW watch-dog time:\n\n\texpected value is from 0 to 65535\t\t\n\nConfiguration entry can not continue!"},
    {35,
     "Other inicialization contains errors.\n\nNow will be opened extended configuration dialogue to be "
     "acknowledge (changes will be done automaticaly)."},
    {36,
     "State after watch-dog contains errors.\n\nNow will be opened after watchdog state configuration dialogue "
     "to be acknowledge (changes will be done automaticaly)."},
    {37, "File open error!"},
    {38, "File read error!"},
    {39, "File create error!"},
    {40, "File has been succesfully saved."},
    {41, "Display address:\n\n\texpected value is from 0 to 255\t\t\n\nCommand entry can not continue!"},
    {42, "Answer delay:\n\n\texpected value is from 0 to 254\t\t\n\nCommand entry can not continue!"},
    {43, "Watch-dog time:\n\n\texpected value is from 1 to 65535\t\t\n\nCommand entry can not continue!"},
    {44, "Pause:\n\n\texpected value is from 1 to 255\t\t\n\nCommand entry can not continue!"},
};

const _TESTER_TEXT kDialogs[] = {
    {2010, "Indicator setting"},
    {2011, "Manual text setting"},
    {2012, "Indicator test"},
    {2013, "Manual text setting"},
    {2014, "Manual command entry"},
    {2015, "Parameters setting "},
    {2016, "Watch-Dog time setting"},
    {2017, "Pause setting"},
    {2018, "Text to send"},
    {2019, "Indicator settings"},
    {2020, "Separate LED setting"},
    {2021, "Separate LED setting"},
    {2022, "Current display configuration"},
    {2023, "Indicator setting (offline)"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {2010, 2, "Cancel"},
    {2010, 32770, "use"},
    {2010, 32771, "without response"},
    {2010, 32772, "WatchDog [ms]"},
    {2010, 32780, "Set"},
    {2010, 32784, "inverted"},
    {2010, 32785, "inverted"},
    {2010, 32786, "inverted"},
    {2010, 32787, "Init state"},
    {2010, 32788, "Init state"},
    {2010, 32789, "Init state"},
    {2010, 32790, "Init state"},
    {2010, 32795, "Module:"},
    {2010, 32796, "Version:"},
    {2010, 32797, "Baud rate:"},
    {2010, 32798, "Parity:"},
    {2010, 32799, "Address (0 - 255):"},
    {2010, 32800, "Answer delay [ms]:"},
    {2010, 32801, "CRC:"},
    {2010, 32802, "Bar height:"},
    {2010, 32803, "1. bar (0):"},
    {2010, 32804, "2. bar (1):"},
    {2010, 32805, "3. bar (2):"},
    {2010, 32806, "4. bar (3):"},
    {2010, 32807, "Other inicialization:"},
    {2010, 32808, "After watchdog state:"},
    {2011, 32797, "Original message:"},
    {2012, 1, "OK"},
    {2012, 32803, "Counter S1 state (mod 256):"},
    {2012, 32804, "Counter S2 state (mod 256):"},
    {2012, 32808, "Current input S1 state:"},
    {2012, 32810, "Current input S2 state:"},
    {2012, 32832, "RESET count:"},
    {2013, 1, "OK"},
    {2013, 2, "Cancel"},
    {2013, 32799, "Inicialization command:"},
    {2014, 2, "Cancel"},
    {2014, 32851, "Parameters"},
    {2014, 32852, "WatchDog time"},
    {2014, 32853, "Pause"},
    {2014, 32854, "Restart"},
    {2014, 32855, "Restart SWDT"},
    {2014, 32856, "Indicator's bar"},
    {2014, 32857, "Indicator's map"},
    {2014, 32858, "Setting"},
    {2014, 32859, "Send text"},
    {2014, 32862, "Delete"},
    {2014, 32863, "OK"},
    {2014, 32864, "Command list (in process order):"},
    {2015, 2, "Cancel"},
    {2015, 32874, "without response"},
    {2015, 32875, "use"},
    {2015, 32876, "Set"},
    {2015, 32877, "Baud rate [Bd]:"},
    {2015, 32878, "Parity:"},
    {2015, 32879, "Address (0 - 255):"},
    {2015, 32880, "Answer delay [ms]:"},
    {2015, 32881, "CRC:"},
    {2016, 2, "Cancel"},
    {2016, 32880, "WatchDog Time [ms]:"},
    {2016, 32882, "Set"},
    {2017, 2, "Cancel"},
    {2017, 32886, "Set"},
    {2017, 32887, "Pause [doba ve 100ms]:"},
    {2018, 2, "Cancel"},
    {2018, 32891, "Set"},
    {2018, 32892, "Text to send:"},
    {2019, 2, "Cancel"},
    {2019, 32987, "inverted"},
    {2019, 32988, "inverted"},
    {2019, 32989, "inverted"},
    {2019, 32990, "Set"},
    {2019, 32991, "Bar height:"},
    {2019, 32992, "1. bar (0):"},
    {2019, 32993, "2. bar (1):"},
    {2019, 32994, "3. bar (2):"},
    {2019, 32995, "4. bar (3):"},
    {2020, 2, "Cancel"},
    {2020, 33001, "OK"},
    {2020, 33002, "1. bar"},
    {2020, 33003, "2. bar"},
    {2020, 33004, "3. bar"},
    {2020, 33005, "4. bar"},
    {2021, 2, "Cancel"},
    {2021, 32997, "OK"},
    {2021, 32998, "Set for"},
    {2021, 32999, "bar height"},
    {2021, 33000, "1. bar"},
    {2021, 33001, "2. bar"},
    {2021, 33002, "3. bar"},
    {2021, 33003, "4. bar"},
    {2022, 1, "OK"},
    {2022, 33012, "Address:"},
    {2022, 33013, "Baud rate [Bd]:"},
    {2022, 33014, "Parity:"},
    {2022, 33015, "Answer delay [ms]:"},
    {2022, 33016, "Watchdog time [ms]:"},
    {2022, 33017, "Bar height:"},
    {2022, 33018, "CRC"},
    {2023, 2, "Cancel"},
    {2023, 32047, "Baud rate:"},
    {2023, 32048, "Parity:"},
    {2023, 32049, "Address (0 - 255):"},
    {2023, 32050, "Answer delay [ms]:"},
    {2023, 32051, "CRC:"},
    {2023, 32052, "Bar height:"},
    {2023, 32053, "1. bar (0):"},
    {2023, 32054, "2. bar (1):"},
    {2023, 32055, "3. bar (2):"},
    {2023, 32056, "4. bar (3):"},
    {2023, 32057, "Other inicialization:"},
    {2023, 32058, "After watchdog state:"},
    {2023, 33020, "use"},
    {2023, 33021, "without response"},
    {2023, 33022, "WatchDog [ms]"},
    {2023, 33034, "inverted"},
    {2023, 33035, "inverted"},
    {2023, 33036, "inverted"},
    {2023, 33037, "Init state"},
    {2023, 33038, "Init state"},
    {2023, 33039, "Init state"},
    {2023, 33040, "Init state"},
    {2023, 33045, "Load from file"},
    {2023, 33046, "Save to file"},
};

}  // namespace

extern const _TEST_FRAME_TABLE g_Queld12ABKitTable = FrameTestTable(
    Q12_MODULE, TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
    {Q12_MSG_FULL, Q12_MSG_LIST_PAUSE, IDD_Q12_SETUP, IDD_Q12_OFFLINE}, FrameTexts(kMessages, kDialogs, kControls));

CQueld12ABKit::CQueld12ABKit(void* hInstance) : CTestFrame(hInstance) {}

CQueld12ABKit::~CQueld12ABKit() = default;

void CQueld12ABKit::Title(void* hWnd, unsigned int nMessage, int bModule)
{
    if (bModule)
    {
        FrameSubstitute(m_sAnswer, GetMessageA(nMessage), Q12_MODULE);
        TitleLine(hWnd, m_sAnswer.GetString());
    }
    else
        TitleLine(hWnd, GetMessageA(nMessage));
}

int CQueld12ABKit::Autotest(void* hWnd)
{
    Title(hWnd, Q12_MSG_FULL, 0);
    if (DisplaySetup(hWnd) == QUELD_SETUP_DONE) TestDisplay(hWnd);
    return QUELD_DONE;
}

int CQueld12ABKit::DisplaySetup(void* hWnd)
{
    Title(hWnd, Q12_MSG_SETUP_TITLE, 1);
    CSetupDisplayDialog dialog(hWnd, GetInstanceDLL(), this);
    const int r = dialog.Show(-1);
    if (r == 1)
    {
        CDisplayEEPROM& m = dialog.GetModel();
        const std::string line = builder::ConfigLine(GetMessageA(Q12_MSG_SETUP_CONFIG),
                                                     static_cast<unsigned>(m.GetConfig()),
                                                     static_cast<unsigned>(m.GetAddress()), m.GetSpeed());
        TextLine(hWnd, line.c_str(), RESULT_CONFIG);
        TextLine(hWnd, GetMessageA(Q12_MSG_SETUP_DONE), RESULT_SUCCESS);
        return QUELD_SETUP_DONE;
    }
    TextLine(hWnd, GetMessageA(r == 7 ? Q12_MSG_SETUP_ERROR : Q12_MSG_SETUP_BREAK), RESULT_ERROR);
    return QUELD_DONE;
}

int CQueld12ABKit::ShowConfigure(void* hWnd)
{
    CShowConfigureDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueld12ABKit::TestDisplay(void* hWnd)
{
    Title(hWnd, Q12_MSG_TEST_TITLE, 0);
    CTestDisplayDialog::SetParams(this);
    CTestDisplayDialog dialog(hWnd, GetInstanceDLL());
    dialog.Show(-1);
    TextLine(hWnd, GetMessageA(Q12_MSG_TEST_END), RESULT_INFO);
    return QUELD_DONE;
}

int CQueld12ABKit::ManualText(void* hWnd)
{
    CManualTextDialog dialog(hWnd, GetInstanceDLL());
    dialog.SetParams(this);
    dialog.Show(-1);
    return QUELD_DONE;
}

int CQueld12ABKit::OfflineConfig(void* hWnd)
{
    Title(hWnd, Q12_MSG_OFFLINE_TITLE, 1);
    COfflineDisplayDialog dialog(hWnd, GetInstanceDLL(), this);
    dialog.Show(-1);
    TextLine(hWnd, GetMessageA(Q12_MSG_OFFLINE_END), RESULT_INFO);
    return QUELD_DONE;
}

namespace {
CQueld12ABKit g_Kit(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, &g_Kit, nullptr};
