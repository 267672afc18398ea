#include "window/app/myapplication.h"

#include "window/app/buttonskin.h"
#include "window/base/nullobject.h"

CMyApplication::CMyApplication() { InitApp(); }

CMyApplication::CMyApplication(void* hInstance)
{
    InitApp();
    m_hAppInstance = hInstance;
}

CMyApplication::~CMyApplication() {}

void CMyApplication::InitApp()
{
    m_pMainWindow = nullptr;
    m_pData = nullptr;
    m_hAppInstance = nullptr;
    m_pReserved1 = nullptr;
    m_pReserved2 = nullptr;
    CMyWindowObject::SetApplication(this);
}

CMyData* CMyApplication::InitData() { return nullptr; }

int CMyApplication::Inicialization(void* hInstance)
{
    if (hInstance) m_hAppInstance = hInstance;
    if (!m_hAppInstance) return 0;
    m_pData = InitData();
    if (m_pData && !m_pData->InitData())
    {
        OutputDebugStringA(
            "Nepodarilo se inicializovat datove slozky instanci tridy CMyData\n"
            "nebo nejakeho jeho potomka!");
        return 0;
    }
    m_pMainWindow = InitWindow();
    if (!m_pMainWindow)
    {
        OutputDebugStringA("Pointer na instanci tridy CMyWindow je NULL\n");
        return 0;
    }
    return 1;
}

void* CMyApplication::GetSaveInstance() { return IsNullObject(this) ? nullptr : m_hAppInstance; }

CMyWindow* CMyApplication::GetSaveWindow() { return IsNullObject(this) ? nullptr : m_pMainWindow; }

CMyData* CMyApplication::GetSaveData() { return IsNullObject(this) ? nullptr : m_pData; }

int CMyApplication::ControlSubclass(void* hInstance)
{
    if (!hInstance) return 0;
    return ButtonSkin::SwitchOn(hInstance);
}

int CMyApplication::ControlUnsubclass(void* hInstance)
{
    if (!hInstance) return 0;
    return ButtonSkin::SwitchOff();
}
