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
