// Fuzzer of the KAPRO reply scanner and of the readers of the monitor's
// replies: the input is cut into reads at the positions its first bytes
// name, and the text found goes through every reader of reply texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/kapro_native/kapro_links.h"
#include "testers/kapro/monitor/monitor_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    // The first byte: how many bytes each read takes (1 to 64).
    const size_t slice = static_cast<size_t>(data[0] % 64) + 1;
    std::vector<kapro_test::Bytes> reads;
    for (size_t i = 1; i < size; i += slice)
        reads.push_back(kapro_test::Bytes(data + i, data + (i + slice < size ? i + slice : size)));
    kapro_test::ScriptLink link(reads);
    CMonitorScanner scanner;
    const int r = scanner.ScanReply(link, "T:RTC\n", (data[0] & 0x80) ? "O.K." : nullptr);
    if (r > 0 && static_cast<size_t>(r) >= KAPRO_REPLY_SIZE) __builtin_trap();

    const char* text = scanner.Reply();
    int s = 0;
    KaproReadSwitch(text, &s);
    if (s < 0 || s > 15) __builtin_trap();
    _KAPRO_CLOCK clock;
    if (KaproReadClock(text, &clock) == KAPRO_CLOCK_OK)
    {
        CDynString shown;
        KaproClockText(clock, "????", shown);
    }
    CRawText raw;
    raw.Append(data, static_cast<int>(size));
    if (raw.Length() > CRawText::RAW_TEXT_MAX || std::strlen(raw.Text()) != static_cast<size_t>(raw.Length()))
        __builtin_trap();
    KaproBannerComplete(raw.Text());
    KaproIdentComplete(raw.Text());
    CDynString value;
    KaproIdentValue(raw.Text(), "sn=", value);
    CDynString message;
    KaproReplaceFirst(message, "time error (%s)", "%s", text);
    return 0;
}
