/*
 * Runs the axis pages in a modal host and checks which controls are enabled, how values are shown
 * and what OK brings back. A test's maker lambda builds the page with its values already set.
 * RunPage then shows it, calls the next lambda while the page is up, and lets a last lambda copy
 * results out of the page. Enabled states are compared as strings of digits, one per control id.
 * The last test compares whole pages with stored pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/axes/axis_options_tab_dlg.h"
#include "formatting/pages/axes/category_scale_tab_dlg.h"
#include "formatting/pages/axes/circular_scale_tab_dlg.h"
#include "formatting/pages/axes/date_scale_tab_dlg.h"
#include "formatting/pages/axes/grid_tab_dlg.h"
#include "formatting/pages/axes/ticks_tab_dlg.h"
#include "formatting/pages/axes/value_scale_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "formatting/pages/testing/page_run_testing_p.h"

namespace {

using zc::testing::IsEnabled;
using zc::testing::PageHost;
using zc::testing::RunPage;

class AxisPagesTest : public charttest::ChartFixture {
  protected:
    // The pages' controls as "1" (enabled) and "0", in the order of `ids`, at the page's first idle.
    static std::string Enables(int templateId, const PageHost::MakePage& make,
                               std::initializer_list<int> ids) {
        // Filled from inside the running dialog. If the page never comes up the string stays
        // empty, which matches no expectation, so a page that fails to open fails the test too.
        std::string enabled;
        (void)RunPage(
            templateId, make,
            [&](HWND p) {
                for (int id : ids) enabled += IsEnabled(p, id) ? '1' : '0';
            },
            0);
        return enabled;
    }
};

template <class Page>
Page* Make(CTabDlgMgr* m, int32_t chartType, int32_t axisId) {
    // Chart type and axis are set before the page is handed over, because the enabling rules
    // depend on both. Other fields keep the page's own defaults unless the maker sets them
    // afterwards.
    auto* page = new Page(m);
    page->chartType = chartType;
    page->axisId = axisId;
    return page;
}

// The ordinary case: a chart type without the special axis rules that the radar and polar rows
// test.
constexpr int32_t kBar = 1;

TEST_F(AxisPagesTest, ValueScaleEnables) {
    using Page = ZcChValueScaleTabDlg;
    // This order is the order of the digits in the expected strings below, so an id added or moved
    // here means rewriting all of them. In the first row, 1111111101111, the ninth digit is the
    // percent basis, off because the type is logarithmic.
    const std::initializer_list<int> ids = {Page::kIdShow,
                                            Page::kIdAutomatic,
                                            Page::kIdMinimum,
                                            Page::kIdMaximum,
                                            Page::kIdMajor,
                                            Page::kIdMinor,
                                            Page::kIdType,
                                            Page::kIdLogBase,
                                            Page::kIdPercentBasis,
                                            Page::kIdUniform,
                                            Page::kIdAutoIntersection,
                                            Page::kIdCrossAt,
                                            Page::kIdLabelsInside};
    // In 1100001011100 the automatic scale turns off digits three to six, the range and the
    // divisions. The percent type swaps the log base for the percent basis, and the automatic
    // intersection turns off the last two digits, the crossing value and labels inside.
    const struct {
        const char* name;
        int32_t chartType, axisId, show, automatic, type, autoIntersection;
        const char* enabled;
    } cases[] = {
        {"manual logarithmic", kBar, 1, 1, 0, Page::kLogarithmic, 0, "1111111101111"},
        {"automatic percent", kBar, 1, 1, 1, Page::kPercent, 1, "1100001011100"},
        // Hiding the scale leaves only itself and the uniform axes.
        {"hidden", kBar, 1, 0, 0, Page::kPercent, 0, "1000000001000"},
        // The radius of a radar or polar chart always crosses at the centre.
        {"radar radius", Page::kRadarChart, 1, 1, 0, Page::kLinear, 0, "1111111001000"},
        {"polar radius", Page::kPolarChart, 1, 1, 0, Page::kLinear, 0, "1111111001000"},
        {"polar angle", Page::kPolarChart, 0, 1, 0, Page::kLinear, 0, "1111111001111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Enables(
                      Page::kTemplateId,
                      [&](CTabDlgMgr* m) {
                          // The row is captured by reference, which is sound because the page is
                          // made and closed before Enables returns.
                          auto* p = Make<Page>(m, c.chartType, c.axisId);
                          p->showScale = c.show;
                          p->automaticScale = c.automatic;
                          p->type = c.type;
                          p->automaticIntersection = c.autoIntersection;
                          p->maximum = 1;
                          return p;
                      },
                      ids),
                  c.enabled);
    }
}

// The XYZ point's Y and Z follow the intersection; its labels-inside check stays off.
TEST_F(AxisPagesTest, XYZScaleEnables) {
    using Page = ZcChXYZScaleTabDlg;
    // With 0 the three crossing fields are on, giving 1110; with 1 they go off. The fourth digit
    // is 0 both times, so it shows that labels inside does not follow the intersection on this
    // page.
    for (int32_t automatic : {0, 1}) {
        SCOPED_TRACE(automatic);
        EXPECT_EQ(Enables(Page::kTemplateId,
                          [&](CTabDlgMgr* m) {
                              auto* p = new Page(m);
                              p->chartType = Page::kXYZChart;
                              p->automaticIntersection = automatic;
                              p->maximum = 1;
                              return p;
                          },
                          {Page::kIdCrossAt, Page::kIdCrossY, Page::kIdCrossZ, Page::kIdLabelsInside}),
                  automatic ? "0000" : "1110");
    }
}

TEST_F(AxisPagesTest, DateCategoryAndPolarScaleEnables) {
    using Date = ZcChDateScaleTabDlg;
    using Category = ZcChCategoryScaleTabDlg;
    using Polar = ZcChPolarScaleTabDlg;
    // Nine digits: the automatic check, then five that depend on a manual scale (minimum, major
    // count, minor unit, two formats), then skip weekends and the two intersection controls.
    const std::initializer_list<int> dateIds = {
        Date::kIdAutomatic,    Date::kIdMinimum,          Date::kIdMajorCount,
        Date::kIdMinorUnit,    Date::kIdMajorFormat,      Date::kIdYearFormat,
        Date::kIdSkipWeekends, Date::kIdAutoIntersection, Date::kIdCrossAt};
    const auto date = [](int32_t show, int32_t automatic) {
        // Captures by copy, since the returned maker runs after the outer lambda's parameters are
        // gone.
        return [=](CTabDlgMgr* m) {
            auto* p = Make<Date>(m, kBar, 0);
            p->showScale = show;
            p->automaticScale = automatic;
            p->automaticIntersection = 0;
            p->minimum = 40000;
            p->maximum = 40100;
            return p;
        };
    };
    EXPECT_EQ(Enables(Date::kTemplateId, date(1, 0), dateIds), "111111111");
    // Digits two to six drop out with the automatic scale. Skip weekends and the intersection do
    // not depend on it and stay on.
    EXPECT_EQ(Enables(Date::kTemplateId, date(1, 1), dateIds), "100000111");
    EXPECT_EQ(Enables(Date::kTemplateId, date(0, 0), dateIds), "000000100");  // skip weekends stays

    const std::initializer_list<int> categoryIds = {Category::kIdAutomatic, Category::kIdPerLabel,
                                                    Category::kIdLabelsOnTicks, Category::kIdCrossAt};
    const auto category = [](int32_t axis, int32_t show) {
        return [=](CTabDlgMgr* m) {
            auto* p = Make<Category>(m, kBar, axis);
            p->showScale = show;
            // Scale and intersection are both manual, so a 0 in the expected digits can come from
            // nothing but the axis or the hidden scale.
            p->automaticScale = 0;
            p->automaticIntersection = 0;
            return p;
        };
    };
    EXPECT_EQ(Enables(Category::kTemplateId, category(0, 1), categoryIds), "1111");
    EXPECT_EQ(Enables(Category::kTemplateId, category(3, 1), categoryIds), "1101");  // no ticks on Z
    // Hiding the scale leaves nothing enabled here, unlike the date page, where skip weekends
    // remains.
    EXPECT_EQ(Enables(Category::kTemplateId, category(0, 0), categoryIds), "0000");

    const auto polar = [](int32_t show, int32_t automatic) {
        return [=](CTabDlgMgr* m) {
            auto* p = Make<Polar>(m, Polar::kPolarChart, 0);
            p->showScale = show;
            p->automaticScale = automatic;
            return p;
        };
    };
    const std::initializer_list<int> polarIds = {Polar::kIdAutomatic, Polar::kIdMajor, Polar::kIdMinor};
    EXPECT_EQ(Enables(Polar::kTemplateId, polar(1, 0), polarIds), "111");
    // The automatic check itself stays on, or the user could not go back to a manual scale.
    EXPECT_EQ(Enables(Polar::kTemplateId, polar(1, 1), polarIds), "100");
    EXPECT_EQ(Enables(Polar::kTemplateId, polar(0, 0), polarIds), "000");
}

TEST_F(AxisPagesTest, GridAndTicksEnablesByChartAndAxis) {
    using Grid = ZcChGridTabDlg;
    const auto grid = [this](int32_t chartType, int32_t axis) {
        return [=, this](CTabDlgMgr* m) {
            auto* p = new Grid(m);
            // The grid page needs the chart itself as well as the type number, because whether
            // minor lines are possible depends on what kind of axis the chart has.
            p->chart = h;
            p->chartType = chartType;
            p->axisId = axis;
            // Both pens are put alike, so a difference between the two digits comes from the
            // page's rule and not from the pens.
            p->SetMajorPen(ZcChPen{1, 0, 0, {0, 0, 0, 0}, 20, 0});
            p->SetMinorPen(ZcChPen{1, 0, 0, {0, 0, 0, 0}, 20, 0});
            return p;
        };
    };
    const std::initializer_list<int> gridIds = {Grid::kIdMajorStyle, Grid::kIdMinorStyle};
    int32_t hidden = 0, kind = 0, base = 0, basis = 0;
    ASSERT_EQ(ZcChGetAxisType(h, 0, 0, &hidden, &kind, &base, &basis), ZC_OK);
    // Asserted rather than expected: the 10 below holds for a category axis, so with another kind
    // the following checks would mean nothing.
    ASSERT_EQ(kind, 3);  // the default chart's X axis holds categories
    // A category axis takes major lines but no minor ones; axis 1 takes both, and the polar
    // chart's axis 0 takes neither.
    EXPECT_EQ(Enables(Grid::kTemplateId, grid(kBar, 0), gridIds), "10");
    EXPECT_EQ(Enables(Grid::kTemplateId, grid(kBar, 1), gridIds), "11");
    EXPECT_EQ(Enables(Grid::kTemplateId, grid(Grid::kPolarChart, 0), gridIds), "00");

    using Ticks = ZcChTicksTabDlg;
    const std::initializer_list<int> tickIds = {Ticks::kIdNone, Ticks::kIdCenter, Ticks::kIdInside,
                                                Ticks::kIdOutside, Ticks::kIdLength};
    // The location matters for the last digit, which is 0 only for location 0. On radar and polar
    // charts, axes 1 and 2 allow no ticks or centred ones (11001), while axes 0 and 3 allow inside
    // or outside (00111). Those four rows have a nonzero location, so their length stays on.
    const struct {
        int32_t chartType, axisId, location;
        const char* enabled;
    } ticks[] = {
        {kBar, 0, 3, "11111"},
        {kBar, 1, 0, "11110"},  // no length without ticks
        {Ticks::kRadarChart, 1, 1, "11001"},
        {Ticks::kPolarChart, 2, 1, "11001"},
        {Ticks::kRadarChart, 0, 2, "00111"},
        {Ticks::kPolarChart, 3, 3, "00111"},
    };
    for (const auto& t : ticks) {
        SCOPED_TRACE(testing::Message() << t.chartType << " axis " << t.axisId);
        EXPECT_EQ(Enables(
                      Ticks::kTemplateId,
                      [&](CTabDlgMgr* m) {
                          auto* p = Make<Ticks>(m, t.chartType, t.axisId);
                          p->tickLocation = t.location;
                          return p;
                      },
                      tickIds),
                  t.enabled);
    }
}

// Choosing a type or unticking a check enables at once, before any OK.
TEST_F(AxisPagesTest, ValueScaleFollowsTheTypeChosen) {
    using Page = ZcChValueScaleTabDlg;
    std::string logEnables, percentEnables, manualEnables;
    int focus = 0;
    // Picks a digit by using the enabled state as an index, so that state must be 0 or 1. The
    // first digit is wrapped in a string because adding two plain chars would give a number. Log
    // base comes first, percent basis second.
    const auto bases = [](HWND p) {
        return std::string(1, "01"[IsEnabled(p, Page::kIdLogBase)]) +
               "01"[IsEnabled(p, Page::kIdPercentBasis)];
    };
    // PageHost is driven directly because this test needs several steps in one dialog, where
    // RunPage takes a single action.
    PageHost host(Page::kTemplateId, [](CTabDlgMgr* m) {
        auto* p = Make<Page>(m, kBar, 1);
        p->maximum = 1;
        return p;
    });
    pl::testing::Steps steps;
    // Acting and reading are split over steps, so that the page has handled one change before its
    // result is read in the next. The click is meant to untick the check, which relies on the page
    // starting with an automatic scale.
    steps.Then([](HWND p) { pl::testing::ClickControl(p, Page::kIdAutomatic); })
        .Then([&](HWND p) {
            manualEnables = std::string(1, "01"[IsEnabled(p, Page::kIdMinimum)]);
            // Unticking also moves the focus to the minimum, the first field the user can now fill
            // in.
            focus = GetDlgCtrlID(GetFocus());
            pl::testing::ChooseItem(p, Page::kIdType, Page::kLogarithmic);
        })
        .Then([&](HWND p) {
            logEnables = bases(p);
            pl::testing::ChooseItem(p, Page::kIdType, Page::kPercent);
        })
        .Then([&](HWND p) {
            percentEnables = bases(p);
            // Ends the modal loop; without a closing step DoModal would not return.
            pl::testing::ClickControl(p, IDCANCEL);
        });
    steps.Install();
    host.DoModal();
    // The steps hold references to this function's locals, so the script is removed before they go
    // out of scope.
    pl::testing::SetDialogScript({});
    EXPECT_EQ(manualEnables, "1");
    EXPECT_EQ(focus, Page::kIdMinimum);
    EXPECT_EQ(logEnables, "10");
    EXPECT_EQ(percentEnables, "01");
}

// A percent scale holds fractions and shows percentages, both ways.
TEST_F(AxisPagesTest, PercentScaleShowsHundredths) {
    using Page = ZcChValueScaleTabDlg;
    std::string shownMax, shownMin;
    double maximum = 0, minimum = 0;
    const auto run = RunPage(
        Page::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* p = Make<Page>(m, kBar, 1);
            p->type = Page::kPercent;
            p->automaticScale = 0;
            // Stored as fractions and shown times 100: 0.1 reads 10 and 0.5 reads 50. The 75 typed
            // over the maximum must come back divided, as 0.75.
            p->minimum = 0.1;
            p->maximum = 0.5;
            return p;
        },
        [&](HWND p) {
            shownMin = pl::testing::ControlText(p, Page::kIdMinimum);
            shownMax = pl::testing::ControlText(p, Page::kIdMaximum);
            pl::testing::SetControlText(p, Page::kIdMaximum, "75");
        },
        IDOK,
        [&](CTabDlg* page) {
            maximum = static_cast<Page*>(page)->maximum;
            minimum = static_cast<Page*>(page)->minimum;
        });
    EXPECT_EQ(shownMin, "10");
    EXPECT_EQ(shownMax, "50");
    EXPECT_EQ(run.taken, 1);
    EXPECT_DOUBLE_EQ(maximum, 0.75);
    // The minimum was not touched, yet it went through its text and back, so this also catches
    // scaling in one direction only.
    EXPECT_DOUBLE_EQ(minimum, 0.1);
}

// A refused value keeps the page open with the focus on it; the values stay untaken.
TEST_F(AxisPagesTest, ScaleRangesAreChecked) {
    using Value = ZcChValueScaleTabDlg;
    using Date = ZcChDateScaleTabDlg;
    using Ticks = ZcChTicksTabDlg;
    // A row types one text into one control and presses OK. Two pairs mark a rule from both sides:
    // -1 is refused as a polar radius but taken on a bar chart, and a tick length of 72 points is
    // taken where 73 is refused.
    const struct {
        const char* name;
        int templateId;
        PageHost::MakePage make;
        int id;
        const char* text;
        bool refused;
    } cases[] = {
        {"polar radius below 0", Value::kTemplateId,
         [](CTabDlgMgr* m) { return Make<Value>(m, Value::kPolarChart, 1); }, Value::kIdMinimum, "-1", true},
        {"negative minimum elsewhere", Value::kTemplateId,
         [](CTabDlgMgr* m) { return Make<Value>(m, kBar, 1); }, Value::kIdMinimum, "-1", false},
        {"maximum not above minimum", Value::kTemplateId,
         [](CTabDlgMgr* m) { return Make<Value>(m, kBar, 1); }, Value::kIdMaximum, "-5", true},
        {"log base 1", Value::kTemplateId, [](CTabDlgMgr* m) { return Make<Value>(m, kBar, 1); },
         Value::kIdLogBase, "1", true},
        {"4001 divisions", Value::kTemplateId, [](CTabDlgMgr* m) { return Make<Value>(m, kBar, 1); },
         Value::kIdMinor, "4001", true},
        {"251 days", Date::kTemplateId, [](CTabDlgMgr* m) { return Make<Date>(m, kBar, 0); },
         Date::kIdMajorCount, "251", true},
        {"72 points of tick", Ticks::kTemplateId, [](CTabDlgMgr* m) { return Make<Ticks>(m, kBar, 0); },
         Ticks::kIdLength, "72", false},
        {"73 points of tick", Ticks::kTemplateId, [](CTabDlgMgr* m) { return Make<Ticks>(m, kBar, 0); },
         Ticks::kIdLength, "73", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wraps the row's maker to make everything except the typed value acceptable, so that a
        // refusal can be put down to that value alone. The casts tell the page kinds apart; a
        // ticks page matches neither and passes through unchanged.
        const auto make = [&](CTabDlgMgr* m) {
            CTabDlg* page = c.make(m);
            // A manual scale with a maximum of 10 accepts a minimum of -1, while the row that
            // types -5 replaces this maximum and so falls below the minimum.
            if (auto* v = dynamic_cast<Value*>(page)) v->maximum = 10, v->automaticScale = 0;
            if (auto* d = dynamic_cast<Date*>(page))
                d->minimum = 40000, d->maximum = 40100, d->automaticScale = 0;
            return page;
        };
        const auto run = RunPage(
            c.templateId, make, [&](HWND p) { pl::testing::SetControlText(p, c.id, c.text); }, IDOK);
        // A refusal shows as at least one prompt and no taking of the values; an accepted text
        // gives no prompt and exactly one.
        EXPECT_EQ(run.prompts > 0, c.refused);
        EXPECT_EQ(run.taken, c.refused ? 0 : 1);
        if (c.refused) {
            // Checked for refused rows alone, as there is no prompt to look behind otherwise.
            EXPECT_EQ(run.focusAfterPrompt, c.id);
        }
    }
}

// Intervals by their list lines; formats: an empty one shows "<None>", that line stores empty, a typed
// or unlisted format is kept as its text (not as a line that merely begins with it).
TEST_F(AxisPagesTest, DateScaleIntervalsAndFormats) {
    using Page = ZcChDateScaleTabDlg;
    // Neither a list index nor the -1 a combo box answers when nothing is chosen, so a value of -2
    // means the page was never read.
    int shownYear = -2, shownMonth = -2;
    std::string shownMajor;
    // Copies of the page's fields, made in the last lambda so that the checks need not touch the
    // page after its dialog has ended.
    struct {
        int32_t majorUnit = 0, majorCount = 0, minorUnit = 0;
        CString majorFormat, monthFormat, yearFormat;
    } taken;
    const auto run = RunPage(
        Page::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* p = Make<Page>(m, kBar, 0);
            p->automaticScale = 0;
            p->minimum = 40000;
            p->maximum = 40365;
            p->majorUnit = 4;
            p->majorCount = 3;
            p->majorFormat = "m/d/y";
            p->monthFormat = "mmm";
            p->yearFormat = "";
            return p;
        },
        [&](HWND p) {
            shownYear = pl::testing::ChosenItem(p, Page::kIdYearFormat);
            shownMonth = pl::testing::ChosenItem(p, Page::kIdMonthFormat);
            shownMajor = pl::testing::ControlText(p, Page::kIdMajorFormat);
            pl::testing::ChooseItem(p, Page::kIdMinorUnit, 2);
            pl::testing::ChooseItem(p, Page::kIdMonthFormat, 0);
            // Clears the text shown for the empty format first, so that the typed yy is the whole
            // content and not an addition to it.
            pl::testing::SetControlText(p, Page::kIdYearFormat, "");
            pl::testing::TypeText(p, Page::kIdYearFormat, "yy");
        },
        IDOK,
        [&](CTabDlg* page) {
            const auto* p = static_cast<Page*>(page);
            taken.majorUnit = p->majorUnit;
            taken.majorCount = p->majorCount;
            taken.minorUnit = p->minorUnit;
            taken.majorFormat = p->majorFormat;
            taken.monthFormat = p->monthFormat;
            taken.yearFormat = p->yearFormat;
        });
    EXPECT_EQ(shownYear, 0);
    EXPECT_EQ(shownMonth, 3);
    EXPECT_EQ(shownMajor, "m/d/y");
    // Stops here if OK was refused, since the copies would then still hold their initial zeros and
    // empty strings.
    ASSERT_EQ(run.taken, 1);
    EXPECT_EQ(taken.majorUnit, 4);
    EXPECT_EQ(taken.majorCount, 3);
    EXPECT_EQ(taken.minorUnit, 2);
    EXPECT_EQ(taken.majorFormat, "m/d/y");
    EXPECT_EQ(taken.monthFormat, "");
    EXPECT_EQ(taken.yearFormat, "yy");
}

// The length shows in points and comes back in twips; the location by its radio.
TEST_F(AxisPagesTest, TickLengthInPoints) {
    using Page = ZcChTicksTabDlg;
    std::string shown;
    float length = 0;
    int32_t location = -1;
    (void)RunPage(
        Page::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* p = Make<Page>(m, kBar, 0);
            // In twips, 20 to the point: 100 shows as 5 points, and the 12 typed below comes back
            // as 240.
            p->tickLength = 100;
            p->tickLocation = 1;
            return p;
        },
        [&](HWND p) {
            shown = pl::testing::ControlText(p, Page::kIdLength);
            // Moves the location from 1 to 3, so that the result proves the radio was read and not
            // just the old value returned.
            pl::testing::ClickControl(p, Page::kIdOutside);
            pl::testing::SetControlText(p, Page::kIdLength, "12");
        },
        IDOK,
        [&](CTabDlg* page) {
            length = static_cast<Page*>(page)->tickLength;
            location = static_cast<Page*>(page)->tickLocation;
        });
    // Compares the beginning only, so that 5 and 5.0 both pass whatever decimals the page shows.
    EXPECT_EQ(shown.rfind("5", 0), 0u) << shown;
    EXPECT_FLOAT_EQ(length, 240);
    EXPECT_EQ(location, 3);
}

// The major and the minor pen each come back as put, with what their controls changed.
TEST_F(AxisPagesTest, PensComeBackThroughTheirGroups) {
    // The axis pen starts with style 5, unlike the 3 put into the page, to show whose style is
    // left after GetPen.
    ZcChPen major{}, minor{}, axis{5, 0, 0, {}, 0, 0};
    (void)RunPage(
        ZcChGridTabDlg::kTemplateId,
        [this](CTabDlgMgr* m) {
            auto* p = new ZcChGridTabDlg(m);
            p->chart = h;
            p->axisId = 1;
            // The two pens differ in style, colour and width, so a mix-up between the groups would
            // show in all three.
            p->SetMajorPen(ZcChPen{1, 0, 0, {255, 0, 0, 0}, 40, 0});
            p->SetMinorPen(ZcChPen{2, 0, 0, {0, 0, 255, 0}, 20, 0});
            return p;
        },
        [](HWND) {}, IDOK,
        [&](CTabDlg* page) {
            static_cast<ZcChGridTabDlg*>(page)->GetMajorPen(&major);
            static_cast<ZcChGridTabDlg*>(page)->GetMinorPen(&minor);
        });
    EXPECT_EQ(major.style, 1);
    EXPECT_EQ(major.color.red, 255);
    EXPECT_EQ(major.width, 40);
    EXPECT_EQ(minor.style, 2);
    EXPECT_EQ(minor.color.blue, 255);
    EXPECT_EQ(minor.width, 20);

    (void)RunPage(
        ZcChAxisOptionsTabDlg::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* p = new ZcChAxisOptionsTabDlg(m);
            // Colour and width return from here, but the 3 does not: GetPen leaves the style of
            // the pen it is given.
            p->SetPen(ZcChPen{3, 1, 1, {0, 128, 0, 0}, 60, 0});
            return p;
        },
        [](HWND) {}, IDOK, [&](CTabDlg* page) { static_cast<ZcChAxisOptionsTabDlg*>(page)->GetPen(&axis); });
    EXPECT_EQ(axis.style, 5);  // no style control: kept
    EXPECT_EQ(axis.color.green, 128);
    EXPECT_EQ(axis.width, 60);
}

// An entry holds the template id, the maker and the picture to match. Values that no maker sets
// are drawn as the page's defaults, so changing a default can change a picture.
TEST_F(AxisPagesTest, Pictures) {
    const ZcChPen pen{1, 0, 0, {0, 0, 128, 0}, 20, 0};
    const zc::testing::PagePicture pages[] = {
        {160,
         [&](CTabDlgMgr* m) {
             auto* p = new ZcChAxisOptionsTabDlg(m);
             p->SetPen(pen);
             return p;
         },
         "axis_options_page.png"},
        {159,
         [&](CTabDlgMgr* m) {
             auto* p = new ZcChGridTabDlg(m);
             p->chart = h;
             p->axisId = 1;
             p->SetMajorPen(pen);
             p->SetMinorPen(ZcChPen{0, 0, 0, {0, 0, 0, 0}, 20, 0});
             return p;
         },
         "grid_page.png"},
        {183,
         [](CTabDlgMgr* m) {
             auto* p = Make<ZcChValueScaleTabDlg>(m, kBar, 1);
             // A manual scale, so that the range and division fields are drawn enabled with the
             // values below.
             p->automaticScale = 0;
             p->maximum = 120;
             p->majorDivisions = 6;
             p->minorDivisions = 2;
             return p;
         },
         "value_scale_page.png"},
        {193,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChXYZScaleTabDlg(m);
             p->chartType = ZcChXYZScaleTabDlg::kXYZChart;
             p->maximum = 10;
             // Lets the three crossing fields be drawn enabled.
             p->automaticIntersection = 0;
             return p;
         },
         "xyz_scale_page.png"},
        {184,
         [](CTabDlgMgr* m) {
             auto* p = Make<ZcChDateScaleTabDlg>(m, kBar, 0);
             p->automaticScale = 0;
             // Fixed day numbers, 364 apart, keep the picture independent of the day the test
             // runs.
             p->minimum = 45658;
             p->maximum = 46022;
             p->majorUnit = 4;
             p->majorFormat = "mmm yy";
             p->yearFormat = "";
             return p;
         },
         "date_scale_page.png"},
        {185, [](CTabDlgMgr* m) { return Make<ZcChCategoryScaleTabDlg>(m, kBar, 0); },
         "category_scale_page.png"},
        {187, [](CTabDlgMgr* m) { return Make<ZcChRadarScaleTabDlg>(m, ZcChAxisTabDlg::kRadarChart, 0); },
         "radar_scale_page.png"},
        {188, [](CTabDlgMgr* m) { return Make<ZcChPolarScaleTabDlg>(m, ZcChAxisTabDlg::kPolarChart, 0); },
         "polar_scale_page.png"},
        {161,
         [](CTabDlgMgr* m) {
             auto* p = Make<ZcChTicksTabDlg>(m, kBar, 0);
             p->tickLocation = 3;
             // Drawn as 5 points, by the same conversion as in the tick length test.
             p->tickLength = 100;
             return p;
         },
         "ticks_page.png"},
    };
    // Runs the makers while pen and the entries are still in scope, as some of them capture by
    // reference.
    zc::testing::ExpectPagesMatchGolden(pages);
}

}  // namespace
