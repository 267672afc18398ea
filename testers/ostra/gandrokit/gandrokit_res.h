// Resource identifiers of GandroKit (the TA communicator base-board test library).
#pragma once

// Audio output test with the output multiplexer.
#define IDD_GK_AUDIO 2041
#define IDC_GKA_AGAIN 32770
#define IDC_GKA_OK 32771
#define IDC_GKA_RESULT 32772       // CMyColoredText
#define IDC_GKA_RADIO_FIRST 32773  // 32773..32784: outputs 1..4 x (none, left, right)
#define IDC_GKA_RADIO_LAST 32784
#define IDC_GKA_MUX 32785  // CMyColoredText
#define IDC_GKA_BACK 32786
#define IDC_GKA_MUX_LABEL 32787
#define IDC_GKA_RESULT_LABEL 32788
#define IDC_GKA_INFO 32789
#define IDC_GKA_OUTPUTS 32790
#define IDC_GKA_OUTPUT1 32791
#define IDC_GKA_OUTPUT2 32792
#define IDC_GKA_OUTPUT3 32793
#define IDC_GKA_OUTPUT4 32794
#define IDC_GKA_STOP_TEXT 32795

// Serial-port loop-back test.
#define IDD_GK_PORT 2042
#define IDC_GKP_AGAIN 32790
#define IDC_GKP_OK 32791
#define IDC_GKP_P2 32792  // CMyColoredText
#define IDC_GKP_P4 32793  // CMyColoredText
#define IDC_GKP_BACK 32794
#define IDC_GKP_INFO 32795
#define IDC_GKP_P2_LABEL 32796
#define IDC_GKP_P4_LABEL 32797

// I/O, key-relay and RTC test.
#define IDD_GK_IO 2048
#define IDC_GKI_WIFI_ON 32820  // the six CMyColoredText result lines
#define IDC_GKI_WIFI_OFF 32821
#define IDC_GKI_IO 32822
#define IDC_GKI_RTC1 32823
#define IDC_GKI_RTC2 32824
#define IDC_GKI_KEY 32825
#define IDC_GKI_AGAIN 32826
#define IDC_GKI_BACK 32827
#define IDC_GKI_WIFI_ON_LABEL 32828
#define IDC_GKI_WIFI_OFF_LABEL 32829
#define IDC_GKI_IO_LABEL 32830
#define IDC_GKI_RTC1_LABEL 32831
#define IDC_GKI_RTC2_LABEL 32832
#define IDC_GKI_KEY_LABEL 32833
#define IDC_GKI_STOP_TEXT 32834

// Audio input (microphone) test.
#define IDD_GK_AUDIO_INPUT 2049
#define IDC_GKM_AGAIN 32830
#define IDC_GKM_OK 32831
#define IDC_GKM_RESULT 32832       // CMyColoredText
#define IDC_GKM_RADIO_FIRST 32833  // 32833..32844
#define IDC_GKM_RADIO_LAST 32844
#define IDC_GKM_MUX 32845  // CMyColoredText
#define IDC_GKM_MIC_OFF 32846
#define IDC_GKM_MIC_ON 32847
#define IDC_GKM_BACK 32848
#define IDC_GKM_MUX_LABEL 32849
#define IDC_GKM_RESULT_LABEL 32850
#define IDC_GKM_OUTPUTS 32851
#define IDC_GKM_OUTPUT1 32852
#define IDC_GKM_OUTPUT2 32853
#define IDC_GKM_OUTPUT3 32854
#define IDC_GKM_OUTPUT4 32855
#define IDC_GKM_INFO 32856
#define IDC_GKM_MIC_LABEL 32857

// Manual test.
#define IDD_GK_MANUAL 2050
#define IDC_GKN_RESULT 32851
#define IDC_GKN_SLEEP 32852
#define IDC_GKN_RESULT_LABEL 32853
