// Queld12BTKit: the test library of the QUELD-12B/T indicator (two bargraphs),
// the row of the /T bargraph design (queld12t.h) with its texts, and its
// one static test object.
#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/queld/queld12tkit/queld12t_texts.h"

extern const _QUELD_12T_VARIANT g_Queld12TVariant = {"QUELD-12B/T", 70, 2040, 2};

namespace {

const char* const kSupported[] = {"QUELD-12B/T"};
const _TESTER_TEXT kMessages[] =
    QUELD_12T_MESSAGES(70, "Inidcator %s configuration", "Offline indicator %s configuration");
const _TESTER_TEXT kDialogs[] = QUELD_12T_DIALOGS(2040);
const _TESTER_CONTROL_TEXT kControls[] = QUELD_12T_CONTROLS(2040);

}  // namespace

extern const _TEST_FRAME_TABLE g_Queld12BTKitTable = FrameTestTable(
    "QUELD-12B/T", TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
    {70, 70 + QUELD_12T_MESSAGES - 1, 2040, 2040 + QUELD_12T_DLG_OFFLINE}, FrameTexts(kMessages, kDialogs, kControls));

class CQueld12BTKit : public CTestFrame<CQueld12TKit, g_Queld12BTKitTable>
{
public:
    explicit CQueld12BTKit(void* hInstance) : CTestFrame(hInstance) {}
};

namespace {
CQueld12BTKit g_Kit(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, &g_Kit, nullptr};
