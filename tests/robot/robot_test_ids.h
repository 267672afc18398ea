// Resource ids of the robot's own test dialog.
#pragma once

#define IDD_ROBOT_TEST 2100
#define IDC_LIST 1001
#define IDC_COMBO 1002
#define IDC_EDIT 1003
#define IDC_CHECK 1004
#define IDC_ASK 1005  // shows a message box
#define IDC_STATUS 1006
#define IDC_TREE 1007
#define IDC_LATER 1008  // disabled until the check box is checked
#define IDC_TWIN 1009   // an empty static, and a static of the same id made at run time
#define IDC_AWAY 1010   // a command only: another window takes the activation
#define IDC_NOTE 1011   // notes the list's selection
#define IDC_BUSY 1012   // a command only: its handler takes a while

// The layout check's dialog: a group box with its title check box and a
// label inside it (all allowed), then one breach of each kind.
#define IDD_ROBOT_LAYOUT 2101
#define IDC_GROUP 2001
#define IDC_GROUP_TITLE 2002
#define IDC_GROUP_LABEL 2003
#define IDC_LONG_LABEL 2004  // its text does not fit
#define IDC_LONG_VALUE 2005  // its value is wider than the field
#define IDC_OVER_A 2006      // overlaps IDC_OVER_B
#define IDC_OVER_B 2007
#define IDC_OUTSIDE 2008  // reaches beyond the client area
