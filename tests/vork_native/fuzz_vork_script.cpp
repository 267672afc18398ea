// A module's stored script comes from the module or from a file: any bytes.
// The walk must end, stay inside its buffers and leave the getters in range,
// with either checksum mode and every module type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/vork/vorkrig/vork_eeprom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int kTypes[] = {VORK_TYPE_UPLOAD, VORK_TYPE_01, VORK_TYPE_02, VORK_TYPE_04};
    CVORK_EEPROM e;
    e.SetInitParam(static_cast<unsigned char>(mode & 0x0F), mode & 0x10);
    e.SaveEEPROM(text.c_str());  // the walk sees the text up to a zero byte
    const int r = e.Parse(kTypes[(mode >> 5) & 3]);
    if (r != 0 && r != 1) __builtin_trap();
    if (e.GetAddress() < 0 || e.GetAddress() > 255 || e.GetConfig() < 0 || e.GetConfig() > 255) __builtin_trap();
    for (unsigned char i = 0; i < 16; ++i)
    {
        if (e.GetSelection(i) >= VORK_ITEM_COUNT || e.GetReal(i) > 4 || e.GetAlter(i) > 1) __builtin_trap();
        if (e.GetEdge(i) > 8 || !e.GetInputK123(i)) __builtin_trap();
    }
    // A second walk of the same text starts from where the first ended.
    if (e.Parse(VORK_TYPE_04) < 0) __builtin_trap();
    return 0;
}
