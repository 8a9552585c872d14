/*
 * Checks that a chooser works as a pair of held values and mask. The brush and font tests fill a
 * chooser, narrow it with an object that differs in one attribute and apply it to a target whose
 * other values must survive. The last test creates both classes by name through the registry.
 */
#include <gtest/gtest.h>

#include "framework/objects/class_registry.h"
#include "graphics/attributes/choosers_p.h"

namespace {

ZcBrush MakeBrush(ZcColor fill, ZcColor pattern, uint16_t number) {
    ZcBrush b(fill);
    // The constructor has set the solid style, so it is replaced here.
    b.style = ZcBrushPattern;
    b.patternColor = pattern;
    b.pattern = number;
    return b;
}

TEST(ChooseBrush, RestrictAndApplyLeaveTheUnchosenParts) {
    ZcChooseBrush c;
    c.SetAll(MakeBrush({10, 20, 30}, {1, 1, 1}, 4));
    c.Restrict(MakeBrush({10, 20, 30}, {2, 2, 2}, 4));
    // 31 without the pattern colour bit, 4, leaves 27.
    EXPECT_EQ(c.GetMask(), 27);

    ZcBrush target;
    target.patternColor = {9, 9, 9};
    target.pattern = 7;
    c.Apply(target);
    EXPECT_EQ(target.style, ZcBrushPattern);
    EXPECT_EQ(target.fillColor.red, 10);
    EXPECT_EQ(target.patternColor.red, 9);
    EXPECT_EQ(target.pattern, 7);
}

TEST(ChooseBrush, ComparesWithoutThePatternNumber) {
    ZcChooseBrush x, y;
    x.SetAll(MakeBrush({1, 2, 3}, {4, 5, 6}, 1));
    y.SetAll(MakeBrush({1, 2, 3}, {4, 5, 6}, 9));
    EXPECT_EQ(x.IsEqual(&y), 1);
    EXPECT_EQ(x.Compare(&y), 0);
    // The compared values agree, so the masks decide: 31 - 3 is 28, and x sorts after y.
    y.SetMask(3);
    EXPECT_EQ(x.IsEqual(&y), 0);
    EXPECT_GT(x.Compare(&y), 0);

    ZcObject* copy = x.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(x.IsEqual(copy), 1);
    delete copy;
}

TEST(ChooseFont, NewChooserChangesNothingAndRestrictClearsColourOnly) {
    ZcFont font(20, ZcFontItalic, ZcFontUnderline, ZcColor(1, 2, 3));
    // A mask of 0 selects nothing, so the font must come through unchanged.
    ZcChooseFont fresh;
    fresh.Apply(font);
    EXPECT_EQ(font.GetSize(), 20.0f);
    EXPECT_EQ(font.GetStyle(), ZcFontItalic);
    EXPECT_EQ(font.GetColor().red, 1);

    ZcChooseFont c;
    c.SetAll(font);
    ZcFont other(20, ZcFontItalic, ZcFontUnderline, ZcColor(9, 9, 9));
    c.Restrict(other);
    // Only the colour differs: 31 without 8 leaves 23.
    EXPECT_EQ(c.GetMask(), ZcChooseFontAll & ~ZcChooseFontColor);

    ZcFont target(8, 0, 0, ZcColor(7, 7, 7));
    c.Apply(target);
    EXPECT_EQ(target.GetSize(), 20.0f);
    EXPECT_EQ(target.GetStyle(), ZcFontItalic);
    EXPECT_EQ(target.GetEffects(), ZcFontUnderline);
    EXPECT_EQ(target.GetColor().red, 7);
    // Both fonts were built without a face name and so share the default one.
    EXPECT_EQ(target.CompareFace(font), 0);
}

TEST(Choosers, ReachableThroughTheRegistry) {
    for (const char* name : {"ZcChooseBrush", "ZcChooseFont"}) {
        const ZcClassInfo* info = ZcClassRegistry::FindByName(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->schema, 1);
        ZcObject* o = info->factory();
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->GetClassName(), name);
        EXPECT_EQ(o->IsStorable(), 0);
        delete o;
    }
}

}  // namespace
