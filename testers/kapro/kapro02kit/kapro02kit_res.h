// Resource and control identifiers of Kapro02Kit.
#pragma once

#define IDI_K02_IDLE 2040
#define IDI_K02_PASSED 2041
#define IDI_K02_RUNNING 2042
#define IDI_K02_FAILED 2043

#define IDD_K02_BIPOLAR_IO 2044
#define IDD_K02_ALTERNATE_IO 2045
#define IDD_K02_TRANSFER_422 2046
#define IDD_K02_DA 2047
#define IDD_K02_AD 2048

// Both analog templates: the instruction and the initialisation row.
#define IDC_AN_TEXT 32850
#define IDC_AN_INIT_LABEL 32851
#define IDC_AN_INIT_VALUE 32852
#define IDC_AN_INIT_ICON 32853

// The DA template: six level rows of label, value (label + 1) and icon
// (label + 2) from 32854 on, three apart; the buttons.
#define IDC_DA_LABEL0 32854
#define IDC_DA_BACK 32872
#define IDC_DA_AGAIN 32873
#define IDC_DA_LOOP 32874
#define IDC_DA_OK 32875
#define IDC_DA_STOP 32876

// The AD template: the progress bar over the initialisation value, six
// input rows of label, value (label + 1) and icon (label + 2) from 32860
// on, three apart; the buttons.
#define IDC_AD_AGAIN 32855
#define IDC_AD_OK 32857
#define IDC_AD_PROGRESS 32858
#define IDC_AD_LABEL0 32860
