// Resource identifiers of ModbusRig.
#pragma once

#define IDB_MR_TOOLBAR 2000
#define IDD_MR_MESSAGE 2007

#define IDC_MR_MESSAGE 32777
#define IDC_MR_CRC 32778
#define IDC_MR_MESSAGE_LABEL 32780
#define IDC_MR_CRC_NOTE 32781
