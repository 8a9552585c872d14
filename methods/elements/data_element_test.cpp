// The data element base: stack linking, the parts and label walks, label positions along a bar and the
// flat clip.
#include "methods/elements/data_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/elements/element_tree.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakePlot;
using zc_test::FakeSeries;

struct Stacking : ZcChartMethod {
    int32_t CanStack() const override { return -1; }
};

// Logs its drawing under a letter, A for series 0 and B for series 1, so that a test can read the
// order of the walk.
class PartsElement : public ZcDataElement {
  public:
    PartsElement(std::vector<std::string>& log, ZcMethodSeries* series, int32_t point)
        : ZcDataElement(nullptr, series, point, 0.0f, 0.0f), log_(log) {}
    void DrawParts(ZcDisplayDriver&) override { log_.push_back("parts " + Name()); }
    void DrawPointLabels(ZcDisplayDriver&, const ZcRectF&) override { log_.push_back("labels " + Name()); }
    int32_t GetPointEnd(int32_t, ZcPointF& out) const override {
        // x carries the series number, which shows a caller of GetPointBase whose end it received.
        out = ZcPointF(static_cast<float>(GetSeries()->number), 7.0f);
        return -1;
    }
    std::string Name() const { return std::string(1, static_cast<char>('A' + GetSeries()->number)); }

  private:
    std::vector<std::string>& log_;
};

// Four stackable series with stack orders 0 to 3, all in the drawn list. A test sets position,
// hidden or method before building the elements concerned, because Build links at once and linking
// reads them.
struct StackFixture : testing::Test {
    StackFixture() {
        for (int32_t i = 0; i < 4; ++i) {
            series[i].number = i;
            series[i].stackOrder = i;
            series[i].method = &stacking;
            drawn.push_back(&series[i]);
        }
    }
    // log is declared after tree and so destroyed before it; emptying the tree here releases the
    // elements while the log they refer to still exists.
    ~StackFixture() override { tree.RemoveAll(); }

    // Elements are built series after series; each links before the tree takes it.
    PartsElement* Build(int32_t s, int32_t point) {
        auto* e = new PartsElement(log, &series[s], point);
        static_cast<void>(e->LinkStack(drawn, tree));
        EXPECT_EQ(tree.Add(e, nullptr), ZC_OK);
        // The tree's own reference keeps the element alive, so the returned pointer stays usable
        // until the fixture empties the tree.
        e->Release();
        return e;
    }

    Stacking stacking;
    FakeSeries series[4];
    std::vector<ZcMethodSeries*> drawn;
    ZcBtree tree;
    std::vector<std::string> log;
};

// A0 goes under B0 and B0 under C0. Each link holds one child, because an element adopts only from
// the series directly beneath and reaches lower ones through it.
TEST_F(StackFixture, EachElementAdoptsThePointOfTheSeriesDirectlyBeneath) {
    series[3].position = 1;  // another position: never beneath
    PartsElement* a0 = Build(0, 0);
    PartsElement* a1 = Build(0, 1);
    PartsElement* b0 = Build(1, 0);
    PartsElement* c0 = Build(2, 0);
    Build(3, 0);
    EXPECT_EQ(a0->GetOwnParts(), 0);
    EXPECT_EQ(a1->GetOwnParts(), -1);  // no element of point 1 above it
    EXPECT_EQ(b0->GetOwnParts(), 0);
    EXPECT_EQ(c0->GetOwnParts(), -1);
    EXPECT_EQ(c0->GetStacked(), -1);
    EXPECT_EQ(c0->GetChildren().GetCount(), 1);
    EXPECT_EQ(b0->GetChildren().GetCount(), 1);

    zc_test::RecordingDisplayDriver driver;
    log.clear();
    // labelPass_ is 0 in these elements, and Draw walks labels of pass -1, so only parts are
    // logged; the labels appear with DrawLabels and pass 0 below.
    c0->Draw(driver, ZcRectF());
    EXPECT_EQ(log, (std::vector<std::string>{"parts A", "parts B", "parts C"}));
    log.clear();
    b0->Draw(driver, ZcRectF());  // adopted: draws its shape only
    EXPECT_TRUE(log.empty());
    log.clear();
    c0->DrawLabels(driver, 0, ZcRectF());
    EXPECT_EQ(log, (std::vector<std::string>{"labels A", "labels B", "labels C"}));

    ZcPointF base;
    EXPECT_EQ(c0->GetPointBase(0, base), -1);
    EXPECT_FLOAT_EQ(base.x, 1.0f);  // the end of B's element
    EXPECT_EQ(a0->GetPointBase(0, base), 0);
}

// Series 1 is passed over in the search, so series 2 finds order 0 as the highest visible order
// below its own.
TEST_F(StackFixture, HiddenSeriesIsNeverBeneathAndDrawsNothingOfItsOwn) {
    series[1].hidden = 1;
    PartsElement* a0 = Build(0, 0);
    PartsElement* b0 = Build(1, 0);
    PartsElement* c0 = Build(2, 0);
    zc_test::RecordingDisplayDriver driver;
    log.clear();
    EXPECT_EQ(b0->GetChildren().GetCount(), 0);  // the hidden element adopts nothing
    EXPECT_EQ(c0->GetChildren().GetCount(), 1);  // C rests on A
    EXPECT_EQ(a0->GetOwnParts(), 0);
    // This element still owns its parts, but its series is hidden and it has no children, so
    // nothing reaches the log.
    b0->Draw(driver, ZcRectF());
    EXPECT_TRUE(log.empty());
    c0->Draw(driver, ZcRectF());
    EXPECT_EQ(log, (std::vector<std::string>{"parts A", "parts C"}));
}

TEST_F(StackFixture, NoStackingWithoutAStackableMethodOrAboveOrderZero) {
    PartsElement* a0 = Build(0, 0);
    EXPECT_EQ(a0->LinkStack(drawn, tree), 0);  // stack order 0
    ZcChartMethod plain;
    series[1].method = &plain;
    PartsElement* b0 = Build(1, 0);
    // The method is asked before the drawn list is searched, so stacked_ stays 0 although series 0
    // shares the position.
    EXPECT_EQ(b0->LinkStack(drawn, tree), 0);
    EXPECT_EQ(b0->GetStacked(), 0);
    EXPECT_EQ(a0->GetOwnParts(), -1);
}

TEST_F(StackFixture, TheIndexFindsTheSameChildrenInTreeOrder) {
    // Points made out of order; a whole-series element above adopts them all.
    zc_test::FakeChart chart;
    chart.drawnSeries = drawn;
    // The same points go in by two routes: through ZcAddDataElement here, and later through Build,
    // which passes no index and so walks the tree. Keys, depths and series are equal, so creation
    // order decides and both lists read 2, 0, 1.
    for (int32_t point : {2, 0, 1})
        EXPECT_EQ(ZcAddDataElement(chart, new PartsElement(log, &series[0], point)), ZC_OK);
    auto* viaIndex = new PartsElement(log, &series[1], -1);
    EXPECT_EQ(ZcAddDataElement(chart, viaIndex), ZC_OK);
    for (int32_t point : {2, 0, 1}) Build(0, point);
    PartsElement* viaWalk = Build(1, -1);
    ASSERT_EQ(viaIndex->GetChildren().GetCount(), 3);
    ASSERT_EQ(viaWalk->GetChildren().GetCount(), 3);
    std::vector<int32_t> a, b;
    ZcPosition pos = nullptr;
    for (ZcObject* o = viaIndex->GetChildren().GetHead(&pos); o; o = viaIndex->GetChildren().GetNext(&pos))
        a.push_back(static_cast<ZcDataElement*>(o)->GetPointIndex());
    pos = nullptr;
    for (ZcObject* o = viaWalk->GetChildren().GetHead(&pos); o; o = viaWalk->GetChildren().GetNext(&pos))
        b.push_back(static_cast<ZcDataElement*>(o)->GetPointIndex());
    EXPECT_EQ(a, b);
}

TEST(DataElement, LabelPositionAlongABar) {
    struct Case {
        int32_t location;
        float base, end;
        int32_t horizontal;
        float expected;
    } cases[] = {
        {1, 0, 100, 0, 115},                       // beyond the end: distance 5 + half height 10
        {2, 0, 100, 0, 85},                        // inside the end
        {5, 0, 100, 0, 85},  {3, 0, 100, 0, 50},   // centred
        {4, 0, 100, 0, 15},                        // inside the base
        {4, 100, 0, 0, 85},                        // a bar growing downward: below its base
        {1, 100, 0, 0, -15}, {4, 0, 100, -1, 25},  // horizontal: half the width 20
    };
    FakeSeries series;
    series.labelDistance = 5;
    ZcDataElement e(nullptr, &series, 0, 0.0f, 0.0f);
    for (const Case& c : cases) {
        series.labelLocation = c.location;
        // For location 1 with base 100 and end 0, the offset 5 + 10 is negated and the centre
        // lands at 0 - 15 = -15. The horizontal case takes the half width instead: 0 + 5 + 20 =
        // 25.
        EXPECT_FLOAT_EQ(e.GetLabelPosition({20.0f, 10.0f}, c.base, c.end, c.horizontal, 0), c.expected)
            << c.location << " " << c.base;
    }
}

TEST(DataElement, FlatDrawingIsClippedToTheAxesRectangleAnd3DIsNot) {
    FakeAxis x{0, 0, 100.0f, 4};
    FakeAxis y{1, 1, 50.0f, 4};
    x.offset = 1000.0f;
    y.offset = 3000.0f;
    y.sign3 = -1;  // the Y axis runs upwards on the page
    FakePlot plot;
    plot.axes[0] = &x;
    plot.axes[1] = &y;
    FakeSeries series;
    ZcDataElement e(nullptr, &series, 0, 0.0f, 0.0f);
    zc_test::RecordingDisplayDriver driver;
    EXPECT_EQ(e.BeginDraw(driver, plot), 0);
    e.EndDraw(driver, plot);
    ASSERT_EQ(driver.calls.size(), 2u);
    // The first call is the push. X covers 1000 to 1000 + 100 * 4 = 1400; Y runs back from 3000 to
    // 3000 - 50 * 4 = 2800, and p1 still holds the smaller value.
    const ZcRectF& r = driver.calls[0].rect;
    EXPECT_FLOAT_EQ(r.p1.x, 1000.0f);
    EXPECT_FLOAT_EQ(r.p2.x, 1400.0f);
    EXPECT_FLOAT_EQ(r.p1.y, 2800.0f);
    EXPECT_FLOAT_EQ(r.p2.y, 3000.0f);
    // Horizontal bars: the X axis runs up the page and the Y axis across.
    x.direction = 1;
    y.direction = 0;
    driver.calls.clear();
    EXPECT_EQ(e.BeginDraw(driver, plot), ZC_OK);
    // The ranges change places: Y's 2800 to 3000 now lies across the page, and X's 1000 to 1400
    // runs along it.
    EXPECT_FLOAT_EQ(driver.calls[0].rect.p1.x, 2800.0f);
    EXPECT_FLOAT_EQ(driver.calls[0].rect.p2.y, 1400.0f);
    e.EndDraw(driver, plot);

    plot.is3d = true;
    driver.calls.clear();
    EXPECT_EQ(e.BeginDraw(driver, plot), 0);
    e.EndDraw(driver, plot);
    // In 3D nothing is pushed, so EndDraw must pop nothing either, or it would remove a clip set
    // by the surrounding drawing.
    EXPECT_TRUE(driver.calls.empty());
}

}  // namespace
