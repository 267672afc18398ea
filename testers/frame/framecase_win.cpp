// The Windows build's case mapping of the frames' texts: the system's own,
// in the current ANSI code page (CP1250 on a Czech station).
#include <windows.h>

#include "testers/frame/frametext.h"

unsigned char FrameToUpper(unsigned char c)
{
    char s[1] = {static_cast<char>(c)};
    CharUpperBuffA(s, 1);
    return static_cast<unsigned char>(s[0]);
}
