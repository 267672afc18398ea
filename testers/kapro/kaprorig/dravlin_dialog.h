// Test 1, the Dravlin project download: the programming-tool image, an
// S-record file, goes into the unit through its monitor and is started.
// The dialog and its worker follow the test dialog pattern (only OK, step
// target 2); the worker runs KaproDownloadImage with the dialog's progress
// bar in place of the row's value text.
//
// An image that fails in itself (it cannot be opened with read and write
// access, or its check finds a bad line or no end record) sends nothing to
// the unit and shows "chyba Dravlin"; the worker keeps where it failed, and
// LoadDravlin writes it as a line.  Every other failure shows "chyba
// komunikace".
#pragma once

#include "testers/kapro/kaprorig/kapro_dialog.h"
#include "testers/kapro/monitor/page_sender.h"

extern const _KAPRO_DIALOG g_DravlinDialog;

class CDravlinThread : public CKaproWorker, private CLoadProgress
{
public:
    CDravlinThread();
    // The image file; the text must stay while the worker runs.
    void SetImage(const char* pPath) { m_pPath = pPath; }
    // The download's result and, for a fault of the file, where it lies.
    int Result() const { return m_nResult; }
    const _KAPRO_LOAD_FAULT& Fault() const { return m_Fault; }
    // 1 when the last download failed in the file itself.
    int FileFault() const;

protected:
    void RunSteps() override;

private:
    void SetRange(long nTotal) override;
    void SetPosition(long nDone) override;

    const char* m_pPath;
    CPageSender m_Page;
    int m_nResult;
    _KAPRO_LOAD_FAULT m_Fault;
};

class CDravlinDialog : public CKaproDialogOf<CDravlinThread, g_DravlinDialog>
{
public:
    CDravlinDialog(void* hParent, void* hModule);

    void SetImage(const char* pPath);
    const CDravlinThread& Download() const { return m_Thread; }

    int OnInitDialog() override;

private:
    CDynString m_sPath;
};
