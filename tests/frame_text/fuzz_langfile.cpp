// A language file through the parser, every lookup of the frames and
// Quillan's, and the language-file check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "testers/frame/framelanguage.h"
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
        // Quillan's way: the root and the section must be there.
        if (FrameFindItem(&f, "Dialog", "DialogItem", id, FRAME_PATH_STRICT) &&
            FrameFindChildWithID(&f, "ControlItem", id))
            FrameFindChildWithID(&f, "ControlItemText", 0);
        FrameGoToSection(&f, "MainMenu", FRAME_PATH_STRICT);
    }
    CDynString sText;
    LanguageDisplayText(f, "x.lang", sText);
    FrameGetTag(&f, XML_TAG_ROOT, "TesterLanguage");
    while (FrameGetTag(&f, XML_TAG_FIRST_CHILD, nullptr))
        ;
    while (FrameGetTag(&f, XML_TAG_PARENT, nullptr))
        ;
    return 0;
}
