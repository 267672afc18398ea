// Fuzzer of the HELDA and ZABLE readers of outside input: the units' data
// units (ident, measurements, counter block, configuration) and the product
// database's parameter records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "testers/helda/common/db_record.h"
#include "testers/helda/common/eeprom_cache.h"
#include "testers/helda/common/unit_answer.h"
#include "testers/helda/common/unit_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> unit(data, data + size);
    const int n = static_cast<int>(size);
    char name[17];
    if (IdentProductName(unit.data(), n, name, sizeof name) >= sizeof name) __builtin_trap();
    float t, s;
    ReadHeldaMeasure(unit.data(), n, &t, &s);
    _ZABLE_COUNTERS c;
    if (ReadZableCounters(unit.data(), n, &c))
    {
        char f[ZABLE_FIELDS][ZABLE_FIELD_TEXT];
        FormatZableCounters(c, unit[10], f);
    }
    if (size >= 256)
    {
        unsigned char block[ZABLE_CONFIG_SIZE];
        FactoryLine(unit.data(), block);
        std::memcpy(block, unit.data(), sizeof block);
        ZableShownConfig(block);
        char type[20];
        ReadModuleType(unit.data() + 40, type, sizeof type);
        ReadSerialNumber(unit.data() + 80);
    }
    if (size >= sizeof(_DB_PARAM_STRUCT))
    {
        _DB_PARAM_STRUCT r;
        std::memcpy(&r, data, sizeof r);
        CEEPROMCache cache;
        DbApplyParam(cache, r);
    }
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    float v;
    ParseStrictFloat(text.data(), &v);
    unsigned long u;
    ParseBoundedUnsigned(text.data(), 65535, &u);
    return 0;
}
