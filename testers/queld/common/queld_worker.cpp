#include "testers/queld/common/queld_worker.h"

CQueldWorker::~CQueldWorker()
{
    // The library goes only after its dialogs have joined their workers;
    // at process exit the system has ended the thread already.
    Stop();
}

int CQueldWorker::StopAndJoin(DWORD nMs)
{
    Stop();
    return JoinHandlingSent(nMs);
}

int CQueldWorker::Start(void* hDlg, DWORD nJoinMs)
{
    if (!StopAndJoin(nJoinMs)) return 0;
    SetParam(hDlg, nullptr, nullptr, nullptr);
    InterlockedExchange(&m_bStop, 0);
    return StartThread(0);
}

void QueldShowStatus(void* hDlg, const unsigned int* pFields, CQueldStatusFields& fields, const char* pAnswer)
{
    if (!fields.Take(pAnswer)) return;
    for (int i = 0; i < CQueldStatusFields::FIELDS; ++i)
        SetDlgItemTextA(static_cast<HWND>(hDlg), pFields[i], fields.Text(i));
}
