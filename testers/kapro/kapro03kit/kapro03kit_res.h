// Resource and control identifiers of Kapro03Kit.
#pragma once

#define IDI_K03_IDLE 2023
#define IDI_K03_PASSED 2024
#define IDI_K03_RUNNING 2025
#define IDI_K03_FAILED 2026

#define IDD_K03_TRANSFER_232 2027
#define IDD_K03_TRANSFER_MBUS 2028
#define IDD_K03_POWER_MBUS 2029
#define IDD_K03_BIPOLAR_IO 2030
#define IDD_K03_ALTERNATE_IO 2031
#define IDD_K03_ETHERNET 2032
#define IDD_K03_USB 2033
#define IDD_K03_USB_PORT 2034

// The transfer templates (rows of rate k at 32780 + 2k, values 32800 + 2k,
// icons 32830 + 2k).
#define IDC_TR_LABEL0 32780
#define IDC_TR_VALUE0 32800
#define IDC_TR_ICON0 32830
#define IDC_TR_AGAIN 32820
#define IDC_TR_LOOP 32821
#define IDC_TR_OK 32822
#define IDC_TR_BACK 32823
#define IDC_TR_TEXT 32824

// The M-Bus power template.
#define IDC_PW_ON_LABEL 32830
#define IDC_PW_ON_VALUE 32831
#define IDC_PW_OFF_LABEL 32832
#define IDC_PW_OFF_VALUE 32833
#define IDC_PW_AGAIN 32834
#define IDC_PW_OK 32835
#define IDC_PW_BACK 32836
#define IDC_PW_ON_ICON 32837
#define IDC_PW_OFF_ICON 32838
