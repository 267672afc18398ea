// Resource identifiers of OstraRig (the tester library of the Ostra family).
#pragma once

#define IDB_OSTRA_TOOLBAR 2000

// Ethernet test (ping).
#define IDD_OSTRA_ETHERNET 2001
#define IDC_ETH_RESULT 32770  // CMyColoredText, made at run time
#define IDC_ETH_AGAIN 32771
#define IDC_ETH_OK 32772
#define IDC_ETH_ADDRESS_LABEL 32773
#define IDC_ETH_RESULT_LABEL 32774

// Port settings (the frame's CInitDialog, control base 32780).
#define IDD_OSTRA_PORT 2002
#define IDC_OSTRA_PORT_BASE 32780
#define IDI_OSTRA_INFO 2003
#define IDI_OSTRA_INFO_HOT 2004

#define IDS_OSTRA_MENU 6000     // 6000 + test: menu text, a tab, the key
#define IDS_OSTRA_TOOLTIP 5000  // 5000 + test
