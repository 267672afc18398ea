// libFuzzer target of the XML reader: any bytes, as a language file would
// bring them.  The parse must end with a position inside the text or a
// code, and whatever parses must survive the writer's checks and walk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "window/xmlfile/mytag.h"

namespace {

// Visits every element: catches broken links in the child lists.
int Walk(CMyTag* tag, int depth)
{
    int count = 1;
    if (depth > XML_MAX_DEPTH + 1) __builtin_trap();
    for (CMyTag* c = tag->GetFirstChildTag(); c; c = tag->GetNextChildTag())
    {
        if (c->GetParent() != tag) __builtin_trap();
        count += Walk(c, depth + 1);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    CMyTag root;
    int r = root.Insert(text.data(), static_cast<int>(text.size()));
    if (r >= static_cast<int>(size) && size > 0) __builtin_trap();  // a position past the end of the text
    if (r > 0)
    {
        if (text.find('>') == std::string::npos) __builtin_trap();  // complete without a ">"
        Walk(&root, 1);
        root.CanWrite();
        CMyTag copy;
        if (!copy.Copy(&root)) __builtin_trap();
    }
    root.Destroy();
    return 0;
}
