// Resource identifiers of OstraKit (the Ostra base-board test library).
#pragma once

// Audio output test.
#define IDD_OK_AUDIO 2021
#define IDC_OKA_AGAIN 32770
#define IDC_OKA_OK 32771
#define IDC_OKA_RESULT 32772  // CMyColoredText
#define IDC_OKA_BACK 32773
#define IDC_OKA_BUZZER 32774
#define IDC_OKA_INFO 32775
#define IDC_OKA_RESULT_LABEL 32776
#define IDC_OKA_STOP_TEXT 32777  // control text only: "Stop"

// Serial-port loop-back test.
#define IDD_OK_PORT 2022
#define IDC_OKP_AGAIN 32775
#define IDC_OKP_OK 32776
#define IDC_OKP_P2 32777  // CMyColoredText
#define IDC_OKP_P4 32778  // CMyColoredText
#define IDC_OKP_BACK 32779
#define IDC_OKP_INFO 32780
#define IDC_OKP_P2_LABEL 32781
#define IDC_OKP_P4_LABEL 32782

// Loop-back connector hint.
#define IDD_OK_PORT_INFO 2023
#define IDB_OK_LOOPBACK 2024
#define IDC_OKI_PICTURE 32780

// USB test.
#define IDD_OK_USB 2026
#define IDC_OKU_SLAVE 32784
#define IDC_OKU_AGAIN 32785
#define IDC_OKU_OK 32786
#define IDC_OKU_FIRST 32787   // CMyColoredText
#define IDC_OKU_SECOND 32788  // CMyColoredText
#define IDC_OKU_INFO 32790
#define IDC_OKU_FIRST_LABEL 32791
#define IDC_OKU_SECOND_LABEL 32792
#define IDC_OKU_SLAVE_OFF_TEXT 32793

// Mouse test of one USB connector.
#define IDD_OK_MOUSE 2027
#define IDC_OKM_STATUS 32790  // CMyColoredText

// Audio input test.
#define IDD_OK_AUDIO_INPUT 2028
#define IDC_OKI2_OK 32800
#define IDC_OKI2_AGAIN 32801
#define IDC_OKI2_BACK 32802
#define IDC_OKI2_RESULT 32803  // CMyColoredText
#define IDC_OKI2_INFO 32804
#define IDC_OKI2_RESULT_LABEL 32805
#define IDC_OKI2_STOP_TEXT 32806
