// Control identifiers that the /T digit libraries share; those that differ
// are in each library's row (digit_t.h), the templates in digit_t.rci.
#pragma once

// Display test.
#define IDC_QDT_STRING_LABEL 32790
#define IDC_QDT_STRING 32791
#define IDC_QDT_NEXT 32792
// Manual text (Queld1539TKit).
#define IDC_QDT_MESSAGE 32786
#define IDC_QDT_TRACKBAR 32787
#define IDC_QDT_BRIGHTNESS 32788
#define IDC_QDT_MESSAGE_LABEL 32789
