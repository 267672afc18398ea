// CMyApplication: the abstract application object of a program.
//
// It holds the program's instance handle, makes the program's data object and
// main-window object through the virtual factories, and registers itself as
// the process-wide application (CMyWindowObject::m_pApplication) that every
// window of the library asks for its instance handle.  It also switches the
// push-button skin on and off for the whole process (see buttonskin.h).
//
// The application object must exist before any window is created; the last
// one constructed is the application of the process.
#pragma once

#include "window/base/mydata.h"
#include "window/mywindow/mywindow.h"

class PANEWORKS_API CMyApplication : public CMyObject
{
public:
    CMyApplication();
    CMyApplication(void* hInstance);

    // The virtual operations are part of the binary interface of the
    // programs' application classes: never reorder, insert or remove one.
    ~CMyApplication() override;
    // Switches the skin on, creates and shows the main window; 0 ends the program.
    virtual int CreateMainWindow() = 0;
    // The program's data object (CMyData or a derived class); default null.
    virtual CMyData* InitData();
    // The main-window object.
    virtual CMyWindow* InitWindow() = 0;

    // Stores the instance, makes the data object (and runs its InitData) and
    // the main-window object: 1, or 0 on failure.
    int Inicialization(void* hInstance);

    void* GetSaveInstance();
    CMyWindow* GetSaveWindow();
    CMyData* GetSaveData();

    // Switch the push-button skin on (0 for a null instance, else 1 when the
    // skin is on) and off (0 for a null argument, else 1).
    int ControlSubclass(void* hInstance);
    int ControlUnsubclass(void* hInstance);

protected:
    void InitApp();

    CMyWindow* m_pMainWindow;
    CMyData* m_pData;
    void* m_hAppInstance;
    void* m_pReserved1;
    void* m_pReserved2;
};
