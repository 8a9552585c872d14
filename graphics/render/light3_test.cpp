/*
 * Checks the lighting model: clamping, adding and removing lights, sharing, shading and a round
 * trip through an archive. Fixed values are 16.16, so 65536 is full intensity. The tests rely on
 * construction: an ambient below 1 puts a light along +z of intensity 1 into slot 0, so added
 * lights start at slot 1.
 */
#include "graphics/render/light3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/objects/stored_level.h"
#include "graphics/geometry/testing/archive_fixture.h"

namespace {

// Fixed values are truncated: 0.15 gives 9830.4 and so 9830. Neither 1.5 nor a value that is not a
// number passes ambient < 1, so those models get no light and an ambient of 1.
TEST(Light3, ConstructionClamps) {
    struct Case {
        float ambient, edge;
        int32_t on;
        int32_t lights;
        float wantAmbient;
        int32_t wantAmbientFixed, wantEdgeFixed;
    } cases[] = {
        {0.15f, 0.5f, -1, 1, 0.15f, 9830, 32768},
        {1.5f, 0.5f, -1, 0, 1.0f, 65536, 32768},
        {-3.0f, 2.0f, 0, 1, -1.0f, -65536, -1},
        {std::nanf(""), -1.0f, -1, 0, 1.0f, 65536, 0},
    };
    for (const Case& c : cases) {
        const ZcLight3 model(c.ambient, c.edge, c.on);
        EXPECT_EQ(model.GetLightCount(), c.lights) << c.ambient;
        EXPECT_EQ(model.GetAmbient(), c.wantAmbient) << c.ambient;
        EXPECT_EQ(model.GetAmbientFixed(), c.wantAmbientFixed) << c.ambient;
        EXPECT_EQ(model.GetEdgeFixed(), c.wantEdgeFixed) << c.ambient;
    }
    // Turning the edge off makes just the fixed value -1; the float still holds 2 clamped to 1.
    EXPECT_EQ(ZcLight3(-3, 2, 0).GetEdge(), 1.0f);
}

TEST(Light3, AddAndRemove) {
    ZcLight3 model;
    ASSERT_EQ(model.AddLight(ZcVector3D(0, 0, 2), 0.5f), ZC_OK);
    const ZcInfLight3* added = model.GetLight(1);
    EXPECT_EQ(added->GetRawDirection().z, 2);
    EXPECT_EQ(added->GetDirection().z, 1);
    EXPECT_EQ(added->GetFixedIntensity(), 32768);

    // Intensities must match exactly, so 0.999 finds nothing. The direction has slack: its cosine
    // to +z is about 0.99995, above 0.999.
    EXPECT_EQ(model.RemoveLight(ZcVector3D(0, 0.01f, 1), 0.999f), ZC_E_NOTFOUND);
    EXPECT_EQ(model.RemoveLight(ZcVector3D(0, 0.01f, 1), 1.0f), ZC_OK);
    ASSERT_EQ(model.GetLightCount(), 1);
    EXPECT_EQ(model.GetLight(0)->GetIntensity(), 0.5f);  // the last light moved into the slot
    // AssignMembers sets the raw direction from the unit one, so the 2 given to AddLight is gone.
    EXPECT_EQ(model.GetLight(0)->GetRawDirection().z, 1);

    ZcLight3 three;
    EXPECT_EQ(three.AddLight(ZcVector3D(1, 0, 0), 0.25f), ZC_OK);
    EXPECT_EQ(three.AddLight(ZcVector3D(0, 1, 0), 0.75f), ZC_OK);
    ASSERT_EQ(three.RemoveLight(ZcVector3D(0, 0, 1), 1.0f), ZC_OK);
    ASSERT_EQ(three.GetLightCount(), 2);
    EXPECT_EQ(three.GetLight(0)->GetDirection().y, 1);
    EXPECT_EQ(three.GetLight(0)->GetIntensity(), 0.75f);
    EXPECT_EQ(three.RemoveLightAt(5), ZC_E_RANGE);
    EXPECT_EQ(three.RemoveLightAt(0), ZC_OK);
    EXPECT_EQ(three.GetLightCount(), 1);
}

TEST(Light3, CopiesShareLightsAndNeverCompareEqual) {
    ZcLight3 a(0.3f, 0.2f, -1), b;
    EXPECT_EQ(a = a, ZC_OK);
    EXPECT_EQ(a.GetAmbient(), 0.3f);
    ASSERT_EQ(b = a, ZC_OK);
    EXPECT_EQ(b.GetLight(0), a.GetLight(0));
    EXPECT_EQ(b.GetAmbientFixed(), a.GetAmbientFixed());
    EXPECT_EQ(a.IsEqual(&b), 0);
    EXPECT_EQ(a.IsEqual(&a), 1);
    ZcInfLight3 l1(ZcVector3D(0, 0, 5), 0.5f), l2(ZcVector3D(0, 0, 1), 0.5f);
    // Lights compare by unit direction and intensity, so the raw lengths 5 and 1 do not matter.
    EXPECT_EQ(l1.IsEqual(&l2), 1);
}

// The default light adds 65536 times the negated dot product to the ambient 9830. At 60 degrees
// that is 32768 + 9830 = 42598; head-on the sum of 75366 is cut to 65536.
TEST(Light3, Shades) {
    const ZcLight3 defaults;
    struct Case {
        ZcVector3D normal;
        int32_t want;
    } cases[] = {
        {{0, 0, -1}, 65536},                                        // faces the viewer
        {{1, 0, 0}, 9830},                                          // edge-on: ambient only
        {{0, std::sin(1.0471976f), -std::cos(1.0471976f)}, 42598},  // turned 60 degrees away
        {{0, 0, 1}, 9830},                                          // turned away from the light
    };
    for (const Case& c : cases) EXPECT_NEAR(defaults.ComputeShade(c.normal), c.want, 1) << c.normal.y;

    ZcLight3 bright(0.9f, 0, 0);
    EXPECT_EQ(bright.AddLight(ZcVector3D(0, 0, 1), 1.0f), ZC_OK);
    EXPECT_EQ(bright.ComputeShade(ZcVector3D(0, 0, -1)), 65536);
    ZcLight3 dark(-0.5f, 0, 0);
    // The light adds nothing to this normal, so the sum stays at -32768 and is raised to 0.
    EXPECT_EQ(dark.ComputeShade(ZcVector3D(0, 0, 1)), 0);
}

// Lengths are taken in double, where the square of 1e30 is still finite.
TEST(Light3, StoredDirectionsAreUnitVectors) {
    struct Case {
        ZcVector3D stored, unit;
    } cases[] = {
        {{0, 3, 4}, {0, 0.6f, 0.8f}},
        {{1.3e7f, 7.4e11f, 1.0f}, {1.7567e-5f, 1.0f, 0.0f}},  // far from unit length
        {{1e30f, 0, 0}, {1, 0, 0}},                           // its length overflows a float
        {{0, 0, 0}, {0, 0, 1}},                               // no direction: straight into the page
        {{NAN, 0, 1}, {0, 0, 1}},
        {{INFINITY, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const ZcVector3D u = ZcInfLight3::StoredUnit(c.stored);
        EXPECT_NEAR(u.x, c.unit.x, 1e-6f) << c.stored.x;
        EXPECT_NEAR(u.y, c.unit.y, 1e-6f) << c.stored.y;
        EXPECT_NEAR(u.z, c.unit.z, 1e-6f) << c.stored.z;
    }
}

// The archive holds the unit direction but not the raw one, so (0, 3, 4) comes back as (0, 0.6,
// 0.8).
TEST(Light3, StoredModelReportsRealDirections) {
    auto* model = new ZcLight3(0.25f, 0.75f, 0);
    EXPECT_EQ(model->AddLight(ZcVector3D(0, 3, 4), 0.5f), ZC_OK);
    zc_test::WriteArchive w;
    w.ar.WriteObject(model);
    ASSERT_EQ(w.ar.GetResult(), ZC_OK);
    model->Release();

    zc_test::ReadArchive rd(w.Bytes());
    ZcLight3* back = nullptr;
    rd.ar >> back;
    ASSERT_EQ(rd.ar.GetResult(), ZC_OK);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetLightCount(), 2);
    EXPECT_EQ(back->GetAmbient(), 0.25f);
    EXPECT_EQ(back->GetEdgeFixed(), -1);
    const ZcInfLight3* light = back->GetLight(1);
    EXPECT_FLOAT_EQ(light->GetRawDirection().y, 0.6f);
    EXPECT_FLOAT_EQ(light->GetRawDirection().z, 0.8f);
    EXPECT_EQ(light->GetFixedIntensity(), 32768);
    rd.ar.ClearMaps();
    back->Release();
}

}  // namespace
