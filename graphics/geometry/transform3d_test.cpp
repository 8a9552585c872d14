/*
 * Checks matrix, vector and point list arithmetic against small cases whose answers can be worked
 * out by hand. The matrix tests push single points through TransformPoint, so they fix the turning
 * directions and the order of products as well as the numbers. The later tests cover vector edge
 * cases, how point blocks are chained and limited, and the bytes lists and vectors take in an
 * archive.
 */
#include "graphics/geometry/transform3d.h"

#include <gtest/gtest.h>

#include "graphics/geometry/path.h"
#include "graphics/geometry/point3d_list.h"
#include "graphics/geometry/testing/archive_fixture.h"

namespace {

// The tolerance is needed because the cosine of 90 degrees, worked from a rounded factor, does not
// come out as exactly 0.
void ExpectNear(const ZcPoint3D& got, const ZcPoint3D& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

TEST(Transform3D, Table) {
    int32_t face = -1;
    ZcTransform3D plane;
    plane.SetPlaneOrientation({0, 0, 0}, 2, 1, &face, 1);
    EXPECT_EQ(face, 3);
    // The perspective case has w = 1 + 10 / 10 = 2, which halves (10, 0, 10). The rect mapping
    // scales x by 10 / 2 and y by 20 / 4, so (1, 2) goes to (10 + 5, 10 + 10) and z stays 7.
    struct Case {
        const char* what;
        ZcTransform3D t;
        ZcPoint3D in, out;
    } cases[] = {
        {"identity", ZcTransform3D(), {1, 2, 3}, {1, 2, 3}},
        {"rotate z", ZcTransform3D::RotationZ(90), {1, 0, 0}, {0, -1, 0}},
        {"rotate z y", ZcTransform3D::RotationZ(90), {0, 1, 0}, {1, 0, 0}},
        {"rotate x", ZcTransform3D::RotationX(90), {0, 1, 0}, {0, 0, 1}},
        {"rotate y", ZcTransform3D::RotationY(90), {0, 0, 1}, {1, 0, 0}},
        {"perspective", ZcTransform3D().SetPerspective({0, 0, 10}, 0), {10, 0, 10}, {5, 0, 5}},
        {"rect mapping",
         ZcTransform3D().SetRectMapping(ZcRectF({0, 0}, {2, 4}), ZcRectF({10, 10}, {20, 30})),
         {1, 2, 7},
         {15, 20, 7}},
        {"plane z-y flipped", plane, {1, 0, 0}, {0, 0, 1}},
        {"face 0", ZcTransform3D().SetFaceOrientation({0, 0, 0}, 0), {0, 0, 1}, {1, 0, 0}},
        {"face 0 x", ZcTransform3D().SetFaceOrientation({5, 0, 0}, 0), {1, 0, 0}, {5, 0, -1}},
        {"translate then scale",
         ZcTransform3D::Translation({1, 2, 3}) * ZcTransform3D::Scaling({2, 2, 2}),
         {1, 1, 1},
         {3, 4, 5}},
    };
    for (const Case& c : cases) ExpectNear(c.t.TransformPoint(c.in), c.out, c.what);

    // Behind the eye the fourth row gives w <= 0, which counts as 1.
    const ZcTransform3D p = ZcTransform3D().SetPerspective({0, 0, 10}, 0);
    // Here w works out as 1 - 20 / 10 = -1, so the point comes back undivided.
    ExpectNear(p.TransformPoint({3, 0, -20}), {3, 0, -20}, "behind the eye");
}

// Following the images of local x and y pins down the whole rotation, since the third axis follows
// from them. For a = 2, b = 0 without flip, the turn about y sends x to -z first, and the turn
// about z then sends y to x.
TEST(Transform3D, PlaneOrientationFaces) {
    struct Case {
        int32_t a, b, flip;
        ZcPoint3D x, y;
        int32_t face;
    } cases[] = {
        {0, 1, 0, {1, 0, 0}, {0, 1, 0}, 2},  {0, 2, 0, {1, 0, 0}, {0, 0, 1}, 4},
        {1, 0, 0, {0, 1, 0}, {-1, 0, 0}, 2}, {1, 2, 0, {0, 1, 0}, {0, 0, 1}, 0},
        {2, 0, 0, {0, 0, -1}, {1, 0, 0}, 4}, {2, 0, 1, {0, 0, 1}, {-1, 0, 0}, 4},
        {2, 1, 0, {0, 0, -1}, {0, 1, 0}, 0}, {2, 1, 1, {0, 0, 1}, {0, 1, 0}, 3},
    };
    for (const Case& c : cases) {
        int32_t face = -1;
        ZcTransform3D t;
        t.SetPlaneOrientation({0, 0, 0}, c.a, c.b, &face, c.flip);
        EXPECT_EQ(face, c.face) << c.a << c.b << c.flip;
        ExpectNear(t.TransformPoint({1, 0, 0}), c.x, "local x");
        ExpectNear(t.TransformPoint({0, 1, 0}), c.y, "local y");
    }
}

TEST(Vector3D, LengthCrossAndCosine) {
    ZcVector3D v(3, 4, 0);
    EXPECT_EQ(v.Length(), 5);
    ZcVector3D u(9, 9, 9);
    // Normalizing a zero vector has no direction to give, so u must keep its old value.
    u.SetNormalized(ZcVector3D(0, 0, 0));
    EXPECT_EQ(u.x, 9);
    EXPECT_EQ(ZcVector3D().CosAngle(v), 0);
    // The expected value is 1 / sqrt(1 + 0.01 * 0.01), about 0.99995.
    EXPECT_NEAR(ZcVector3D(0, 0.01f, 1).CosAngle(ZcVector3D(0, 0, 1)), 0.99995f, 1e-5f);
    ZcVector3D c;
    c.SetCross(ZcVector3D(1, 0, 0), ZcVector3D(0, 1, 0));
    EXPECT_EQ(c.z, 1);
}

TEST(Point3DList, ChainsPlanesAndLimits) {
    ZcPoint3DList list;
    EXPECT_EQ(list.AddChained({1, 0, 0}), ZC_OK);  // P
    EXPECT_EQ(list.Add({2, 0, 0}), ZC_OK);         // Q
    EXPECT_EQ(list.AddChained({3, 0, 0}), ZC_OK);  // R
    EXPECT_EQ(list.Add({4, 0, 0}), ZC_OK);         // S
    EXPECT_EQ(list.AddChained({5, 0, 0}), ZC_OK);  // T
    // The first chained point fills the empty head block, and later ones open a block directly
    // behind the head. Add goes to the newest block, so the chain reads P Q, then T, then R S, and
    // Count covers the head alone.
    ASSERT_EQ(list.GetBlockCount(), 3);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ((*list.Next())[0].x, 5);
    EXPECT_EQ((*list.Next()->Next())[1].x, 4);

    ZcPoint3DList plane;  // z = 2x
    EXPECT_EQ(plane.Add({0, 0, 0}), ZC_OK);
    EXPECT_EQ(plane.Add({1, 0, 2}), ZC_OK);
    EXPECT_EQ(plane.Add({0, 1, 0}), ZC_OK);
    ZcPoint3D q;
    // The plane through the three points gives z = 2 * 3 = 6, whatever y is.
    ASSERT_EQ(plane.PlaneZAt({3, 5}, &q), 1);
    EXPECT_FLOAT_EQ(q.z, 6);
    ZcPoint3DList wall;
    EXPECT_EQ(wall.Add({0, 0, 0}), ZC_OK);
    EXPECT_EQ(wall.Add({0, 0, 1}), ZC_OK);
    EXPECT_EQ(wall.Add({0, 1, 0}), ZC_OK);
    // The three points all have x = 0, so the plane is vertical and has no single z at a given x
    // and y.
    EXPECT_EQ(wall.PlaneZAt({3, 5}, &q), 0);

    ZcPoint3DList big;
    for (uint32_t i = 0; i < ZcPoint3DList::kMaxPoints; ++i) ASSERT_EQ(big.Add({1, 1, 1}), ZC_OK);
    EXPECT_EQ(big.Add({1, 1, 1}), ZC_E_NOMEMORY);
    EXPECT_EQ(big.Count(), 4068u);
}

TEST(Point3DList, StoredForms) {
    zc_test::WriteArchive w;
    ZcPoint3DList empty;
    empty.Write(w.ar);
    EXPECT_EQ(w.Bytes(), zc_test::ParseHex("01 00 01 00 00 00"));
    ZcVector3D* v = new ZcVector3D(1, 2, 3);
    w.ar << v << static_cast<const ZcVector3D*>(nullptr);
    delete v;

    zc_test::ReadArchive rd(w.Bytes());
    ZcPoint3DList back;
    // This point must be gone after Read, which replaces the contents and does not append.
    EXPECT_EQ(back.Add({7, 7, 7}), ZC_OK);
    back.Read(rd.ar);
    EXPECT_EQ(back.Count(), 0u);
    ZcVector3D* a = nullptr;
    // b starts out non-null so that the check below shows the stored null was really read.
    ZcVector3D* b = new ZcVector3D;
    rd.ar >> a >> b;
    EXPECT_EQ(rd.ar.GetResult(), ZC_OK);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->z, 3);
    EXPECT_EQ(b, nullptr);
    delete a;

    // Points past a block's limit are still read; the add failure is the answer.
    std::vector<uint8_t> big = zc_test::ParseHex("01 00 01 00 ff ff");
    // The last two bytes above count 65535 points, so as many 12-byte points are appended to
    // match.
    big.resize(big.size() + 0xffff * 12);
    zc_test::ReadArchive over(big);
    ZcPoint3DList l2;
    EXPECT_EQ(l2.Read(over.ar), ZC_E_NOMEMORY);
    EXPECT_EQ(over.stream.GetPosition(), big.size());
    EXPECT_EQ(l2.Count(), 4068u);
}

}  // namespace
