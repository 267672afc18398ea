// VorkRig in Quillan's hands, shared by the end-to-end runs of its kits: the
// tester chosen with its port, and the Tests-menu commands that identify the
// module first.
#pragma once

#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"

namespace vork_e2e {

// VorkRig's start dialog: it ends by itself once the module answered.
constexpr char kWaitStart[] = "wait dialog \"Test starting and initialization\"";

// The selection lines of VorkRig: its port dialog opened from the tester
// selection, the robot lines checks run on it, the line chosen; the tester
// stays selected.
inline std::vector<std::string> ChooseVork(const std::string& port, const std::vector<std::string>& checks = {})
{
    std::vector<std::string> s = {e2e::kWaitSelection, "expect-enabled 1", "select 32791 \"VORK - *\"", "click 33793",
                                  "wait dialog \"Port settings\""};
    e2e::text::Append(s, checks);
    e2e::text::Append(s, {"select 32777 " + e2e::text::Quote(port), "expect-enabled 32775", "click 32775", "wait-gone",
                          "use dialog \"Tester selection (F1 - help)\"", "expect-item 32791 \"VORK - *\""});
    return s;
}

// A Tests-menu command that identifies the module: the start dialog ends
// by itself (the module always waits); then the lines more.
inline std::vector<std::string> Identified(int nTest, const std::vector<std::string>& more)
{
    std::vector<std::string> s = {"use window \"Tester\"", "command " + std::to_string(1500 + nTest), kWaitStart,
                                  "wait-gone"};
    e2e::text::Append(s, more);
    return s;
}

}  // namespace vork_e2e
