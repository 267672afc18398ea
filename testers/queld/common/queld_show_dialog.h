// CQueldShowDialog: the view of the display's configuration that the
// tester read when it identified the display, shared by the bargraph and
// digit kits of the ASCII line: address, baud rate, parity, answer delay
// (255 is "no answer"), watchdog time, the kit's count (bar height or
// digits), checksum.  It takes the display out of its setup mode first
// ("*" between two pauses).  OK (1) and Escape or the close box (2) end it.
#pragma once

#include "window/mydialog/mydialog.h"

class CQueldRig;
class CDisplayEEPROM;

enum
{
    QUELD_SHOW_ADDRESS,
    QUELD_SHOW_BAUD,
    QUELD_SHOW_PARITY,
    QUELD_SHOW_DELAY,
    QUELD_SHOW_WATCHDOG,
    QUELD_SHOW_COUNT,
    QUELD_SHOW_CHECKSUM,
    QUELD_SHOW_ROWS,
};

// A text of the view: a fixed text, or (pText NULL) the test object's
// message nMessage.
struct _QUELD_SHOW_TEXT
{
    const char* pText;
    unsigned int nMessage;
};

struct _QUELD_SHOW_DIALOG
{
    unsigned int nTemplate;
    unsigned int aLabels[QUELD_SHOW_ROWS];  // their texts from the test object
    unsigned int aValues[QUELD_SHOW_ROWS];
    int bWaitLeave;  // the answer to "*" is waited for (up to its CR)
    _QUELD_SHOW_TEXT sNoAnswer, sUsed, sUnused;
    // The count row's value of the model.
    int (*pCount)(CDisplayEEPROM& model);
};

class CQueldShowDialog : public CMyDialog
{
public:
    CQueldShowDialog(const _QUELD_SHOW_DIALOG& table, void* hParent, void* hModule, CQueldRig* pTest);
    ~CQueldShowDialog() override;

    int ShowModalDialog() override;
    int OnInitDialog() override;
    int OnCommand(unsigned int wParam, long lParam) override;

private:
    const char* Text(const _QUELD_SHOW_TEXT& t);

    const _QUELD_SHOW_DIALOG& m_Table;
    void* m_hModule;
    CQueldRig* m_pTest;
};
