// Resource identifiers of the HELDA and ZABLE libraries (both tester
// libraries use the same ones; the test libraries add the 2020s).
#pragma once

#define IDB_HELDA_TOOLBAR 2000
#define IDS_HELDA_MENU 6000
#define IDS_HELDA_TOOLTIP 5000

// Icons of the check dialog and the information button.
#define IDI_HELDA_RUNNING 2005
#define IDI_HELDA_PASSED 2006
#define IDI_HELDA_FAILED 2007
#define IDI_HELDA_EMPTY 2008
#define IDI_HELDA_NOT_RUN 2010
#define IDI_HELDA_INFO 2011
#define IDI_HELDA_INFO_HOT 2015

// EEPROM write.
#define IDD_EEPROM_WRITE 2001
#define IDC_W_SERIAL_LABEL 32880
#define IDC_W_PD_LABEL 32881
#define IDC_W_SD_LABEL 32882
#define IDC_W_PD_TAG 32883
#define IDC_W_SD_TAG 32884
#define IDC_W_NAME 32885
#define IDC_W_TYPE 32886
#define IDC_W_HW 32887
#define IDC_W_SW 32888
#define IDC_W_CHANGE 32889
#define IDC_W_PREFIX 32890
#define IDC_W_NUMBER 32891
#define IDC_W_PD 32892
#define IDC_W_SD 32893
#define IDC_W_SN_TAG 32894
#define IDC_W_CANCEL 32895
#define IDC_W_WRITE 32896
#define IDC_W_HW_LABEL 32897
#define IDC_W_SW_LABEL 32898
#define IDC_W_VERSION 32899
#define IDC_W_MAKER 32900
#define IDC_W_GROUP_BASIC 32901
#define IDC_W_GROUP_EX 32902
#define IDC_W_SW_BOX 32903
#define IDC_W_CHANGE_BOX 32904
#define IDC_W_STATUS 32905
#define IDC_W_TYPE_LABEL 32906
#define IDC_W_MAKER_LABEL 32907
#define IDC_W_NAME_LABEL 32908
#define IDC_W_IFACE_LABEL 32909
#define IDC_W_CHANGE_LABEL 32914
#define IDC_W_STATE_LABEL 32915
#define IDC_W_IFACE 32916
#define IDC_W_HW_BOX 32917
#define IDC_W_FILTER 32918
#define IDC_W_INCOMPLETE 32919
#define IDC_W_EX_FIRST 32920  // the basic-ex values and labels 32920 to 32941
#define IDC_W_EX_LAST 32941
// The counter input's two labels of that group.  They carry ids of their
// own: a dialog holding a static 0xFFFF (an id-less label) is taken for a
// message box by the operator tools.
#define IDC_W_COUNT_LABEL 32942
#define IDC_W_ACTIVE_LABEL 32943

// EEPROM check help, data view, check.
#define IDD_EEPROM_HELP 2002
#define IDD_EEPROM_DATA 2003
#define IDD_EEPROM_CHECK 2004
#define IDC_C_SHOW 32770
#define IDC_C_STATUS 32771
#define IDC_C_LABEL_FIRST 32772
#define IDC_C_OK 32780
#define IDC_C_REPAIR 32781
#define IDC_C_ICON_FIRST 32782
#define IDC_C_INFO 32790
#define IDC_C_GROUP 32791
#define IDC_C_NAME 32793
#define IDC_C_TYPE 32795
#define IDC_C_SERIAL 32797
#define IDC_D_OK 32850

// Type filter.
#define IDD_TYPE_FILTER 2009
#define IDC_F_LIST 32945

// Port settings (the frame's CInitDialog, control base 32950).
#define IDD_HELDA_PORT 2012
#define IDC_HELDA_PORT_BASE 32950

// Measuring and configuration view.
#define IDD_MEASURE 2013
#define IDD_CONFIG_VIEW 2014

// Series configuration of the test libraries.
#define IDD_CONFIG_FORM 2020
#define IDD_CONFIG_TEST 2021
#define IDD_CONFIG_CONFIRM 2022
#define IDB_UNIT_PICTURE 2023
