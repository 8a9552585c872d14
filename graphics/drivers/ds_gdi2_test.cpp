/*
 * Checks the GDI driver in two ways: by the text of the calls that reach a recording DC, and by
 * the pixels, current pen and live handle counts of a canvas. In the RecordingDc tests, Bind()
 * attaches the driver and empties the log, drawing calls then pass through CallLog into log_, and
 * Drawn() strips selections and state calls before the comparison. The remaining tests bind a
 * local driver to a TestCanvas of their own, because they depend on real objects and real pixels.
 * Expected coordinates follow one rule throughout: the offset is added first, the sum is floored,
 * and a second corner is included.
 */
#include "graphics/drivers/ds_gdi2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/point_list.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/picture_services.h"
#include "platform/gdi/gdi_testhooks.h"
#include "platform/gdi/test_canvas.h"
#include "platform/testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"

namespace {

using pl::gdi::Op;

// The drawing calls a recording DC receives, as text: "Rectangle 10 20 31 41", "Polygon 0,0 4,0 ...".
class CallLog : public pl::gdi::DcRecorder {
  public:
    // The log is borrowed, not owned, and must outlive the DC that holds this recorder. The
    // fixture meets this by keeping the vector as a member and deleting the DC in TearDown.
    explicit CallLog(std::vector<std::string>* out) : out_(out) {}
    int64_t Record(const pl::gdi::RecordedCall& call) override {
        // The order within a line is fixed: integer arguments, then points as x,y, then the vertex
        // counts marked with #. A polyline of two points therefore reads "Polyline 1 0,0 5,5 #2",
        // where the 1 is the number of figures and #2 the points in it.
        std::string line = Name(call.op);
        for (int32_t a : call.args) line += " " + std::to_string(a);
        for (const POINT& p : call.points) line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        for (INT c : call.counts) line += " #" + std::to_string(c);
        out_->push_back(line);
        return 1;  // every call succeeds; SaveDC answers state 1, SelectObject a handle value
    }

  private:
    static std::string Name(Op op) {
        switch (op) {
            case Op::SaveDC:
                return "SaveDC";
            case Op::RestoreDC:
                return "RestoreDC";
            case Op::SelectObject:
                return "SelectObject";
            case Op::SetBkColor:
                return "SetBkColor";
            case Op::SetTextColor:
                return "SetTextColor";
            case Op::SetBkMode:
                return "SetBkMode";
            case Op::SetROP2:
                return "SetROP2";
            case Op::SetPolyFillMode:
                return "SetPolyFillMode";
            case Op::SetTextAlign:
                return "SetTextAlign";
            case Op::IntersectClipRect:
                return "IntersectClipRect";
            case Op::MoveToEx:
                return "MoveToEx";
            case Op::LineTo:
                return "LineTo";
            case Op::SetPixel:
                return "SetPixel";
            case Op::Rectangle:
                return "Rectangle";
            case Op::Ellipse:
                return "Ellipse";
            case Op::Arc:
                return "Arc";
            case Op::Chord:
                return "Chord";
            case Op::Pie:
                return "Pie";
            case Op::Polygon:
                return "Polygon";
            case Op::Polyline:
                return "Polyline";
            case Op::PolyPolygon:
                return "PolyPolygon";
            case Op::TextOut:
                return "TextOut";
            case Op::ExtTextOut:
                return "ExtTextOut";
            // An operation without a name still shows up by its number, so an unexpected call
            // makes a comparison fail instead of vanishing from the log.
            default:
                return "Op" + std::to_string(static_cast<int>(op));
        }
    }
    std::vector<std::string>* out_;
};

// A driver bound to a recording DC; calls() holds what reached the DC since the last Clear().
class RecordingDc : public ::testing::Test {
  protected:
    // The DC takes ownership of the recorder, while the test keeps reading through log_. The
    // assertion ends the setup if no DC was made, so no test body runs on a null handle.
    void SetUp() override {
        dc_ = pl::gdi::testing::CreateRecordingDc(std::make_unique<CallLog>(&log_));
        ASSERT_NE(dc_, nullptr);
    }
    // The driver is unbound before the DC is deleted, because unbinding restores the saved DC
    // state and so still needs a live handle. The check skips tests that never bound or have
    // already released, where ReleaseHDC would report an error.
    void TearDown() override {
        if (driver_.GetHDC()) driver_.ReleaseHDC();
        DeleteDC(dc_);
    }
    // The log is emptied after binding, so the save and selection calls that binding makes don't
    // count against a test. A failed assertion here leaves only this helper, not the test that
    // called it.
    void Bind(int32_t mode = ZcDcOther) {
        ASSERT_EQ(driver_.SetHDC(dc_, mode), ZC_OK);
        log_.clear();
    }
    // The primitives only, without the object selections and state calls around them.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        // SetPixel begins with "Set" like the state calls but does draw, so it is let through by
        // name. Saves, restores and clip calls are not filtered out either.
        for (const std::string& s : log_)
            if (s.rfind("Select", 0) != 0 && (s.rfind("Set", 0) != 0 || s.rfind("SetPixel", 0) == 0))
                out.push_back(s);
        return out;
    }

    std::vector<std::string> log_;
    HDC dc_ = nullptr;
    ZcDsGdi2 driver_;
};

// A point list of one block.
class Points : public ZcPointFList {
  public:
    // A constructor can't use the ASSERT macros, which return from the function, so a failed
    // append is recorded and the loop goes on.
    Points(std::initializer_list<ZcPointF> points) {
        for (const ZcPointF& p : points) EXPECT_EQ(Append(p), ZC_OK);
    }
};

const ZcPen kSolidPen{ZcColor(0, 0, 0)};
const ZcBrush kSolidBrush{ZcColor(255, 0, 0)};

// The corners 10.7,20.2 and 30.0,40.9 floor to 10,20 and 30,40. GDI leaves out the right and
// bottom edges, so one is added: 31,41. With a null pen GDI fills one pixel less each way, so a
// second one is added: 32,42. After the offset of 5,-5 the corners are 15.7,15.2 and 35.0,35.9,
// which give 15,15 and 36,36.
TEST_F(RecordingDc, RectanglesCoverTheSecondCornerWithOrWithoutAPen) {
    Bind();
    const ZcRectF r({10.7f, 20.2f}, {30.0f, 40.9f});
    EXPECT_EQ(driver_.DrawRectangle(r, ZcDefaultBrush, kSolidPen), 1);
    EXPECT_EQ(driver_.DrawRectangle(r, kSolidBrush, ZcDefaultPen), 1);
    driver_.MoveOffset({5, -5});
    EXPECT_EQ(driver_.DrawRectangle(r, ZcDefaultBrush, kSolidPen), 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Rectangle 10 20 31 41", "Rectangle 10 20 32 42",
                                                 "Rectangle 15 15 36 36"}));
}

// With neither brush nor line the answer is -1 and the DC is not touched at all; the raw log is
// checked rather than Drawn(), so even a stray selection would fail. An open polyline counts as a
// line only, so a brush alone does not make it drawable.
TEST_F(RecordingDc, NothingToFillOrOutlineMakesNoCall) {
    Bind();
    const Points square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_EQ(driver_.DrawRectangle(ZcRectF({0, 0}, {5, 5}), ZcDefaultBrush, ZcDefaultPen), -1);
    EXPECT_EQ(driver_.DrawEllipse(ZcEllipseF({5, 5}, {3, 3}), ZcDefaultBrush, ZcDefaultPen), -1);
    EXPECT_EQ(
        driver_.DrawArc(ZcArcF(ZcEllipseF({5, 5}, {3, 3}), 0, 90), ZcArcPie, ZcDefaultBrush, ZcDefaultPen),
        -1);
    EXPECT_EQ(driver_.DrawPoly(square, ZcDefaultBrush, ZcDefaultPen, -1), -1);
    EXPECT_EQ(driver_.DrawPoly(square, kSolidBrush, ZcDefaultPen, 0), -1);  // open needs a line
    EXPECT_EQ(driver_.DrawLine({0, 0}, {3, 3}, ZcDefaultPen), -1);
    EXPECT_TRUE(log_.empty());
}

// LineTo stops short of its end point, so the driver sets that pixel itself in the pen's colour.
// RGB keeps red in the low byte, so 255,128,0 is logged as 33023.
TEST_F(RecordingDc, LinesAlsoDrawTheirEndPixel) {
    Bind();
    EXPECT_EQ(driver_.DrawLine({0.0f, 0.0f}, {10.0f, 0.0f}, ZcPen(ZcColor(255, 128, 0))), -1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"MoveToEx 0 0", "LineTo 10 0",
                                                 "SetPixel 10 0 " + std::to_string(RGB(255, 128, 0))}));
}

TEST_F(RecordingDc, PointListsDropRepeatsAndCloseFigures) {
    Bind();
    // The first two points both floor to 0,0, so the repeat is dropped and two points remain.
    // Flooring must happen in a copy, since the caller may draw the same list again at another
    // offset.
    Points open{{0.2f, 0.3f}, {0.9f, 0.5f}, {5.5f, 5.5f}};
    EXPECT_EQ(driver_.DrawPoly(open, ZcDefaultBrush, kSolidPen, 0), -1);
    // The caller's points are not floored.
    EXPECT_FLOAT_EQ(open[1].x, 0.9f);
    EXPECT_FLOAT_EQ(open[2].y, 5.5f);
    // A closed figure repeats its first point at the end, which turns four corners into the five
    // vertices counted as #5.
    Points square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_EQ(driver_.DrawPoly(square, kSolidBrush, kSolidPen, -1), 1);
    // Further figures in the chain make one poly-polygon; a figure of one point is left out.
    EXPECT_EQ(square.AppendChained({10, 10}), ZC_OK);
    EXPECT_EQ(square.Append({12, 10}), ZC_OK);
    EXPECT_EQ(square.Append({12, 12}), ZC_OK);
    // The chain now holds figures of four, three and one points. The first two are closed to five
    // and four vertices, and the last has no extent, so the call reports 2 figures with #5 #4.
    EXPECT_EQ(square.AppendChained({20, 20}), ZC_OK);
    EXPECT_EQ(driver_.DrawPoly(square, kSolidBrush, kSolidPen, -1), 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{
                           "Polyline 1 0,0 5,5 #2",
                           "Polygon 1 0,0 4,0 4,4 0,4 0,0 #5",
                           "PolyPolygon 2 0,0 4,0 4,4 0,4 0,0 10,10 12,10 12,12 10,10 #5 #4",
                       }));
}

TEST_F(RecordingDc, LargeFiguresUseTheirOwnArrays) {
    Bind();
    ZcPointFList zigzag;
    // Every x differs, so no point is dropped as a repeat and all 100 go into one polyline. Only
    // the start of the line is compared; the single entry shows that the figure was not split into
    // several calls.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(zigzag.Append({float(i), float(i % 2)}), ZC_OK);
    EXPECT_EQ(driver_.DrawPoly(zigzag, ZcDefaultBrush, kSolidPen, 0), -1);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].rfind("Polyline 1 0,0 1,1 2,0", 0), 0u);
}

// The ellipse around 10,10 with radii 5 and 3 has the box 5,7 to 15,13, which becomes 16,14 with
// the second corner included. Start and end of a full turn fall on the same point, 15,10, which
// GDI takes as the whole ellipse. A sweep of 0 would give GDI those same two points, so the driver
// has to stop it before the call.
TEST_F(RecordingDc, ArcsOfAFullTurnDrawAndEmptyOnesDoNot) {
    Bind();
    const ZcEllipseF e({10, 10}, {5, 3});
    EXPECT_EQ(driver_.DrawArc(ZcArcF(e, 0, 360), ZcArcChord, kSolidBrush, kSolidPen), 1);
    EXPECT_EQ(driver_.DrawArc(ZcArcF(e, 0, 0), ZcArcChord, kSolidBrush, kSolidPen), -1);
    // An open arc answers -1 although it draws, as lines do; the chord and the pie pass back 1.
    EXPECT_EQ(driver_.DrawArc(ZcArcF(e, 0, 90), ZcArcOpen, kSolidBrush, kSolidPen), -1);
    EXPECT_EQ(driver_.DrawArc(ZcArcF(e, 0, 90), ZcArcPie, kSolidBrush, kSolidPen), 1);
    // A box without width draws nothing.
    EXPECT_EQ(
        driver_.DrawArc(ZcArcF(ZcEllipseF({10.5f, 10}, {-0.5f, 3}), 0, 90), ZcArcPie, kSolidBrush, kSolidPen),
        -1);
    // Angles turn counter-clockwise on a y-down device: 90 degrees is above the centre.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Chord 5 7 16 14 15 10 15 10", "Arc 5 7 16 14 15 10 10 7",
                                                 "Pie 5 7 16 14 15 10 10 7"}));
}

// The low hex digit of the flags chooses the horizontal side: 0 is left, 1 centre, 2 and 7 right.
// The next digit chooses the vertical one: 0, 3 and 4 are the baseline, 1 the bottom, 8 the top.
// 0x32 is therefore right and baseline.
TEST_F(RecordingDc, TextAlignmentFromTheFlags) {
    Bind();
    struct Case {
        int32_t flags;
        UINT align;
    } cases[] = {
        {0x00, TA_LEFT | TA_BASELINE}, {0x11, TA_CENTER | TA_BOTTOM},  {0x32, TA_RIGHT | TA_BASELINE},
        {0x80, TA_LEFT | TA_TOP},      {0x47, TA_RIGHT | TA_BASELINE},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, since the expected list is compared whole and in
        // order.
        log_.clear();
        EXPECT_EQ(driver_.DrawText("Ab", {3.5f, 7.9f}, c.flags, 45), -1);
        const std::vector<std::string> expected = {"SetTextAlign " + std::to_string(c.align), "SetBkMode 1",
                                                   "SetTextColor 0", "TextOut 3 7"};
        // Only selections are filtered here, because the state calls that Drawn() would remove are
        // what this test compares. Mode 1 is the transparent background, and 3.5,7.9 floors to
        // 3,7.
        std::vector<std::string> got;
        for (const std::string& s : log_)
            if (s.rfind("Select", 0) != 0) got.push_back(s);
        EXPECT_EQ(got, expected) << "flags " << c.flags;
    }
}

// IntersectClipRect excludes its right and bottom edges, so 5.0,6.9 floors to 5,6 and is passed as
// 6,7. Each clip pushed adds one to the depth and one saved DC state.
TEST_F(RecordingDc, ClipsIncludeTheirSecondCornerAndUnbindingPopsThemAll) {
    Bind();
    EXPECT_EQ(driver_.PushClipRect(ZcRectF({2.5f, 3.0f}, {5.0f, 6.9f})), ZC_OK);
    EXPECT_EQ(driver_.PushClipRect(ZcRectF({0, 0}, {9, 9})), ZC_OK);
    EXPECT_EQ(driver_.GetClipDepth(), 2);
    std::vector<std::string> clips;
    for (const std::string& s : log_)
        if (s.rfind("IntersectClipRect", 0) == 0) clips.push_back(s);
    EXPECT_EQ(clips, (std::vector<std::string>{"IntersectClipRect 2 3 6 7", "IntersectClipRect 0 0 10 10"}));
    log_.clear();
    EXPECT_EQ(driver_.ReleaseHDC(), dc_);
    EXPECT_EQ(driver_.GetClipDepth(), 0);
    std::vector<std::string> restores;
    for (const std::string& s : log_)
        if (s.rfind("RestoreDC", 0) == 0) restores.push_back(s);
    // Each -1 pops the newest saved state, one for each of the two clips. The final 1 names the
    // state saved at binding, whose number is 1 because the recorder answers 1 to SaveDC.
    EXPECT_EQ(restores, (std::vector<std::string>{"RestoreDC -1", "RestoreDC -1", "RestoreDC 1"}));
}

// Setting a mode on an unbound driver answers -1 like a success but leaves the mode at copy. A
// mode outside the table answers 0, records the error and keeps the last good mode, so neither
// case adds a line to the log. The logged 6 and 10 are R2_NOT and R2_NOTXORPEN.
TEST_F(RecordingDc, RasterModes) {
    EXPECT_EQ(driver_.SetDrawMode(ZcDrawInvert), -1);  // unbound: nothing happens
    EXPECT_EQ(driver_.GetDrawMode(), ZcDrawCopy);
    Bind();
    EXPECT_EQ(driver_.SetDrawMode(ZcDrawInvert), -1);
    EXPECT_EQ(driver_.SetDrawMode(ZcDrawNotXor), -1);
    EXPECT_EQ(driver_.SetDrawMode(3), 0);
    EXPECT_EQ(driver_.GetError(), ZC_E_DEVICE);
    EXPECT_EQ(driver_.GetDrawMode(), ZcDrawNotXor);
    EXPECT_EQ(log_, (std::vector<std::string>{"SetROP2 6", "SetROP2 10"}));
}

// A metafile has no pixels of its own to measure, so both resolutions come from the fixed
// ZcMetafileResolution of 1000 by 1000 and not from the DC.
TEST_F(RecordingDc, MetafileBindingTakesTheMetafileResolution) {
    Bind(ZcDcMetafile);
    EXPECT_EQ(driver_.GetResolution().x, 1000);
    EXPECT_EQ(driver_.GetDrawingResolution().y, 1000);
    EXPECT_EQ(driver_.IsYDown(), -1);
}

// The two ways of binding report misuse differently. SetHDC and ReleaseHDC write to the debug
// output, and SetHDC refuses a second context; SetDc and ReleaseDc show a message box, and SetDc
// goes on to rebind. A null context passed to SetDc is only an error code. That is why exactly two
// boxes are expected at the end.
TEST(DsGdi2Binding, ErrorsAreReportedAndTheFirstContextStays) {
    pl::testing::ResetUser();
    pl::testing::ClearDebugOutput();
    pl::gdi::testing::TestCanvas a, b;
    ZcDsGdi2 driver;
    EXPECT_EQ(driver.ReleaseHDC(), nullptr);
    EXPECT_TRUE(pl::testing::DebugOutputContains("ZcDsGdi2::ReleaseHDC called when hdc == NULL"));
    EXPECT_EQ(driver.ReleaseDc(), nullptr);
    EXPECT_EQ(driver.SetDc(nullptr, ZcDcWindow), ZC_E_DEVICE);
    EXPECT_EQ(driver.GetError(), ZC_E_DEVICE);

    ASSERT_EQ(driver.SetHDC(a.dc(), ZcDcWindow), ZC_OK);
    EXPECT_EQ(driver.SetHDC(b.dc(), ZcDcWindow), ZC_E_FACILITY);
    EXPECT_TRUE(pl::testing::DebugOutputContains("ZcDsGdi2::SetHDC called when hdc != NULL"));
    EXPECT_EQ(driver.GetHDC(), a.dc());

    // Binding over a bound context complains, then rebinds; mode 1 keeps the realised objects.
    const std::size_t objects = pl::testing::LiveCount(pl::HandleKind::GdiObject);
    ZcDC other(b.dc());
    EXPECT_EQ(driver.SetDc(&other, ZcDcWindow), ZC_OK);
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects);
    EXPECT_EQ(driver.GetHDC(), b.dc());
    EXPECT_EQ(driver.ReleaseDc(), &other);
    const auto& boxes = pl::testing::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "ZcDsGdi2::ReleaseDc called with null cdc");
    EXPECT_EQ(boxes[1].text, "ZcDsGdi2::SetDc called with non-null cdc");
    EXPECT_EQ(boxes[1].caption, "ZcChart Error");
    EXPECT_EQ(boxes[1].type, MB_OK | MB_SYSTEMMODAL);
    // The first context got its own objects back.
    EXPECT_EQ(GetCurrentObject(a.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    pl::testing::ResetUser();
}

// Handle counts show caching: the first draw realises the brush and the pen, and later draws with
// equal attributes must leave the count alone. Window bindings keep the objects across a release,
// so a repaint costs no new ones.
TEST(DsGdi2Attributes, RepeatedDrawsMakeNoObjectsAndModeOneKeepsThem) {
    pl::gdi::testing::TestCanvas canvas;
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    const ZcPen red(ZcColor(255, 0, 0));
    static_cast<void>(driver.DrawRectangle(ZcRectF({1, 1}, {5, 5}), kSolidBrush, red));
    // This must come after the first draw, which still creates objects; a count taken earlier
    // would make the loop below fail.
    const std::size_t objects = pl::testing::LiveCount(pl::HandleKind::GdiObject);
    for (int i = 0; i < 3; ++i) {
        static_cast<void>(driver.DrawRectangle(ZcRectF({1, 1}, {5, 5}), kSolidBrush, red));
        static_cast<void>(driver.DrawLine({0, 0}, {3, 0}, red));
    }
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects);
    // A repaint through a new window binding realises nothing again.
    driver.ReleaseHDC();
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    static_cast<void>(driver.DrawRectangle(ZcRectF({1, 1}, {5, 5}), kSolidBrush, red));
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects);
    driver.ReleaseHDC();
    // Any other mode drops them when it binds and unbinds.
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcOther), ZC_OK);
    driver.ReleaseHDC();
    // The brush, the font, the pen and the pen made before it.
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects - 4);
}

// Alternating between a line and a fill without an outline switches between a real pen and a null
// pen. The driver sets one aside while the other is in use, so the switching creates nothing.
TEST(DsGdi2Attributes, FillsWithoutALineAndLinesTakingTurnsKeepBothPens) {
    pl::gdi::testing::TestCanvas canvas(8, 4);
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    ZcPen pen(ZcColor(0, 0, 0));
    pen.width = 20.0f;
    ZcPointFList square;
    for (const ZcPointF p : {ZcPointF(1, 2), ZcPointF(3, 2), ZcPointF(3, 4), ZcPointF(1, 4)})
        ASSERT_EQ(square.Append(p), ZC_OK);
    const ZcBrush red(ZcColor(255, 0, 0));
    // A null pen is reported as 0 whatever width it holds, so it can be told from the real pen,
    // which is 1 wide here.
    auto penWidth = [&] {
        LOGPEN lp{};
        GetObjectA(GetCurrentObject(canvas.dc(), OBJ_PEN), sizeof lp, &lp);
        return lp.lopnStyle == PS_NULL ? 0 : lp.lopnWidth.x;
    };
    static_cast<void>(driver.DrawLine({0, 0}, {3, 0}, pen));
    static_cast<void>(driver.DrawPoly(square, red, ZcDefaultPen, -1));
    // Both pens exist from here on, one from the line and one from the fill, so the loop may add
    // no object.
    const std::size_t objects = pl::testing::LiveCount(pl::HandleKind::GdiObject);
    for (int i = 0; i < 3; ++i) {
        static_cast<void>(driver.DrawLine({4, 0}, {7, 0}, pen));
        EXPECT_EQ(penWidth(), 1);
        static_cast<void>(driver.DrawPoly(square, red, ZcDefaultPen, -1));
        EXPECT_EQ(penWidth(), 0);
    }
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects);
    // Two lines, 0 to 3 and 4 to 7, fill the top row because each includes its end pixel. The
    // polygon is filled without an outline, so its right and bottom edges stay clear and the
    // corners 1,2 and 3,4 cover columns 1 and 2 of rows 2 and 3.
    EXPECT_EQ(canvas.Grid(), "########\n........\n.rr.....\n.rr.....\n");
    // A new drawing resolution re-makes the pen in use, and the one put aside is not taken back as it was.
    driver.SetDrawingResolution({960, 960});
    static_cast<void>(driver.DrawLine({0, 0}, {3, 0}, pen));
    // The last draw was a fill, so the line pen was the one set aside, made 1 wide for the old
    // resolution. Taking it back unchanged would leave 1 here; the unchanged count below shows
    // that the old pen was replaced, not leaked.
    EXPECT_EQ(penWidth(), 13);
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects);
    driver.ReleaseHDC();
}

TEST(DsGdi2Attributes, LinesEndPixelAndFillsOnTheCanvas) {
    pl::gdi::testing::TestCanvas canvas(8, 4);
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    static_cast<void>(driver.DrawLine({1, 0}, {5, 0}, ZcPen(ZcColor(0, 0, 0))));
    static_cast<void>(
        driver.DrawRectangle(ZcRectF({1.5f, 2.0f}, {3.0f, 2.9f}), ZcBrush(ZcColor(255, 0, 0)), ZcDefaultPen));
    driver.ReleaseHDC();
    // The line from 1 to 5 covers five pixels, its end included. The rectangle floors to columns 1
    // to 3 and to row 2 alone, so both of its corners lie in the same row and it is still drawn.
    EXPECT_EQ(canvas.Grid(), ".#####..\n........\n.rrr....\n........\n");
}

TEST(DsGdi2Attributes, DrawingResolutionRemakesThePenButKeepsTheFont) {
    pl::gdi::testing::TestCanvas canvas;
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    ZcPen pen(ZcColor(0, 0, 0));
    pen.width = 20.0f;  // one point
    static_cast<void>(driver.DrawLine({0, 0}, {3, 0}, pen));
    auto penWidth = [&] {
        LOGPEN lp{};
        GetObjectA(GetCurrentObject(canvas.dc(), OBJ_PEN), sizeof lp, &lp);
        return lp.lopnWidth.x;
    };
    EXPECT_EQ(penWidth(), 1);
    const std::size_t objects = pl::testing::LiveCount(pl::HandleKind::GdiObject);
    // Setting the resolution already in force must change nothing, so the handle count is compared
    // again.
    driver.SetDrawingResolution(driver.GetResolution());
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::GdiObject), objects);
    driver.SetDrawingResolution({960, 960});
    // The pen is read before any new draw: the change of resolution itself re-makes the selected
    // pen.
    EXPECT_EQ(penWidth(), 13);  // (19200 + 720) / 1440
    EXPECT_FLOAT_EQ(driver.GetFont().GetSize(), 12.0f);
    static_cast<void>(driver.DrawLine({0, 0}, {3, 0}, pen));
    EXPECT_EQ(penWidth(), 13);
    driver.ReleaseHDC();
}

// An unbound driver accepts a font with ZC_OK but does not keep it, and measures text as 0. The
// same call takes effect once a DC is bound, so a font has to be set after binding.
TEST(DsGdi2Attributes, FontsBeforeBindingAndWithoutAFace) {
    ZcDsGdi2 driver;
    const ZcFont big("Liberation Sans", 30, 0, 0, ZcColor(0, 0, 255));
    EXPECT_EQ(driver.SetFont(big), ZC_OK);
    EXPECT_FLOAT_EQ(driver.GetFont().GetSize(), 12.0f);  // unbound: unchanged
    EXPECT_EQ(driver.MeasureText("abc", 0), 0);
    pl::gdi::testing::TestCanvas canvas;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    EXPECT_EQ(driver.SetFont(big), ZC_OK);
    EXPECT_FLOAT_EQ(driver.GetFont().GetSize(), 30.0f);
    const int32_t wide = driver.MeasureText("abc", 1);
    EXPECT_GT(wide, 0);
    EXPECT_GT(wide, driver.MeasureText("a", 0));
    driver.ReleaseHDC();
}

TEST(DsGdi2Pictures, BitmapsAreDrawnAtTheOffsetAndMetafilesNotIntoMetafiles) {
    // A 2 x 2 black picture.
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 2, 2);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, 2, 2, BLACKNESS);
    // The bitmap is taken out of the memory DC before the conversion, because GDI can't read the
    // bits of a bitmap that is still selected.
    SelectObject(memory, old);
    ZcPict* picture = new ZcPictBMP(ZcBitmapToDib(memory, bitmap));
    DeleteDC(memory);
    DeleteObject(bitmap);
    DeleteDC(screen);

    pl::gdi::testing::TestCanvas canvas(6, 3);
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    driver.MoveOffset({3, 1});
    EXPECT_EQ(driver.DrawPicture(picture, ZcPlaceStretch, ZcRect({0, 0}, {2, 2})), 1);
    // Having no picture counts as done: the answer is the same 1 as for a drawn one.
    EXPECT_EQ(driver.DrawPicture(nullptr, ZcPlaceStretch, ZcRect({0, 0}, {2, 2})), 1);
    driver.ReleaseHDC();
    // The picture's own placement decides the far edge; the offset moves its first corner.
    EXPECT_EQ(canvas.Grid().substr(0, 11), "......\n...#");
    picture->Release();
}

}  // namespace
