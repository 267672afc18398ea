// The counter-mode editor of the VORK kits with counter modes: one block of
// an edge list and two width fields per counting input (or input group),
// its records built and read by the kit's texts.  Each kit's
// CCounterModeDialog is this editor with its VorkCounterTable
// (CVorkCounterModeDialog).
#pragma once

#include <string>

#include "testers/frame/frametables.h"
#include "testers/vork/setup/vork_script.h"
#include "testers/vork/setup/vork_setup.h"

struct VorkCounterTable
{
    unsigned int nTemplate;
    int nBlocks;
    unsigned int nEdgeFirst;  // block i: its edge list nEdgeFirst + 3i, its high and low widths after it
    unsigned int nSet;
    unsigned int nItems[2];    // the edge list's entries (messages)
    int nItemEdges[2];         // the edge each entry stands for; the first is the default
    unsigned int nWidthFirst;  // the refusals, two a block: high, low
    unsigned nMaxWidth;
    std::string (*pText)(unsigned address, bool bChecksum, const vorkscript::Counter* c);
    void (*pRead)(const std::string& text, vorkscript::Counter* c, bool* named);
};

// The counter table of a kit, P its prefix, NS the namespace of its texts
// (kMaxWidth, CounterText, ReadCounterText): template IDD_##P##_COUNTERS,
// block i's edge list 32885 + 3i with its high and low widths after it, the
// width refusals from P##_MSG_WIDTH_FIRST; the edge list's two entries
// (message, edge), the first the default.
#define VORK_COUNTER_TABLE(P, NS, BLOCKS, SET, ITEM1, EDGE1, ITEM2, EDGE2)                                          \
    {                                                                                                               \
        IDD_##P##_COUNTERS, BLOCKS, 32885, SET, {ITEM1, ITEM2}, {EDGE1, EDGE2}, P##_MSG_WIDTH_FIRST, NS::kMaxWidth, \
            NS::CounterText, NS::ReadCounterText                                                                    \
    }

// The setup table of a kit with counter modes, P its prefix (its messages
// P##_MSG_..., its templates IDD_##P##_...): the counter modes are the
// generated records (field 32789, its editor 32790, the same editor
// offline, an empty field allowed), the composed script is measured, the
// view shows no input kinds.  TWINS is the offline fields' array.
#define VORK_COUNTER_SETUP(P, NAME, TYPE, OUTPUTS, TEXTS, BUILDER, COUNTER_TEXT, EDITOR, TWINS, LOAD, SAVE)          \
    {                                                                                                                \
        NAME, TYPE, OUTPUTS, IDD_##P##_SETUP, IDD_##P##_OFFLINE, IDD_##P##_VIEW, TEXTS,                              \
            {P##_MSG_WRITE_ERROR, nullptr}, {P##_MSG_TOO_LONG, nullptr}, {P##_MSG_BAD_ADDRESS, nullptr},             \
            {P##_MSG_BAD_DELAY, nullptr}, {P##_MSG_BAD_WATCHDOG, nullptr}, {P##_MSG_BAD_COUNTERS, nullptr},          \
            {P##_MSG_BAD_INIT, nullptr}, {P##_MSG_BAD_AFTER_WATCHDOG, nullptr}, {P##_MSG_CREATE_ERROR, nullptr},     \
            {P##_MSG_SAVED, nullptr}, {P##_MSG_OPEN_ERROR, nullptr}, {P##_MSG_READ_ERROR, nullptr},                  \
            {P##_MSG_USED, nullptr}, {P##_MSG_UNUSED, nullptr}, {P##_MSG_NO_ANSWER, nullptr}, BUILDER, 32789, 32790, \
            COUNTER_TEXT, EDITOR, nullptr, {0, nullptr}, nullptr, TWINS,                                             \
            static_cast<int>(sizeof TWINS / sizeof TWINS[0]), LOAD, SAVE, 0, 0                                       \
    }

// Results 1 with GetCommand the built records, 2 cancelled.
class CVorkCounterDialog : public CVorkKitDialog
{
public:
    CVorkCounterDialog(const VorkCounterTable& table, const _TESTER_TEXT_TABLE& texts, const char* pCaption,
                       CVorkRig* pKit, void* hOwner);
    ~CVorkCounterDialog() override;

    void SetParams(unsigned char address, int bChecksum, const std::string& text);
    const std::string& GetCommand() const { return m_sCommand; }

    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnClose() override;

private:
    void ShowCommand();
    bool CheckValues(vorkscript::Counter* c);

    const VorkCounterTable& m_Table;
    std::string m_sText, m_sCommand;
    unsigned m_nAddress = 0;
    bool m_bChecksum = false;
};

// A kit's counter-mode editor: the editor on the kit's counter table, with
// the kit's texts and its module's name as the caption.
template <const VorkCounterTable& Counters, const _TEST_FRAME_TABLE& Kit>
class CVorkCounterModeDialog : public CVorkCounterDialog
{
public:
    CVorkCounterModeDialog(CVorkRig* pKit, void* hOwner)
        : CVorkCounterDialog(Counters, Kit.sTexts, Kit.pModuleName, pKit, hOwner)
    {}
};
