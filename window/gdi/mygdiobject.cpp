#include "window/gdi/mygdiobject.h"

#include <cstring>

#include "window/base/nullobject.h"

// ---------------------------------------------------------------------------
// Plain owners

CMyGDIObject::CMyGDIObject() : m_hObject(nullptr) {}

CMyGDIObject::~CMyGDIObject() { CMyGDIObject::DeleteObject(); }

int CMyGDIObject::DeleteObject()
{
    if (!m_hObject) return 1;
    int result = ::DeleteObject(static_cast<HGDIOBJ>(m_hObject));
    m_hObject = nullptr;
    return result;
}

void* CMyGDIObject::GetSafeHandle() { return IsNullObject(this) ? nullptr : m_hObject; }

CMyPen::CMyPen() {}
CMyPen::~CMyPen() {}

int CMyPen::CreatePen(int nStyle, int nWidth, unsigned long nColor)
{
    if (nStyle < 0 || nWidth < 0) return 0;
    if (!CMyGDIObject::DeleteObject()) return 0;
    m_hObject = ::CreatePen(nStyle, nWidth, nColor);
    return m_hObject ? 1 : 0;
}

CMyFont::CMyFont() {}
CMyFont::~CMyFont() {}

int CMyFont::CreateFontA(int nHeight, const char* pFace, int nWeight, int bItalic, int bUnderline, int bStrikeOut)
{
    if (!pFace) return 0;
    if (!CMyGDIObject::DeleteObject()) return 0;
    m_hObject = ::CreateFontA(nHeight, 0, 0, 0, nWeight, bItalic ? TRUE : FALSE, bUnderline ? TRUE : FALSE,
                              bStrikeOut ? TRUE : FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, DEFAULT_PITCH, pFace);
    return m_hObject ? 1 : 0;
}

CMyBrush::CMyBrush() : m_nBrushStyle(0), m_nBrushColor(0), m_nBrushHatch(0) {}
CMyBrush::~CMyBrush() {}

int CMyBrush::CreateBrush(unsigned int nStyle, unsigned long nColor, long nHatch)
{
    if (!CMyGDIObject::DeleteObject()) return 0;
    m_nBrushStyle = nStyle;
    m_nBrushColor = nColor;
    m_nBrushHatch = nHatch;
    LOGBRUSH lb;
    lb.lbStyle = nStyle;
    lb.lbColor = nColor;
    lb.lbHatch = static_cast<ULONG_PTR>(nHatch);
    m_hObject = ::CreateBrushIndirect(&lb);
    return m_hObject ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Reference counting

CMyResidentObject::CMyResidentObject() : m_nReferenceCount(0) {}
CMyResidentObject::~CMyResidentObject() {}

int CMyResidentObject::AddReference()
{
    if (m_nReferenceCount == 0 && !CreateResidentObject()) return 0;
    ++m_nReferenceCount;
    return 1;
}

int CMyResidentObject::ReleaseReference()
{
    if (m_nReferenceCount == 0) return 0;
    if (--m_nReferenceCount == 0) return DeleteResidentObject();
    return 1;
}

// ---------------------------------------------------------------------------
// Resident forms

CMyResidentPen::CMyResidentPen(int nStyle, int nWidth, unsigned long nColor)
    : m_nStyle(nStyle), m_nWidth(nWidth), m_nColor(nColor)
{}
CMyResidentPen::~CMyResidentPen() {}
int CMyResidentPen::CreateResidentObject() { return CMyPen::CreatePen(m_nStyle, m_nWidth, m_nColor); }
int CMyResidentPen::DeleteResidentObject() { return CMyGDIObject::DeleteObject(); }
int CMyResidentPen::CreatePen(int nStyle, int nWidth, unsigned long nColor)
{
    return CMyPen::CreatePen(nStyle, nWidth, nColor);
}
int CMyResidentPen::DeleteObject() { return CMyGDIObject::DeleteObject(); }

CMyResidentFont::CMyResidentFont(int nHeight, const char* pFace, int nWeight, int bItalic, int bUnderline,
                                 int bStrikeOut)
    : m_nHeight(nHeight), m_nWeight(nWeight), m_bItalic(bItalic), m_bUnderline(bUnderline), m_bStrikeOut(bStrikeOut)
{
    const char* face = pFace ? pFace : "Arial";
    // The record holds 64 characters and the NUL; a longer face is cut.
    size_t n = std::strlen(face);
    if (n > FACE_SIZE - 1) n = FACE_SIZE - 1;
    std::memcpy(m_szFace, face, n);
    m_szFace[n] = '\0';
}
CMyResidentFont::~CMyResidentFont() {}
int CMyResidentFont::CreateResidentObject()
{
    return CMyFont::CreateFontA(m_nHeight, m_szFace, m_nWeight, m_bItalic, m_bUnderline, m_bStrikeOut);
}
int CMyResidentFont::DeleteResidentObject() { return CMyGDIObject::DeleteObject(); }
int CMyResidentFont::CreateFontA(int nHeight, const char* pFace, int nWeight, int bItalic, int bUnderline,
                                 int bStrikeOut)
{
    return CMyFont::CreateFontA(nHeight, pFace, nWeight, bItalic, bUnderline, bStrikeOut);
}
int CMyResidentFont::DeleteObject() { return CMyGDIObject::DeleteObject(); }

CMyResidentBrush::CMyResidentBrush(unsigned int nStyle, unsigned long nColor, long nHatch)
    : m_nStyle(nStyle), m_nColor(nColor), m_nHatch(nHatch)
{}
CMyResidentBrush::~CMyResidentBrush() {}
int CMyResidentBrush::CreateResidentObject() { return CMyBrush::CreateBrush(m_nStyle, m_nColor, m_nHatch); }
int CMyResidentBrush::DeleteResidentObject() { return CMyGDIObject::DeleteObject(); }
int CMyResidentBrush::CreateBrush(unsigned int nStyle, unsigned long nColor, long nHatch)
{
    return CMyBrush::CreateBrush(nStyle, nColor, nHatch);
}
int CMyResidentBrush::DeleteObject() { return CMyGDIObject::DeleteObject(); }
