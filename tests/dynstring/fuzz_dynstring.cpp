// Drives formatting and replacing with arbitrary texts, including the
// string's own text as a source.
#include <cstdint>
#include <cstring>
#include <string>

#include "window/dynstring/dynstring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    std::string in(reinterpret_cast<const char*>(data) + 3, size - 3);
    size_t a = data[1] % (in.size() + 1);
    size_t b = a + data[2] % (in.size() - a + 1);
    std::string text = in.substr(0, a), find = in.substr(a, b - a), with = in.substr(b);

    CDynString s(text.c_str());
    int pos = data[0] % 8;
    int r = s.Replace(find.c_str(), with.c_str(), pos);
    if (r < -3 || r > 1) __builtin_trap();
    if (s.GetString() && s.GetLength() > s.GetBufferSize()) __builtin_trap();
    s.Format("%s|%s|%d", s.GetString() ? s.GetString() : "", with.c_str(), r);
    s.Format("%s%s", s.GetString() ? s.GetString() : "", s.GetString() ? s.GetString() : "");
    s.Append(s.GetString());
    s.Trim();
    if (s.GetString() && s.GetLength() > s.GetBufferSize()) __builtin_trap();
    return 0;
}
