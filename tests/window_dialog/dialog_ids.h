// Resource ids of the dialog tests.
#pragma once

#define IDD_LIBRARY_DIALOG 2001  // in the test library
#define IDD_PROGRAM_DIALOG 2002  // in the test program
#define IDD_MOVE_DIALOG 2003     // in the test program

#define IDC_WORKER 1001  // ends the dialog with 42 from a worker thread
#define IDC_NAME 1002
#define IDC_OPTION 1003
#define IDC_BORDERED 1004
#define IDC_COLORED 1005
#define IDC_LIBRARY_ICON 1006

#define IDI_LIBRARY 300  // an icon of the test library only
