// CSerialAsciiRig: the serial ASCII tester base of the tester classes whose
// units speak the ASCII service mode (the VORK modules; the QUELD displays
// later).  A tester class derives from it instead of CTesterFrame and hands
// it its library's two states: the frame's (CTesterFrameState) and this
// base's (CAsciiRigState: port server, held identification and script).
// What differs between the families is in one table, _ASCII_RIG_TABLE.
//
// It binds the library's one Linkhost port server to the operator's port,
// forces the line of the service mode, runs the start dialog that brings the
// unit into service mode, identifies it ("?/"), reads its stored script
// ("??") and offers the test libraries the text and binary exchanges, the
// checksum, the change of line, the held texts and the segment codes.  The
// three tests on the stored script (upload from a file, download into one,
// clearing) are here too; the tester class puts them into its test order.
//
// The base adds no virtual operation (only GetProductName, an override of
// CTest's), so the tester class's own tests follow CTest's operations.
//
// Threads: everything runs on the caller's thread; a test library may use
// one object from one thread at a time (its user-interface thread or one
// worker of its own).  The work string m_sAnswer and the buffers belong to
// the object and are not locked; the port server serialises the requests of
// all objects.  While the start dialog is open its thread uses the port
// server and the user-interface thread waits in the dialog.  The port
// server's worker is stopped by StopPort, which the library calls when the
// host frees it.
#pragma once

#include "comm/linkhost/commportthread.h"
#include "testers/frame/testerframe.h"
#include "testers/serialascii/ascii_protocol.h"
#include "testers/serialascii/asciirig_api.h"
#include "window/dynstring/dynstring.h"

class CMyFileDialog;

// The message numbers of the three tests on the stored script.
struct _ASCII_FILE_TEXTS
{
    unsigned int nUploadTitle, nOpenError, nUploadError, nDisallowed, nUserBreak, nTooLong, nVerify, nUploaded;
    unsigned int nDownloadTitle, nCreateError, nDownloaded, nDownloadError;
    unsigned int nClearTitle, nClearQuestion, nCleared;
};

// A family's names of its messages that this base and the frame's port
// dialog show: the fifteen above from F on, in their order
// (P_MSG_UPLOAD_TITLE to P_MSG_CLEARED); the port dialog's three and the
// loop-back from L on (P_MSG_PORT_SAVE_ERROR, P_MSG_PORT_CHANGE_ERROR,
// P_MSG_PORT_INFO, P_MSG_LOOPBACK); the three of a failed binding from B on
// (P_MSG_BIND_TITLE, P_MSG_BIND_LINE, P_MSG_BIND_PORT).  ASCII_FILE_TEXTS(P)
// is the table's row of the fifteen.
#define ASCII_RIG_MESSAGES(P, F, L, B)                                                                            \
    P##_MSG_UPLOAD_TITLE = (F), P##_MSG_OPEN_ERROR, P##_MSG_UPLOAD_ERROR, P##_MSG_DISALLOWED, P##_MSG_USER_BREAK, \
    P##_MSG_TOO_LONG, P##_MSG_VERIFY, P##_MSG_UPLOADED, P##_MSG_DOWNLOAD_TITLE, P##_MSG_CREATE_ERROR,             \
    P##_MSG_DOWNLOADED, P##_MSG_DOWNLOAD_ERROR, P##_MSG_CLEAR_TITLE, P##_MSG_CLEAR_QUESTION, P##_MSG_CLEARED,     \
    P##_MSG_PORT_SAVE_ERROR = (L), P##_MSG_PORT_CHANGE_ERROR, P##_MSG_PORT_INFO, P##_MSG_LOOPBACK,                \
    P##_MSG_BIND_TITLE = (B), P##_MSG_BIND_LINE, P##_MSG_BIND_PORT
#define ASCII_FILE_TEXTS(P)                                                                                          \
    {                                                                                                                \
        P##_MSG_UPLOAD_TITLE, P##_MSG_OPEN_ERROR, P##_MSG_UPLOAD_ERROR, P##_MSG_DISALLOWED, P##_MSG_USER_BREAK,      \
            P##_MSG_TOO_LONG, P##_MSG_VERIFY, P##_MSG_UPLOADED, P##_MSG_DOWNLOAD_TITLE, P##_MSG_CREATE_ERROR,        \
            P##_MSG_DOWNLOADED, P##_MSG_DOWNLOAD_ERROR, P##_MSG_CLEAR_TITLE, P##_MSG_CLEAR_QUESTION, P##_MSG_CLEARED \
    }

// The results of a family's test operations under its names: P_NOT_SUPPORTED
// 0 (the host writes that the test is not supported), P_DONE 1,
// P_SETUP_DONE 2 (a completed setup: the full test goes on), P_FILE_ERROR
// -1.  The tests on the stored script return DONE or FILE_ERROR.
#define ASCII_RIG_RESULTS(P) P##_NOT_SUPPORTED = 0, P##_DONE = 1, P##_SETUP_DONE = 2, P##_FILE_ERROR = -1

// The tests of a family's Tests menu under its names, 0 to 8: the full test,
// the setup, the shown configuration, the unit's own test (P_TEST_<UNIT>),
// the manual test, the tests on the stored script (upload, download,
// clearing) and the offline configuration; P_MENU_TESTS 9, their count.
#define ASCII_RIG_TESTS(P, UNIT)                                                                         \
    P##_TEST_FULL = 0, P##_TEST_SETUP, P##_TEST_SHOW, P##_TEST_##UNIT, P##_TEST_MANUAL, P##_TEST_UPLOAD, \
    P##_TEST_DOWNLOAD, P##_TEST_CLEAR, P##_TEST_OFFLINE, P##_MENU_TESTS

// What makes one family's tester different from the other's.
struct _ASCII_RIG_TABLE
{
    char cProductLetter;          // the product name starts at its last occurrence
    unsigned int nOfflineTests;   // bit i: test i needs no unit (no identification)
    unsigned int nBindTitle;      // title line of a failed binding
    unsigned int nBindLineError;  // the line cannot be set
    unsigned int nBindPortError;  // "port %s connection error"
    unsigned long nSleepAfterIdentify;
    unsigned long nSleepBeforeScript;

    // Start dialog: loop-back message and its caption (NULL: the dialog's
    // caption), help button icons, help context.
    unsigned int nLoopbackMessage;
    const char* pLoopbackCaption;
    unsigned int nHelpIcon, nHelpFocusedIcon;
    unsigned long nHelpContext;

    // Configuration files.
    const char* pFileFilter;  // pairs ended by zero bytes, the list by a second one
    const char* pDefaultExt;
    const char* pRecordLeads;         // characters that start a record of the script
    const char* pFreeLeads;           // further leads of a line that is no record
    int bLengthOfFile;                // the length rule counts the file's bytes, not the text
    unsigned long nSleepBeforeLeave;  // before "*" after a cancelled upload dialog or a download
    _ASCII_FILE_TEXTS sTexts;
    // The model's walk of a script for the upload's check (1 every record
    // accepted).
    int (*pCheckScript)(const char* pText);
    // The clearing: 1 its "!" is reported cleared whether or not the unit
    // answered it with CR (the QUELD displays); 0 an unanswered "!" is the
    // upload error and "*" follows (the VORK modules).
    int bClearedUnanswered;
};

// The statics of one tester library of the line.  A tester class owns
// exactly one, made on first use (a function-local static), as it does its
// CTesterFrameState.
class SERIALASCII_API CAsciiRigState
{
public:
    enum
    {
        PORT_NAME_MAX = 16,  // longer names are no port names
        HELD_CAPACITY = 32,  // first size of the held texts
    };
    explicit CAsciiRigState(const _ASCII_RIG_TABLE* pTable);
    ~CAsciiRigState();
    CAsciiRigState(const CAsciiRigState&) = delete;
    CAsciiRigState& operator=(const CAsciiRigState&) = delete;

    const _ASCII_RIG_TABLE* m_pTable;
    CCommPortThread m_hComm;               // the port server; its worker runs until StopPort
    CDynString m_hEEPROM;                  // the unit's stored script, as read or as assembled
    CDynString m_hTypeVersion;             // the raw answer to "?/"
    char m_szPortName[PORT_NAME_MAX + 1];  // the port the worker was started on
};

class SERIALASCII_API CSerialAsciiRig : public CTesterFrame
{
public:
    enum
    {
        RECEIVE_SIZE = 256,
    };

    CSerialAsciiRig(void* hInstance, CTesterFrameState& frame, CAsciiRigState& ascii);
    ~CSerialAsciiRig() override;

    // Binds the port, shows the start dialog, identifies the unit: the
    // product name; NULL for a test that needs no unit; an empty text when
    // binding, service mode or identification failed.
    char* GetProductName(void* hWnd, void* pPortName, unsigned int nTest) override;

    // Reads the stored script into the held script ("??").
    void ReadEEPROM();
    // Text exchange: with bWait 0 writes the command and returns NULL; else
    // writes it and collects the answer until it holds pEnd (NULL: until
    // silence), 1500 ms or ten empty reads: the answer, NULL when none came.
    const char* SendCommand(const char* pCommand, int bWait, const char* pEnd);
    // Drops an answer that came after its wait, so that the next command's
    // wait sees only its own.
    void DropLateAnswers();
    // Binary exchange: writes *pLength bytes, then collects the frame of
    // nExpected bytes (1 to 32) behind a 0xFF; the frame with *pLength set,
    // or NULL.
    unsigned char* SendCommand(unsigned char* pData, int* pLength, int nExpected);
    int AppendCRC(CDynString* pCommand, int bChecksum);
    // Reopens the line with the speed code and configuration byte.
    int SetPortA(int nCode, int nConfig);
    int AppendCommand(const char* pText);
    void ClearEEPROM();
    const char* GetEEPROM();
    const char* GetTypeVersion();
    void Replace(CDynString* pText);

    CCommPortThread* GetCommPort() const { return m_pComm; }
    const _ASCII_RIG_TABLE& GetAsciiTable() const { return *m_pAscii->m_pTable; }
    // The fixed caption of the family's boxes and lines (the base module text).
    const char* GetFamilyCaption() { return GetFrameTable().pModuleName; }

protected:
    // The tests on the stored script: results as the tests return them.
    int UploadFile(void* hWnd);
    int DownloadFile(void* hWnd);
    int ClearScript(void* hWnd);
    // "*" and the wait for its CR: the unit leaves service mode.
    void LeaveServiceMode();

    void TitleLine(void* hWnd, const char* pTitle);
    void TextLine(void* hWnd, const char* pText, unsigned char nColour);
    // A message box with the family caption; the button pressed.
    int ShowBox(void* hWnd, unsigned int nMessage, unsigned int nType);

    CCommPortThread* m_pComm;
    CDynString m_sAnswer;  // answers, checksum digits, file text, the product name's copy
    CAsciiFrameReader m_Frame;
    unsigned char m_cReceive[RECEIVE_SIZE + 1];
    CAsciiRigState* m_pAscii;

private:
    // Hands the port server to the port, (re)starting its worker when it is
    // not open or was started on another port.
    void BindPort(const char* pPort);
    // Writes pCommand and appends what comes to sInto until it holds pEnd,
    // ten reads in a row brought nothing, or a bound of bytes or time is
    // reached (a line that chatters must not hold the test).
    void Collect(CDynString& sInto, const char* pCommand, const char* pEnd, int nMaxBytes);
    // One read request; what came is m_cReceive[0..n-1] and a zero byte.
    int ReadOnce(const char* pSend);
    int ReadFileText(const char* pPath, int* pBytes);
    // The family's file dialog: 1 when the operator chose a file.
    int ChooseFile(CMyFileDialog& files);
};
