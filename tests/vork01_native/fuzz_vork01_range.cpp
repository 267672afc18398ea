// A range field's text comes from a module's stored script or a file: any
// bytes.  Both editors' readers must stay inside the text and give limits
// and sockets in range; the builder's list must read and re-derive it; a
// file the offline editor accepts is a whole script.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/vork/setup/vork_script.h"
#include "testers/vork/vork01kit/vork01_file.h"
#include "testers/vork/vork01kit/vork01_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    vork01::Range ranges[vork01::kInputCount];
    bool found[vork01::kInputCount] = {};
    vork01::ReadOldRangeText(text, ranges, found);
    for (const vork01::Range& r : ranges)
        if (r.decimals < 0 || r.decimals > vork01::kMaxDecimals) __builtin_trap();
    vork01::InputSetting inputs[vork01::kInputCount];
    vork01::ReadNewRangeText(text, inputs);
    for (const vork01::InputSetting& in : inputs)
        if (in.socket < -1 || in.socket >= vork01::kItemCount || in.alternative < 0 || in.alternative > 1)
            __builtin_trap();
    builder::CommandList list(vork01::Vork01Builder());
    list.Read(text, size ? data[0] : 0, size > 1 && (data[1] & 1));
    const std::string once = list.Collect();
    list.Rederive(0);
    if (list.Collect() != once) __builtin_trap();  // re-deriving is stable
    std::string init, after;
    vorkscript::SplitStoredScript(text, VORK_TYPE_01, false, &init, &after);
    std::string value;
    vork01::ReplyValueText(text, true, &value);
    vork01::CleanLimitText(text);
    std::string script;
    if (vork01::CheckFileText(text, &script) == vork01::kFileScript &&
        (script.size() > static_cast<size_t>(vork01::kFileLimit) || script.find('!') == std::string::npos))
        __builtin_trap();
    return 0;
}
