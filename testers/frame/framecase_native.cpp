// The native build's case mapping of the frames' texts: code page 1250, the
// station's, since the texts are CP1250 bytes there too.
#include "testers/frame/frametext.h"

unsigned char FrameToUpper(unsigned char c) { return FrameCp1250ToUpper(c); }
