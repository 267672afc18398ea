#include "testers/vork/setup/vork_counters.h"

#include <windows.h>

#include <vector>

#include "testers/vork/builder/command_dialog.h"
#include "testers/vork/vorkrig/vorkrig.h"

namespace {
const int kResultOk = 1, kResultCancel = 2;
const unsigned kMinWidth = 1;
}  // namespace

CVorkCounterDialog::CVorkCounterDialog(const VorkCounterTable& table, const _TESTER_TEXT_TABLE& texts,
                                       const char* pCaption, CVorkRig* pKit, void* hOwner)
    : CVorkKitDialog(table.nTemplate, texts, pCaption, pKit, hOwner), m_Table(table)
{}

CVorkCounterDialog::~CVorkCounterDialog() = default;

void CVorkCounterDialog::SetParams(unsigned char address, int bChecksum, const std::string& text)
{
    m_nAddress = address;
    m_bChecksum = bChecksum != 0;
    m_sText = text;
}

int CVorkCounterDialog::OnInitDialog()
{
    CVorkKitDialog::OnInitDialog();
    for (int n = 0; n < m_Table.nBlocks; ++n)
        for (unsigned m : m_Table.nItems)
            SendDlgItemMessageA(static_cast<HWND>(m_hWnd), m_Table.nEdgeFirst + 3 * n, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(m_pKit->GetMessageA(m)));
    ShowCommand();
    return 1;
}

void CVorkCounterDialog::ShowCommand()
{
    std::vector<vorkscript::Counter> c(static_cast<size_t>(m_Table.nBlocks));
    std::vector<char> named(c.size(), 1);
    if (m_sText.empty())
        for (vorkscript::Counter& k : c) k.edge = m_Table.nItemEdges[0];
    else
    {
        bool read[32] = {};
        m_Table.pRead(m_sText, c.data(), read);
        for (size_t i = 0; i < c.size(); ++i) named[i] = read[i];
    }
    for (int n = 0; n < m_Table.nBlocks; ++n)
    {
        if (!named[n]) continue;  // the template's empty state
        const vorkscript::Counter& k = c[static_cast<size_t>(n)];
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), m_Table.nEdgeFirst + 3 * n, CB_SETCURSEL,
                            k.edge == m_Table.nItemEdges[1] ? 1 : 0, 0);
        SetDlgItemInt(m_Table.nEdgeFirst + 3 * n + 1, k.high, 0);
        SetDlgItemInt(m_Table.nEdgeFirst + 3 * n + 2, k.low, 0);
    }
}

bool CVorkCounterDialog::CheckValues(vorkscript::Counter* c)
{
    for (int n = 0; n < m_Table.nBlocks; ++n)
    {
        unsigned* widths[2] = {&c[n].high, &c[n].low};
        for (unsigned k = 0; k < 2; ++k)
        {
            const unsigned id = m_Table.nEdgeFirst + 3 * n + 1 + k;
            const unsigned long w = CBuilderDialog::ReadNumber(FieldText(id));
            if (w < kMinWidth || w > m_Table.nMaxWidth)
            {
                Warn(m_Table.nWidthFirst + 2 * n + k, id, MB_ICONEXCLAMATION);
                return false;
            }
            *widths[k] = static_cast<unsigned>(w);
        }
        // A block whose list has no entry chosen takes the first entry's
        // edge, the module's own default.
        const LRESULT item =
            SendDlgItemMessageA(static_cast<HWND>(m_hWnd), m_Table.nEdgeFirst + 3 * n, CB_GETCURSEL, 0, 0);
        c[n].edge = m_Table.nItemEdges[item == 1 ? 1 : 0];
    }
    return true;
}

int CVorkCounterDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned id = LOWORD(wParam);
    if (id == m_Table.nSet)
    {
        std::vector<vorkscript::Counter> c(static_cast<size_t>(m_Table.nBlocks));
        if (!CheckValues(c.data())) return 1;
        m_sCommand = m_Table.pText(m_nAddress, m_bChecksum, c.data());
        EndDialog(kResultOk);
        return 1;
    }
    if (id != IDCANCEL) return 0;
    EndDialog(kResultCancel);
    return 1;
}

int CVorkCounterDialog::OnClose()
{
    EndDialog(kResultCancel);
    return 1;
}
