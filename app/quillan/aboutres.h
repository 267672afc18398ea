// Resource and control identifiers of the About box, the same in Quillan
// and Version (each program's resource.h includes this header; the dialog
// template itself is each program's own).
#pragma once

#define IDD_ABOUT 1005
#define IDC_HAND_LINK 1006
#define IDB_ABOUT_LOGO 1007

#define IDC_ABOUT_LOGO 32780
#define IDC_ABOUT_PORT_LABEL 32781
#define IDC_ABOUT_VERSION 32782
#define IDC_ABOUT_OS_LABEL 32783
#define IDC_ABOUT_TESTS_LABEL 32784
#define IDC_ABOUT_FAMILIES 32785
#define IDC_ABOUT_PORT 32786
#define IDC_ABOUT_OS 32787
#define IDC_ABOUT_TESTS 32788
