// COstraRig: the tester class of the Ostra and TA communicator base boards.
//
// It binds the library's one framed-protocol port server to the operator's
// port before every test (GetProductName), offers the request primitives that
// both test libraries of the family use (Ping, EmptyQuery, Kill and the
// exchange under them), maps the eight Tests-menu entries to the virtual test
// operations that it appends after CTest's, and runs the full test and the
// Ethernet test.  The other six test operations are empty here; OstraKit and
// GandroKit derive from this class and fill them.
//
// Threads: the class runs on the user-interface thread; the test libraries
// also call the requests from one worker per dialog.  m_Protocol,
// m_aRequestData and m_nAnswerLength belong to one object and are not locked:
// the requests of one object are made one at a time, from building the frame
// to reading the answer.  The port server serialises the callers of all
// objects.
#pragma once

#include "comm/nativelinkhost/myprotocol.h"
#include "comm/nativelinkhost/myprotocolportthread.h"
#include "testers/frame/testerframe.h"
#include "testers/frame/testresults.h"
#include "testers/ostra/rig/ostra_api.h"
#include "testers/ostra/rig/ostra_commands.h"

class CMyDialog;

// Results of the family's test operations: OSTRA_NOT_SUPPORTED, OSTRA_PASSED,
// OSTRA_USER_BREAK, OSTRA_BACK and OSTRA_FAILED.
enum
{
    TEST_RESULT_CODES(OSTRA, USER_BREAK)
};

// The Tests-menu entries (menu string 6000 + entry, tooltip 5000 + entry).
enum OstraTest : unsigned int
{
    OSTRA_TEST_FULL = 0,
    OSTRA_TEST_ETHERNET = 1,
    OSTRA_TEST_SERIAL_PORTS = 2,
    OSTRA_TEST_USB = 3,
    OSTRA_TEST_AUDIO_OUTPUT = 4,
    OSTRA_TEST_AUDIO_INPUT = 5,
    OSTRA_TEST_IO = 6,
    OSTRA_TEST_MANUAL = 7,
    OSTRA_TEST_COUNT = 8,
};

#define OSTRA_FULL_TEST_STEPS 5

#define OSTRA_TESTER_ID MAKE_TESTER_ID('T', 'A')  // 16724, also the section of its settings
#define OSTRA_BASE_MODULE "Základní testy pro TA"
#define OSTRA_ANSWER_MAX 512  // the receive buffer of CMyProtocol

// COstraRig's built-in messages.  The test libraries number theirs above
// these and fall back to them.
enum OstraMessage : unsigned int
{
    OSTRA_MSG_DESCRIPTION = 0,
    OSTRA_MSG_SAVE_PORT_ERROR = 1,
    OSTRA_MSG_CHANGE_ITEM_ERROR = 2,
    OSTRA_MSG_PORT_INFO = 3,
    OSTRA_MSG_LINE_TITLE = 4,  // the line could not be set
    OSTRA_MSG_LINE_ERROR = 5,
    OSTRA_MSG_CONNECTION_ERROR = 6,  // %s: the port
    OSTRA_MSG_CONNECTION_TITLE = 7,
    OSTRA_MSG_FULL_TEST_TITLE = 8,  // %s: the module
    OSTRA_MSG_FULL_TEST_PASSED = 9,
    OSTRA_MSG_FULL_TEST_FAILED = 10,
    OSTRA_MSG_ETHERNET_TITLE = 11,
    OSTRA_MSG_TEST_PASSED = 12,
    OSTRA_MSG_TEST_FAILED = 13,
    OSTRA_MSG_USER_BREAK = 14,
    OSTRA_MSG_BACK = 15,
    OSTRA_MSG_IN_PROGRESS = 16,
    OSTRA_MSG_REFUSED = 17,  // "test failed"
    OSTRA_MSG_ACKNOWLEDGED = 18,
    OSTRA_MSG_NO_ANSWER = 19,
};

// The text of a request's result judged 1 (acknowledged), -1 (refused) or 0
// (no answer); a library passes its own messages where it has them.
inline unsigned int OstraAnswerMessage(int nJudged, unsigned int nAcknowledged = OSTRA_MSG_ACKNOWLEDGED,
                                       unsigned int nRefused = OSTRA_MSG_REFUSED,
                                       unsigned int nNoAnswer = OSTRA_MSG_NO_ANSWER)
{
    return nJudged > 0 ? nAcknowledged : nJudged < 0 ? nRefused : nNoAnswer;
}

class OSTRARIG_API COstraRig : public CTesterFrame
{
public:
    explicit COstraRig(void* hInstance);
    ~COstraRig() override;

    // The statics of the library (module, folder, language list ...).
    static CTesterFrameState& Frame();
    static void SaveOstraDLLInstance(void* hInstance);
    static void* GetOstraDLLInstance();

    // ---- overrides of CTest ----
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;
    char* GetModuleName() override;
    int Test(unsigned int nTest, void* hWnd, unsigned short wTestMode, void* pData) override;
    const char* GetMessageA(unsigned int nID) override;
    const char* GetDialogName(unsigned int nID) override;
    const char* GetDialogControlName(unsigned int nDialog, unsigned int nControl) override;

    // ---- the test operations appended after CTest's, in this order ----
    virtual int AutoTest(void* hWnd, unsigned short wTestMode);
    virtual int EthernetTest(void* hWnd, unsigned short wTestMode);
    virtual int SerialPortTest(void* hWnd, unsigned short wTestMode, int bInFullTest);
    virtual int USBTest(void* hWnd, unsigned short wTestMode, int bInFullTest);
    virtual int AudioOutputTest(void* hWnd, unsigned short wTestMode, int bInFullTest);
    virtual int AudioInputTest(void* hWnd, unsigned short wTestMode, int bInFullTest);
    virtual int IOTest(void* hWnd, unsigned short wTestMode, int bInFullTest);
    virtual int ManualTest(void* hWnd, unsigned short wTestMode);

    // ---- request primitives (1 acknowledged, -1 refused, 0 no answer or
    //      port server not ready) ----
    int Ping(const char* pAddress);
    // The handle of a tune or microphone loop, sent low byte first.
    int Kill(unsigned int nHandle);
    // Collects the next frame the unit sends on its own: the receive buffer
    // (GetAnswerLength bytes) or NULL when none came or the server is not ready.
    unsigned char* EmptyQuery();
    // EmptyQuery for a loop that waits for the unit's own frames: when the
    // port server gives up at once (it is not ready), it waits a little, so
    // that the loop does not spin.
    unsigned char* NextReport();

    // One exchange of command nCommand with nLength bytes of m_aRequestData:
    // the Query result (above 0: the answer's length in the receive buffer;
    // 0 or below: no answer).  0 at once when the port server is not ready.
    int Exchange(OstraCommand eCommand, unsigned char nLength);
    // Exchange judged by the answer's status byte: 1, -1 or 0.
    int Request(OstraCommand eCommand, unsigned char nLength);
    // A request with one data byte.
    int RequestByte(OstraCommand eCommand, unsigned char nByte);
    // A request whose acknowledgement carries a routine handle (a tune, a
    // microphone loop): 1 with *pHandle set, -1 refused (also an
    // acknowledgement without a 4-byte handle), 0 no answer.
    int RequestHandle(OstraCommand eCommand, unsigned int* pHandle);
    // A request judged as the loop-back transfer: the answer's length on
    // acknowledgement, -1 refused, 0 no answer.
    int RequestLength(OstraCommand eCommand, unsigned char nLength);
    unsigned char* GetAnswer() { return m_Protocol.GetReceiveMessage(); }
    int GetAnswerLength() const { return m_nAnswerLength; }

    // Sends a result line to the window (title and text may be NULL).
    void ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour);
    // The result line of a dialog test: 1 message 12 (success), 6 message 15
    // (information), 7 message 13 (error), anything else message 14 (error).
    void DialogResultLine(void* hWnd, int nResult);
    // A dialog test of a test library: the title line (message nTitle,
    // information), the dialog run modally, its result line; the dialog's
    // result.
    int DialogTest(void* hWnd, unsigned int nTitle, CMyDialog& dialog);
    // Message nID with its first "%s" replaced literally by pValue, in the
    // object's scratch string (FrameSubstitute).
    const char* FormatMessage(unsigned int nID, const char* pValue);

    // The full-test loop over its steps; pSteps[k] runs step k.
    typedef int (COstraRig::*StepFunction)(void* hWnd, unsigned short wTestMode, int bInFullTest);
    int RunFullTest(void* hWnd, unsigned short wTestMode, const char* pModule,
                    const StepFunction pSteps[OSTRA_FULL_TEST_STEPS]);

    static CMyProtocolPortThread m_hPortThread;

protected:
    int EthernetStep(void* hWnd, unsigned short wTestMode, int bInFullTest);

    CMyProtocolPortThread* m_pPortThread;  // &m_hPortThread; the only way to the port
    CMyProtocol m_Protocol;                // last request frame, last answer
    unsigned char m_aRequestData[128];     // data bytes of the request being built
    int m_nAnswerLength;                   // bytes of the last answer, 0 for none
};
