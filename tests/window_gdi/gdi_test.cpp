// GDI owners and the reference counting of the shared (resident) objects.
#include <gtest/gtest.h>

#include <string>

#include "window/gdi/mygdiobject.h"

namespace {

TEST(ResidentObjects, ReferenceCounting)
{
    CMyResidentPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(pen.GetSafeHandle(), nullptr);
    EXPECT_EQ(pen.ReleaseReference(), 0);  // count 0: nothing to delete
    EXPECT_EQ(pen.GetReferenceCount(), 0);

    ASSERT_EQ(pen.AddReference(), 1);
    void* first = pen.GetSafeHandle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(::GetObjectType(first), static_cast<DWORD>(OBJ_PEN));
    ASSERT_EQ(pen.AddReference(), 1);
    EXPECT_EQ(pen.GetSafeHandle(), first);  // shared, not made again

    EXPECT_EQ(pen.ReleaseReference(), 1);
    EXPECT_EQ(pen.GetSafeHandle(), first);  // still one user
    EXPECT_EQ(pen.ReleaseReference(), 1);   // the last: deleted
    EXPECT_EQ(pen.GetSafeHandle(), nullptr);
    EXPECT_EQ(pen.GetReferenceCount(), 0);

    // Taken again later, it is made again.
    ASSERT_EQ(pen.AddReference(), 1);
    EXPECT_NE(pen.GetSafeHandle(), nullptr);
    pen.ReleaseReference();
}

TEST(ResidentObjects, ThroughTheBaseClass)
{
    CMyResidentBrush brush(BS_SOLID, RGB(9, 8, 7), 0);
    CMyResidentFont font(14, "Arial", 400, 0, 0, 0);
    CMyResidentObject* objects[] = {&brush, &font};
    for (CMyResidentObject* o : objects)
    {
        EXPECT_EQ(o->AddReference(), 1);
        EXPECT_EQ(o->ReleaseReference(), 1);
    }
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
    EXPECT_EQ(font.GetSafeHandle(), nullptr);
}

TEST(ResidentObjects, AFailedCreationKeepsTheCountAtZero)
{
    CMyResidentPen broken(PS_SOLID, -1, 0);
    EXPECT_EQ(broken.AddReference(), 0);
    EXPECT_EQ(broken.GetReferenceCount(), 0);
    EXPECT_EQ(broken.ReleaseReference(), 0);
}

std::string FaceOf(void* font)
{
    LOGFONTA lf = {};
    if (!::GetObjectA(static_cast<HGDIOBJ>(font), sizeof lf, &lf)) return "?";
    return lf.lfFaceName;
}

TEST(ResidentObjects, FontFaces)
{
    CMyResidentFont nullFace(16, nullptr, 700, 0, 0, 0);
    EXPECT_STREQ(nullFace.GetFaceName(), "Arial");
    ASSERT_EQ(nullFace.AddReference(), 1);
    EXPECT_EQ(FaceOf(nullFace.GetSafeHandle()), "Arial");
    nullFace.ReleaseReference();

    // A face longer than the record holds is cut to 64 characters.
    std::string longFace(100, 'x');
    CMyResidentFont cut(16, longFace.c_str(), 400, 0, 0, 0);
    EXPECT_EQ(std::string(cut.GetFaceName()), std::string(64, 'x'));
    EXPECT_EQ(cut.AddReference(), 1);
    cut.ReleaseReference();
}

TEST(GdiOwners, CreationRules)
{
    CMyPen pen;
    EXPECT_EQ(pen.DeleteObject(), 1);  // nothing to delete
    ASSERT_EQ(pen.CreatePen(PS_SOLID, 2, RGB(255, 0, 0)), 1);
    void* kept = pen.GetSafeHandle();
    EXPECT_EQ(pen.CreatePen(PS_SOLID, -1, 0), 0);
    EXPECT_EQ(pen.CreatePen(-1, 1, 0), 0);
    EXPECT_EQ(pen.GetSafeHandle(), kept);  // the previous pen stays
    ASSERT_EQ(pen.CreatePen(PS_DOT, 1, 0), 1);
    EXPECT_EQ(::GetObjectType(kept), 0u);  // the previous one was deleted

    CMyFont font;
    EXPECT_EQ(font.CreateFontA(12, nullptr, 400, 0, 0, 0), 0);
    ASSERT_EQ(font.CreateFontA(12, "Arial", 700, 1, 0, 0), 1);
    LOGFONTA lf = {};
    ::GetObjectA(static_cast<HGDIOBJ>(font.GetSafeHandle()), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, 12);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);

    CMyBrush brush;
    ASSERT_EQ(brush.CreateBrush(BS_HATCHED, RGB(0, 0, 255), HS_CROSS), 1);
    LOGBRUSH lb = {};
    ::GetObjectA(static_cast<HGDIOBJ>(brush.GetSafeHandle()), sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(lb.lbColor, RGB(0, 0, 255));

    // The null-object guard answers through a null pointer, which is what
    // is tested here; the compiler sees the null 'this' and would warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull"
    CMyGDIObject* nothing = nullptr;
    EXPECT_EQ(nothing->GetSafeHandle(), nullptr);
#pragma GCC diagnostic pop
}

}  // namespace
