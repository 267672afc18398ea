// GDI owner classes: CMyPen, CMyFont and CMyBrush on the base CMyGDIObject,
// each owning one handle, and the shared (resident) forms CMyResidentPen,
// CMyResidentFont and CMyResidentBrush.  A resident object keeps its
// parameters from construction, creates its GDI object when the first user
// takes a reference and deletes it after the last user released it.  Users
// take the reference when their window is created, release it when it is
// destroyed, and read the handle with GetSafeHandle only in between.
//
// No locking: the reference counts are touched only by the user-interface
// thread (the button skin guards its own use with its lock).
#pragma once

#include <windows.h>

#include "window/base/myobject.h"

class PANEWORKS_API CMyGDIObject : public CMyObject
{
public:
    CMyGDIObject();
    ~CMyGDIObject() override;

    CMyGDIObject(const CMyGDIObject&) = delete;
    CMyGDIObject& operator=(const CMyGDIObject&) = delete;

    // 1 without handle; else the result of the Win32 DeleteObject.
    int DeleteObject();
    void* GetSafeHandle();

protected:
    void* m_hObject;
};

class PANEWORKS_API CMyPen : public CMyGDIObject
{
public:
    CMyPen();
    ~CMyPen() override;
    // style, width, colour
    int CreatePen(int nStyle, int nWidth, unsigned long nColor);
};

class PANEWORKS_API CMyFont : public CMyGDIObject
{
public:
    CMyFont();
    ~CMyFont() override;
    // height, face, weight, italic, underline, strike-out
    int CreateFontA(int nHeight, const char* pFace, int nWeight, int bItalic, int bUnderline, int bStrikeOut);
};

class PANEWORKS_API CMyBrush : public CMyGDIObject
{
public:
    CMyBrush();
    ~CMyBrush() override;
    // style, colour, hatch
    int CreateBrush(unsigned int nStyle, unsigned long nColor, long nHatch);

protected:
    unsigned int m_nBrushStyle;
    COLORREF m_nBrushColor;
    long m_nBrushHatch;
};

class PANEWORKS_API CMyResidentObject : public CMyObject
{
public:
    CMyResidentObject();
    ~CMyResidentObject() override;
    virtual int CreateResidentObject() = 0;
    virtual int DeleteResidentObject() = 0;

    // The first reference creates the object (its failure: 0, count unchanged).
    int AddReference();
    // 0 when the count is 0; the last release returns DeleteResidentObject().
    int ReleaseReference();
    int GetReferenceCount() const { return m_nReferenceCount; }

protected:
    int m_nReferenceCount;
};

class PANEWORKS_API CMyResidentPen : public CMyPen, public CMyResidentObject
{
public:
    CMyResidentPen(int nStyle, int nWidth, unsigned long nColor);
    ~CMyResidentPen() override;
    int CreateResidentObject() override;
    int DeleteResidentObject() override;

    int CreatePen(int nStyle, int nWidth, unsigned long nColor);
    int DeleteObject();

protected:
    int m_nStyle;
    int m_nWidth;
    unsigned long m_nColor;
};

class PANEWORKS_API CMyResidentFont : public CMyFont, public CMyResidentObject
{
public:
    enum
    {
        FACE_SIZE = 65
    };
    // A null face gives "Arial"; a longer face than the record holds is cut.
    CMyResidentFont(int nHeight, const char* pFace, int nWeight, int bItalic, int bUnderline, int bStrikeOut);
    ~CMyResidentFont() override;
    int CreateResidentObject() override;
    int DeleteResidentObject() override;

    int CreateFontA(int nHeight, const char* pFace, int nWeight, int bItalic, int bUnderline, int bStrikeOut);
    int DeleteObject();
    const char* GetFaceName() const { return m_szFace; }

protected:
    int m_nHeight;
    char m_szFace[FACE_SIZE];
    int m_nWeight;
    int m_bItalic;
    int m_bUnderline;
    int m_bStrikeOut;
};

class PANEWORKS_API CMyResidentBrush : public CMyBrush, public CMyResidentObject
{
public:
    CMyResidentBrush(unsigned int nStyle, unsigned long nColor, long nHatch);
    ~CMyResidentBrush() override;
    int CreateResidentObject() override;
    int DeleteResidentObject() override;

    int CreateBrush(unsigned int nStyle, unsigned long nColor, long nHatch);
    int DeleteObject();

protected:
    unsigned int m_nStyle;
    unsigned long m_nColor;
    long m_nHatch;
};
