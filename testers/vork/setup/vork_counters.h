// The counter-mode editor of the VORK kits with counter modes: one block of
// an edge list and two width fields per counting input (or input group),
// its records built and read by the kit's texts.  Each kit's
// CCounterModeDialog is this editor with its VorkCounterTable.
#pragma once

#include <string>

#include "testers/vork/setup/vork_script.h"
#include "testers/vork/setup/vork_setup.h"

struct VorkCounterTable
{
    unsigned int nTemplate;
    int nBlocks;
    unsigned int nEdgeFirst;  // block i: its edge list nEdgeFirst + 3i, its high and low widths after it
    unsigned int nSet;
    unsigned int nItems[2];   // the edge list's entries (messages)
    int nItemEdges[2];        // the edge each entry stands for; the first is the default
    unsigned int nWidthFirst;  // the refusals, two a block: high, low
    unsigned nMaxWidth;
    std::string (*pText)(unsigned address, bool bChecksum, const vorkscript::Counter* c);
    void (*pRead)(const std::string& text, vorkscript::Counter* c, bool* named);
};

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
