// Resource identifiers of the display controls, in every library that
// carries them (see display.rci).
#pragma once

#define QUELD_SEGMENT_CURSOR 2004
#define QUELD_DISPLAY_MENU 2005
