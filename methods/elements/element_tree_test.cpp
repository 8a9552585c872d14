// The element tree: the drawing order of base, axis and data elements in flat and 3D views, equal keys,
// and the two walks.
#include "methods/elements/element_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "methods/elements/axis_element_p.h"
#include "methods/elements/data_element.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakePlot;
using zc_test::FakeSeries;

// A data element that logs what it is asked to draw.
class LoggedElement : public ZcDataElement {
  public:
    LoggedElement(std::vector<std::string>& log, std::string name, ZcMethodSeries* series, int32_t point,
                  float orderKey, float depth)
        : ZcDataElement(nullptr, series, point, orderKey, depth), log_(log), name_(std::move(name)) {}
    void DrawShape(ZcDisplayDriver&) override { log_.push_back("shape " + name_); }
    void DrawPointLabels(ZcDisplayDriver&, const ZcRectF&) override { log_.push_back("labels " + name_); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

struct TreeFixture : testing::Test {
    ~TreeFixture() override { tree.RemoveAll(); }

    // The tree takes the element; its name is what the order walk reports.
    void Add(ZcChartElement* e, const std::string& name) {
        names[e] = name;
        ASSERT_EQ(tree.Add(e, nullptr), 0) << name;
        e->Release();
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        ZcPosition pos = nullptr;
        for (ZcObject* o = tree.GetHead(&pos); o; o = tree.GetNext(&pos)) out.push_back(names.at(o));
        return out;
    }
    // Base, an axis element for X, Y and Z, a title for X and data at three depths, added out of order.
    void Build() {
        Add(new LoggedElement(log, "near", &series, 1, 0.0f, 100.0f), "near");
        Add(new ZcAxisElement(&x, 0), "x");
        Add(new LoggedElement(log, "far", &series, 0, 0.0f, 300.0f), "far");
        Add(new ZcAxisTitleElement(&x, {}, 0, 1, 0.0f), "x title");
        Add(new ZcBaseElement(nullptr, &plot), "base");
        Add(new ZcAxisElement(&z, 0), "z");
        Add(new LoggedElement(log, "middle", &series, 2, 0.0f, 200.0f), "middle");
        Add(new ZcAxisElement(&y, 0), "y");
    }

    FakeAxis x{0, 0, 100.0f, 3};
    FakeAxis y{1, 1, 100.0f, 3};
    FakeAxis z{3, 2, 100.0f, 3};
    FakePlot plot;
    FakeSeries series;
    ZcBtree tree;
    std::map<const ZcObject*, std::string> names;
    std::vector<std::string> log;
};

TEST_F(TreeFixture, FlatViewDrawsBackgroundThenDataThenAxesWithXLast) {
    Build();
    // An axis that does not face away draws its title before its other parts.
    EXPECT_EQ(Order(), (std::vector<std::string>{"base", "far", "middle", "near", "y", "z", "x title", "x"}));
}

TEST_F(TreeFixture, ThreeDViewDrawsAwayAxesFirstAndCrossingAxesOverTheData) {
    x.facing = 0;  // faces away: before everything, its title after its line
    y.facing = 1;  // faces the viewer: after the base, before the data
    z.facing = 1;
    z.customCrossing = 1;  // crossing at a set value: over the data
    Build();
    EXPECT_EQ(Order(), (std::vector<std::string>{"x", "x title", "base", "y", "far", "middle", "near", "z"}));
}

TEST_F(TreeFixture, EqualKeysKeepTheOrderOfMaking) {
    ZcChartElement* first = new ZcChartElement(5.0f);
    ZcChartElement* second = new ZcChartElement(5.0f);
    LoggedElement* a = new LoggedElement(log, "a", &series, 0, 0.0f, 1.0f);
    LoggedElement* b = new LoggedElement(log, "b", &series, 0, 0.0f, 1.0f);
    Add(b, "b");
    Add(second, "second");
    Add(a, "a");
    Add(first, "first");
    EXPECT_EQ(first->Compare(first), 0);
    EXPECT_EQ(first->IsEqual(second), 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "second", "a", "b"}));
    EXPECT_EQ(first->Clone(), nullptr);
}

TEST_F(TreeFixture, AnElementWhoseBeginDrawRefusesStillDrawsItsLabels) {
    plot.axes[0] = &x;
    plot.axes[1] = &y;
    Add(new LoggedElement(log, "bar", &series, 0, 0.0f, 1.0f), "bar");
    zc_test::RecordingDisplayDriver driver;
    driver.pushStatus = 1;  // the clip cannot be pushed
    EXPECT_EQ(ZcDrawElements(tree, driver, ZcRectF(), plot), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"labels bar"}));
    ASSERT_EQ(driver.calls.size(), 1u);
    EXPECT_EQ(driver.calls[0].op, "push");  // and no pop for it

    log.clear();
    driver.calls.clear();
    driver.pushStatus = 0;
    EXPECT_EQ(ZcDrawElements(tree, driver, ZcRectF(), plot), ZC_OK);
    EXPECT_EQ(log, (std::vector<std::string>{"shape bar", "labels bar"}));
    ASSERT_EQ(driver.calls.size(), 2u);
    EXPECT_EQ(driver.calls[1].op, "pop");
}

}  // namespace
