// Fuzzer of the EEPROM dump reader and of the cache fed with any image.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/eeprom_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    unsigned char eeprom[512];
    if (EEPROMDumpRead(text.data(), text.size(), eeprom))
    {
        std::vector<char> again(EEPROM_DUMP_BODY + 8);
        if (EEPROMDumpText(eeprom, eeprom + 256, "", "", again.data(), again.size()) != EEPROM_DUMP_BODY)
            __builtin_trap();
    }
    if (size >= 512)
    {
        CEEPROMCache c;
        for (int p = 0; p < 4; ++p)
            c.WriteDataPage(data + p * 128, static_cast<unsigned short>((p % 2) * 128), 128, p < 2);
        c.SaveEEPROMContent();
        c.RecalcCRC();
    }
    return 0;
}
