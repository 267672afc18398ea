// The robot's answers to Kapro02Kit's dialogs that the test host and the
// Quillan tests share: the DA test's six prompts and a whole full test.
#pragma once

#include <string>
#include <vector>

namespace kapro02_test {

inline constexpr char k422[] = "wait dialog \"Data transfer COM1 <-> COM2 (RS-422)\"";
inline constexpr char kBipolar[] = "wait dialog \"Bipolar input/output test\"";
inline constexpr char kAlternate[] = "wait dialog \"Alternate input/output test\"";
inline constexpr char kDA[] = "wait dialog \"DA test\"";
inline constexpr char kAD[] = "wait dialog \"AD test\"";

// The six level prompts, each answered.
inline std::vector<std::string> Prompts()
{
    std::vector<std::string> s;
    for (const char* out : {"DA0", "DA1"})
        for (const char* level : {"maximum", "middle", "minimum"})
            s.push_back(std::string("answer ok \"Check if output ") + out + " is set to " + level + " of range.\"");
    return s;
}

inline std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The ten steps, the operator closing every dialog (no automatic closing):
// Back in the bipolar test runs the RS-422 test again; the address switch
// is never set, so the operator breaks that step off and it fails.  The
// unit's analog program sweeps its inputs ("analog sweep on").
inline std::vector<std::string> FullTestScript()
{
    const std::vector<std::string> script = {
        "wait dialog \"RAM test\"", "expect-enabled 32913", "expect-hidden 32914", "click 32913",
        "wait dialog \"Watchdog test\"", "timeout 20000", "expect-enabled 32883", "click 32883",
        k422, "expect-enabled 32822", "click 32822",
        kBipolar, "expect-enabled 32867", "click 32867",
        k422, "expect-enabled 32822", "click 32822",
        kBipolar, "expect-enabled 32866", "click 32866",
        kAlternate, "expect-enabled 32866", "click 32866",
        "wait dialog \"LED test\"", "timeout 30000", "expect-enabled 32913", "click 32913",
        "wait dialog \"Address setting test\"", "expect 32864 \"current address 0\"", "close",
        "answer yes \"Do you really want to break the test?\"", "use dialog \"Address setting test\"",
        "expect-enabled 32876", "click 32876",
        "wait dialog \"RTC test and setting\"", "expect-enabled 32894", "click 32894",
        kDA};
    return Join(Join(script, Prompts()), {"use dialog \"DA test\"", "expect-enabled 32875", "click 32875", kAD,
                                          "expect-enabled 32857", "click 32857"});
}

}  // namespace kapro02_test
