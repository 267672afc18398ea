// Queld12ATKit: the test library of the QUELD-12A/T indicator (one bargraph),
// the row of the /T bargraph design (queld12t.h) with its texts, and its
// one static test object.
#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/queld/queld12tkit/queld12t_texts.h"

extern const _QUELD_12T_VARIANT g_Queld12TVariant = {"QUELD-12A/T", 50, 2030, 1};

namespace {

const char* const kSupported[] = {"QUELD-12A/T"};
const _TESTER_TEXT kMessages[] =
    QUELD_12T_MESSAGES(50, "Indicator %s configuration", "Offline display %s configuration");
const _TESTER_TEXT kDialogs[] = QUELD_12T_DIALOGS(2030);
const _TESTER_CONTROL_TEXT kControls[] = QUELD_12T_CONTROLS(2030);

}  // namespace

extern const _TEST_FRAME_TABLE g_Queld12ATKitTable = FrameTestTable(
    "QUELD-12A/T", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
    {50, 50 + QUELD_12T_MESSAGES - 1, 2030, 2030 + QUELD_12T_DLG_OFFLINE}, FrameTexts(kMessages, kDialogs, kControls));

class CQueld12ATKit : public CTestFrame<CQueld12TKit, g_Queld12ATKitTable>
{
public:
    explicit CQueld12ATKit(void* hInstance) : CTestFrame(hInstance) {}
};

namespace {
CQueld12ATKit g_Kit(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, &g_Kit, nullptr};
