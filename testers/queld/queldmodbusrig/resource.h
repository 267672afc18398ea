// Resource identifiers of QueldModbusRig (the display controls' menu 2005
// and cursor 2004 are in testers/queld/display/mydisplay.h).
#pragma once

#define IDB_QMR_TOOLBAR 2000
#define IDD_QMR_PORT 2001
#define IDI_QMR_INFO 2002
#define IDI_QMR_INFO_HOT 2006

#define IDS_QMR_MENU 6000  // 6000 + i: Tests menu text of test i
#define IDS_QMR_TOOLTIP 5000

// Port-settings dialog 2001, controls counted from 32770.
#define IDC_QMR_PORT_BASE 32770
