// Resource identifiers of KaproRig: templates, controls, icons, the toolbar
// and the Tests-menu strings.  The test libraries of the family keep their
// own numbers beside these.
#pragma once

#define IDB_KAPRO_TOOLBAR 2000

// Port settings (the frame's CInitDialog, control base 32770).
#define IDD_KAPRO_PORT 2001
#define IDC_KAPRO_PORT_BASE 32770
#define IDI_KAPRO_INFO 2002
#define IDI_KAPRO_INFO_HOT 2003

// State icons of the test dialogs' rows.
#define IDI_KAPRO_NOT_RUN 2011
#define IDI_KAPRO_PASSED 2012
#define IDI_KAPRO_RUNNING 2013
#define IDI_KAPRO_FAILED 2014

// Start dialog (reset and identification).
#define IDD_KAPRO_START 2004
#define IDC_START_HELP 32780
#define IDC_START_TEXT 32781  // CMyColoredText, made at run time

// Address switch test.
#define IDD_KAPRO_ADDRESS 2005
#define IDC_ADDRESS_LABEL0 32860  // row k: label 32860 + 3k, value + 1, icon + 2
#define IDC_ADDRESS_VALUE0 32861
#define IDC_ADDRESS_ICON0 32862
#define IDC_ADDRESS_AGAIN 32875
#define IDC_ADDRESS_OK 32876
#define IDC_ADDRESS_BACK 32877
#define IDC_ADDRESS_TEXT 32878

// Watchdog test.
#define IDD_KAPRO_WATCHDOG 2006
#define IDC_WATCHDOG_LABEL 32880
#define IDC_WATCHDOG_VALUE 32881
#define IDC_WATCHDOG_AGAIN 32882
#define IDC_WATCHDOG_OK 32883
#define IDC_WATCHDOG_BACK 32884
#define IDC_WATCHDOG_TEXT 32885
#define IDC_WATCHDOG_ICON 32886

// RTC test and setting.
#define IDD_KAPRO_RTC 2007
#define IDC_RTC_RESET_LABEL 32885
#define IDC_RTC_RESET_VALUE 32886
#define IDC_RTC_STATE1_LABEL 32887
#define IDC_RTC_STATE1_VALUE 32888
#define IDC_RTC_SET_LABEL 32889
#define IDC_RTC_SET_VALUE 32890
#define IDC_RTC_STATE2_LABEL 32891
#define IDC_RTC_STATE2_VALUE 32892
#define IDC_RTC_AGAIN 32893
#define IDC_RTC_OK 32894
#define IDC_RTC_BACK 32895
#define IDC_RTC_TEXT 32896
#define IDC_RTC_RESET_ICON 32897
#define IDC_RTC_STATE1_ICON 32898
#define IDC_RTC_SET_ICON 32899
#define IDC_RTC_STATE2_ICON 32900

// RTC reading.
#define IDD_KAPRO_READ_RTC 2008
#define IDC_READ_RTC_LABEL 32890
#define IDC_READ_RTC_VALUE 32891
#define IDC_READ_RTC_AGAIN 32892
#define IDC_READ_RTC_OK 32893

// LED test (2009) and RAM test (2010): the same controls.
#define IDD_KAPRO_LED 2009
#define IDD_KAPRO_RAM 2010
#define IDC_ONE_LABEL 32910
#define IDC_ONE_VALUE 32911
#define IDC_ONE_AGAIN 32912
#define IDC_ONE_OK 32913
#define IDC_ONE_BACK 32914
#define IDC_ONE_TEXT 32915
#define IDC_ONE_ICON 32916

// Dravlin project download.
#define IDD_KAPRO_DRAVLIN 2015
#define IDC_DRAVLIN_HEADING 32917
#define IDC_DRAVLIN_LABEL 32918
#define IDC_DRAVLIN_VALUE 32919
#define IDC_DRAVLIN_ICON 32920
#define IDC_DRAVLIN_OK 32923
#define IDC_DRAVLIN_PROGRESS 32924

#define IDS_KAPRO_MENU 6000     // 6000 + test: menu text, a tab, the key
#define IDS_KAPRO_TOOLTIP 5000  // 5000 + test
