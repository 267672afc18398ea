// Resource ids of Paneworks's own resources.
#pragma once

#define IDC_MY_HORIZONTAL_SPLITTER 130  // cursor over a bar dragged up and down
#define IDC_MY_VERTICAL_SPLITTER 131    // cursor over a bar dragged left and right
