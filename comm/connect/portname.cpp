#include "comm/connect/portname.h"

#include <cstring>

namespace {
const char kPrefix[] = "\\\\.\\";
const int kMaxName = 27;
}  // namespace

const char* PortNameWithoutPrefix(const char* name)
{
    if (std::strncmp(name, kPrefix, 4) == 0) return name + 4;
    return name;
}

int IsValidPortName(const char* name)
{
    if (!name) return 0;
    size_t len = std::strlen(name);
    if (len == 0 || len > static_cast<size_t>(kMaxName)) return 0;
    const char* p = PortNameWithoutPrefix(name);
    if ((p[0] != 'C' && p[0] != 'c') || (p[1] != 'O' && p[1] != 'o') || (p[2] != 'M' && p[2] != 'm')) return 0;
    p += 3;
    if (*p < '1' || *p > '9') return 0;
    int value = 0, digits = 0;
    for (; *p; ++p, ++digits)
    {
        if (*p < '0' || *p > '9' || digits >= 3) return 0;
        value = value * 10 + (*p - '0');
    }
    return value >= 1 && value <= 255 ? 1 : 0;
}
