// Fuzzer of the ModBus echo reader.
#include <cstddef>
#include <cstdint>

#include "comm/modbuslinkhost/echoreader.h"
#include "comm/modbuslinkhost/modbus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    CModBusEchoReader reader(data[0]);
    for (size_t i = 1; i < size; ++i)
    {
        if (!reader.Feed(data[i])) continue;
        const unsigned char* e = reader.Echo();
        if (e[0] != 5 || e[1] != 0x10 || e[5] != data[0]) __builtin_trap();
    }
    CModBus m(5);
    unsigned char n = static_cast<unsigned char>(size - 1 > 247 ? 247 : size - 1);
    if (m.PresetMultipleRegisters(0, n / 2, n, const_cast<uint8_t*>(data + 1)) != n + 9) __builtin_trap();
    return 0;
}
