// A language file through the parser and every lookup of the frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/frame/framelookup.h"
#include "tests/frame_text/langtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMemoryLanguageFile f;
    f.Load(std::string(reinterpret_cast<const char*>(data), size));
    for (unsigned int id : {0u, 1u, 7u, 2001u, 32781u})
    {
        FrameFindMessage(&f, id);
        FrameFindDialog(&f, id);
        FrameFindControl(&f, 2001, id);
        FrameFindTooltip(&f, 1, id);
    }
    FrameGetTag(&f, XML_TAG_ROOT, "TesterLanguage");
    while (FrameGetTag(&f, XML_TAG_FIRST_CHILD, nullptr))
        ;
    while (FrameGetTag(&f, XML_TAG_PARENT, nullptr))
        ;
    return 0;
}
