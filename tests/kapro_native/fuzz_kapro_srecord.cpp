// Fuzzer of the S-record reader: the input is an image file, checked whole
// and then downloaded into the simulated unit; every line is also parsed on
// its own, exactly as long as it is.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/kapro_native/kapro_links.h"
#include "testers/kapro/monitor/page_sender.h"

namespace {

std::string ImagePath()
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/fuzz_kapro_srecord_" + std::to_string(getpid()) + ".s24";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every line on its own, in a buffer of exactly its length.
    size_t from = 0;
    for (size_t i = 0; i <= size; ++i)
        if (i == size || data[i] == '\n')
        {
            std::vector<char> line(data + from, data + i);
            _SRECORD rec;
            if (SRecordParseLine(line.data(), static_cast<int>(line.size()), &rec) == SRECORD_REASON_NONE &&
                (rec.nCount < 0 || rec.nCount > SRECORD_DATA_MAX || rec.nAddress + rec.nCount > SRECORD_ADDRESS_LIMIT))
                __builtin_trap();
            from = i + 1;
        }

    static const std::string path = ImagePath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    static kapro_test::UnitLink* unit = new kapro_test::UnitLink;
    unit->m_aWritten.clear();
    CMonitorScanner scanner;
    CPageSender page;
    _KAPRO_LOAD_FAULT fault;
    const int r = KaproDownloadImage(scanner, *unit, page, path.c_str(), nullptr, &fault);
    // A file that fails its check sends nothing.
    if ((r == KAPRO_LOAD_BAD_LINE || fault.nReason != SRECORD_REASON_NONE) && !unit->m_aWritten.empty())
        __builtin_trap();
    for (const auto& w : unit->m_aWritten)
        if (w.size() > KAPRO_COMMAND_MAX) __builtin_trap();
    return 0;
}
