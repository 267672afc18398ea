// A display's configuration text comes from the display or from a file: any
// bytes.  Both walks must end, stay inside their buffers and leave the
// getters in range, with either checksum mode and any digit count.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "testers/queld/queldrig/display_eeprom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t mode = data[0], count = data[1];
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    CDisplayEEPROM e;
    e.SetInitParam(static_cast<unsigned char>(mode & 0x0F), count, mode & 0x10);
    e.SaveEEPROM(text.c_str());  // the walk sees the text up to a zero byte
    const int r = e.Parse();
    if (r != 0 && r != 1) __builtin_trap();
    if (e.GetAddress() < 0 || e.GetAddress() > 255 || e.GetConfig() < 0 || e.GetConfig() > 255) __builtin_trap();
    if (e.GetCount() < 0 || e.GetCount() > 255 || e.GetBrightness() < 0 || e.GetBrightness() > 15) __builtin_trap();
    if (e.GetBargrafHeight() != 3 && e.GetBargrafHeight() != 4) __builtin_trap();
    if (e.GetBargrafConfig() < 0 || e.GetBargrafConfig() > 7) __builtin_trap();
    // The text is the default "----" or a part of a record.
    if (!e.GetText() || (strlen(e.GetText()) > text.size() && strcmp(e.GetText(), "----") != 0)) __builtin_trap();
    for (int i = -1; i <= 4; ++i) (void)(e.GetBargrafMap(i) + e.GetBargrafBar(i));
    if (e.ParseRask() != 1) __builtin_trap();
    if (e.GetSpeed() < 0 || e.GetSpeed() > 255 || e.GetConfig() != 0x30) __builtin_trap();
    return 0;
}
