// Resource identifiers of VorkRig (the start dialog's are in
// testers/serialascii/startdialog.h).
#pragma once

#define IDB_VORK_TOOLBAR 2000
#define IDD_VORK_PORT 2001
#define IDI_VORK_INFO 2002
#define IDI_VORK_INFO_HOT 2006
// The port dialog's controls count from here (testers/frame/frametables.h).
#define IDC_VORK_PORT_BASE 32770
