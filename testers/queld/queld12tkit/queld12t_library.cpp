// The test library of a /T bargraph indicator, one source built into each:
// QUELD-12A/T (one bargraph, Queld12ATKit) and QUELD-12B/T (two,
// Queld12BTKit).  The target's QUELD_12T_LETTER (A or B) picks the
// library's row of kRows (the variant of the design, queld12t.h, and the
// two titles whose texts differ) and names its table and class; the rest is
// the same for both: the texts from the row's numbers, the frame table and
// one static test object.
#include "testers/frame/frameexports.h"
#include "testers/frame/testframe.h"
#include "testers/queld/queld12tkit/queld12t_texts.h"

#define QUELD_12T_CAT(a, b, c) a##b##c
#define QUELD_12T_NAME(a, b, c) QUELD_12T_CAT(a, b, c)
#define QUELD_12T_ROW_A 0
#define QUELD_12T_ROW_B 1
#define QUELD_12T_ROW QUELD_12T_NAME(QUELD_12T_ROW_, QUELD_12T_LETTER, )
#define QUELD_12T_TABLE QUELD_12T_NAME(g_Queld12, QUELD_12T_LETTER, TKitTable)
#define QUELD_12T_KIT QUELD_12T_NAME(CQueld12, QUELD_12T_LETTER, TKit)

namespace {

struct Queld12TRow
{
    _QUELD_12T_VARIANT sVariant;
    const char* pSetupTitle;    // message QUELD_12T_MSG_SETUP_TITLE
    const char* pOfflineTitle;  // message QUELD_12T_MSG_OFFLINE_TITLE
};

constexpr Queld12TRow kRows[] = {
    {{"QUELD-12A/T", 50, 2030, 1}, "Indicator %s configuration", "Offline display %s configuration"},
    {{"QUELD-12B/T", 70, 2040, 2}, "Inidcator %s configuration", "Offline indicator %s configuration"},
};
constexpr const Queld12TRow& kRow = kRows[QUELD_12T_ROW];
constexpr unsigned int kFirstMessage = kRow.sVariant.nFirstMessage;
constexpr unsigned int kFirstDialog = kRow.sVariant.nFirstDialog;

}  // namespace

extern const _QUELD_12T_VARIANT g_Queld12TVariant = kRow.sVariant;

namespace {

const char* const kSupported[] = {kRow.sVariant.pModule};
const _TESTER_TEXT kMessages[] = QUELD_12T_MESSAGES(kFirstMessage, kRow.pSetupTitle, kRow.pOfflineTitle);
const _TESTER_TEXT kDialogs[] = QUELD_12T_DIALOGS(kFirstDialog);
const _TESTER_CONTROL_TEXT kControls[] = QUELD_12T_CONTROLS(kFirstDialog);

}  // namespace

extern const _TEST_FRAME_TABLE QUELD_12T_TABLE = FrameTestTable(
    kRow.sVariant.pModule, TEST_CHECK_TABLE, FrameSupported(kSupported), nullptr,
    {kFirstMessage, kFirstMessage + QUELD_12T_MESSAGES - 1, kFirstDialog, kFirstDialog + QUELD_12T_DLG_OFFLINE},
    FrameTexts(kMessages, kDialogs, kControls));

class QUELD_12T_KIT : public CTestFrame<CQueld12TKit, QUELD_12T_TABLE>
{
public:
    explicit QUELD_12T_KIT(void* hInstance) : CTestFrame(hInstance) {}
};

namespace {
QUELD_12T_KIT g_Kit(nullptr);
}  // namespace

extern const _TEST_LIBRARY g_TestLibrary = {QUELD_TESTER_ID, &g_Kit, nullptr};
