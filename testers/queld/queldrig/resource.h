// Resource identifiers of QueldRig (the start dialog's are in
// testers/serialascii/startdialog.h, the display controls' in
// testers/queld/display/display_res.h).
#pragma once

#define IDB_QUELD_TOOLBAR 2000
#define IDD_QUELD_PORT 2001
#define IDI_QUELD_INFO 2002
#define IDI_QUELD_INFO_HOT 2006
// The port dialog's controls count from here (testers/frame/frametables.h).
#define IDC_QUELD_PORT_BASE 32770
