// ZcChart: laying out the sections and drawing the chart into its window, another driver, a host
// device context or a picture.
#include <algorithm>
#include <memory>

#include "framework/app/application.h"
#include "framework/objects/cursor.h"
#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/pictures/pict.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "support/constants.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

namespace {

// Lays out the chart's sections and paints them through whichever render driver the caller has.
// Window painting, pictures, host device contexts and hit tests share two steps: LayoutWith places
// the sections within bounds_, and PaintParts draws them. Where the result lands on a device is
// set apart from that, by SetPictureView or SetDeviceMapping. Drawing elsewhere uses a temporary
// render driver that shares the view of render_, so the window's mapping has to be put back
// afterwards. Driver attachment is counted, and each successful attach needs its detach.
constexpr int32_t kPictureDescription = 5075;
constexpr int32_t kPictureDescriptionLength = 80;
// Device units added on each side of an invalidated rectangle: edges at 10 and 20 become 6 and 24.
constexpr int32_t kInvalidationMargin = 4;
// In a window of 200 by 100 device units the focus rectangle runs from (2, 2) to (198, 98).
constexpr int32_t kFocusInset = 2;

bool IsMetafileKind(int32_t kind) {
    return kind == 2 || kind == 4;
}

// While it lives the chart ignores the notices and invalidations its own drawing raises, and shows the
// busy cursor.
class DrawingScope {
  public:
    DrawingScope(ZcChart& chart, bool busyCursor) : chart_(chart), busy_(busyCursor) {
        if (busy_) {
            // The cursor on screen is remembered so that the destructor can show the same one
            // again.
            shown_ = ::GetCursor();
            if (ZcCursor* wait = chart_.GetCursor(ZcCursorWait))
                ZcWaive(ZcTheApplication().SetCursor(wait),
                        "an unloaded cursor leaves the current one shown");
        }
        // Without this, changes made while laying out could invalidate the window that is being
        // painted and cause another paint.
        chart_.invalidationEnabled = chart_.noticesEnabled = kZcFalse;
    }
    ~DrawingScope() {
        chart_.invalidationEnabled = chart_.noticesEnabled = kZcTrue;
        if (!busy_) return;
        if (shown_)
            ::SetCursor(shown_);
        else if (ZcCursor* normal = chart_.GetCurrentCursor())
            ZcWaive(ZcTheApplication().SetCursor(normal), "an unloaded cursor leaves the current one shown");
    }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

  private:
    ZcChart& chart_;
    bool busy_;
    HCURSOR shown_ = nullptr;
};

// Releases a picture however its use ends: the file layer may throw for memory.
struct PictureRelease {
    // A reference to the caller's pointer, so the release sees the picture even though it is made
    // after this object.
    ZcPict*& picture;
    ~PictureRelease() { ZcReleaseAndNull(picture); }
};

}  // namespace

ZcPoint ZcChart::WindowResolution() const {
    const ZcPoint& res = GetResolution();
    // A window without a usable resolution takes the screen's; a zero would map the whole chart
    // onto one point.
    return res.x > 0 && res.y > 0 ? res : ZcGetScreenResolution();
}

void ZcChart::PrepareDriver(ZcRenderDriverBase& driver) {
    driver.LeaveAll3D();
}

void ZcChart::PrepareSeriesLayout() {
    // Grouping is costly and kept until something clears positionsValid; with no data source or no
    // plot there is nothing to group.
    if (positionsValid || !dataSource_ || !plot_) return;
    AssignSeriesPositions();
    // Series that could not be grouped are grouped again at the next layout.
    if (plot_->GroupSeries(*dataSource_, chartType_, series_, drawableSeries_, clusterCount,
                           clusteredGroupCount) == ZC_OK)
        positionsValid = kZcTrue;
}

int32_t ZcChart::LayoutWith(ZcRenderDriverBase& driver, ZcDsGdi2*) {
    // A hit test uses the layout of the last drawing, so that it finds parts where they are shown.
    // Bounds of no width or height leave nothing to place, which counts as success.
    if (driver.GetPickMode() || bounds_.p2.x == bounds_.p1.x || bounds_.p2.y == bounds_.p1.y) return ZC_OK;
    ZcRectF area = bounds_;
    if (backdrop_.IsVisible()) {
        // The corners of this rectangle are distances, not positions: with bounds from 0 to 1000
        // and x insets of 20 in p1 and 30 in p2, the sections share 20 to 970.
        const ZcRectF in = ZcBackdropInsetsInTwips(backdrop_, driver);
        area =
            ZcRectF({area.p1.x + in.p1.x, area.p1.y + in.p1.y}, {area.p2.x - in.p2.x, area.p2.y - in.p2.y});
    }
    // Read before PrepareSeriesLayout, which may set positionsValid and so hide that the series
    // were regrouped.
    bool stale = !layoutValid || !positionsValid;
    for (const ZcChartSection* s : Sections())
        if (s && (!s->placed || !s->contentsLaidOut)) stale = true;
    if (stale) {
        layoutValid = kZcTrue;
        // The kept drawing shows the old layout; dropping it makes DrawOffscreen draw again.
        offscreen_.DeleteBitmap();
    }
    PrepareSeriesLayout();
    // A section that a later one's layout leaves unplaced (a legend listing the levels the plot has just
    // computed) is placed once more, with the others after it.
    const ZcRectF whole = area;
    // The limit of two passes keeps sections that unplace one another from looping forever. One
    // still unplaced after that makes the next layout stale, so it is tried again then.
    for (int32_t pass = 0; pass < 2; ++pass) {
        // Each pass starts from the full area, not from what the previous pass made of it.
        area = whole;
        for (ZcChartSection* s : Sections())
            if (s) ZcWaive(s->Place(driver, area, *this), "a section that fails to place stays unplaced");
        bool again = false;
        for (const ZcChartSection* s : Sections())
            if (s && !s->placed) again = true;
        if (!again) break;
        for (ZcChartSection* s : Sections())
            if (s) s->Unplace();
    }
    return ZC_OK;
}

// Lays out for the window. The drivers are attached because sections are measured on a device, and
// are given back whatever the layout answers.
int32_t ZcChart::Layout() {
    const int32_t status = AttachDrivers();
    if (status != ZC_OK) return status;
    const int32_t laidOut = LayoutWith(*render_, display_);
    DetachDrivers();
    return laidOut;
}

// Takes the window size in device units and goes straight to the display driver, so no chart
// mapping applies.
void ZcChart::FillClientWhite(ZcDsGdi2& driver) {
    ZcWaiveDrawing(driver.DrawRectangle(ZcRectF({0, 0}, GetSize().ToPointF()),
                                        ZcBrush(ZcColor(255, 255, 255)), ZcDefaultPen));
}

void ZcChart::PaintParts(ZcRenderDriverBase& driver) {
    PrepareDriver(driver);
    // The chart background is a part too: a filled rectangle, which the pick driver tests by containment
    // (an empty brush would give no hit).
    if (driver.GetPickMode())
        ZcWaive(driver.DrawRectangle(bounds_, ZcBrush(ZcColor(0, 0, 0)), ZcDefaultPen),
                "a pick keeps its hit in the driver");
    else
        ZcWaive(backdrop_.Draw(driver, ZcRect(bounds_)), "drawing goes on past a piece that failed");
    // Later sections cover earlier ones where they overlap, so the title ends up on top.
    ZcChartSection* order[] = {plot_, legend_, footnote_, title_};
    for (ZcChartSection* s : order)
        if (s) s->Paint(driver, *this);
}

int32_t ZcChart::Draw(const ZcRect& update) {
    // With repainting off the window is only cleared to white, without a layout, and the answer is
    // ZC_OK even when the drivers cannot be attached.
    if (!repaint) {
        const int32_t status = AttachDrivers();
        if (status == ZC_OK) {
            FillClientWhite(*display_);
            DetachDrivers();
        }
        return ZC_OK;
    }
    // Opened before Layout, so that notices raised by laying out are ignored as well.
    const DrawingScope scope(*this, true);
    int32_t status = Layout();
    // Layout has given its own attachment back, so painting needs a new one.
    if (status == ZC_OK) status = AttachDrivers();
    if (status != ZC_OK) return status;
    if (drawMode == 1) {
        status = DrawOffscreen();
    } else {
        FillClientWhite(*display_);
        PaintParts(*render_);
    }
    // From here on the window's own drawing and the focus frame follow; DrawFocusFrame attaches
    // for itself.
    DetachDrivers();
    if (status == ZC_OK) {
        ZcWaive(ZcWindow::Draw(update), "drawing goes on past a piece that failed");
        // Last, because the frame is combined with the pixels already there, and a second drawing
        // over the same pixels takes it away again.
        if (HasFocus()) DrawFocusFrame();
    }
    return status;
}

// The drawing is kept in the off-screen bitmap until the next full layout drops it; a paint meanwhile
// only copies it.
int32_t ZcChart::DrawOffscreen() {
    ZcDsGdi2* offscreen = ZcBitmap::CreateDriver(*display_);
    if (!offscreen) return ZcError(ZC_E_NOMEMORY);
    int32_t status = ZC_OK;
    if (!offscreen_.GetBitmap()) {
        status = offscreen_.CreateBitmap(*display_, GetSize());
        if (status == ZC_OK) status = offscreen_.SelectBitmap(*offscreen);
        if (status == ZC_OK) {
            FillClientWhite(*offscreen);
            // DrawToDriver leaves the selection feedback out, so the bitmap holds the bare chart
            // and Draw adds the feedback on the window each time.
            status = DrawToDriver(*offscreen, 1, 0);
            if (status != ZC_OK)
                ZcWaive(offscreen_.DeselectBitmap(*offscreen), "the draw's own failure is the answer");
        }
    } else {
        // The bitmap is still there from an earlier paint, so it only needs selecting before the
        // copy below.
        status = offscreen_.SelectBitmap(*offscreen);
    }
    if (status == ZC_OK) {
        status = offscreen_.Draw(*display_, ZcRect({0, 0}, GetSize()), *offscreen, {0, 0});
        ZcWaive(offscreen_.DeselectBitmap(*offscreen), "a bitmap not selected needs no deselecting");
    }
    ZcBitmap::DestroyDriver(offscreen);
    return status;
}

// The common path for drawing and hit testing. A failed layout does not stop the painting; its
// status is returned afterwards.
int32_t ZcChart::DrawWith(ZcRenderDriverBase& driver, ZcDsGdi2* second, const ZcRectF& r) {
    const bool hitTest = driver.GetPickMode() != 0;
    const DrawingScope scope(*this, !hitTest);
    const int32_t laidOut = LayoutWith(driver, second);
    PaintParts(driver);
    // Selection feedback belongs to the window alone, so hit tests and drawings made elsewhere go
    // without it.
    if (!hitTest && !feedbackAside_)
        ZcWaive(ZcWindow::Draw(ZcRect(r)), "drawing goes on past a piece that failed");
    return laidOut;
}

int32_t ZcChart::DrawToDriver(ZcDsGdi2& display, int32_t kind, int32_t options) {
    // Only the text driver is attached: the display driver comes from the caller, already bound to
    // its target.
    int32_t status = AttachTextDriver();
    if (status != ZC_OK) return status;
    auto* temporary = new (std::nothrow) ZcRenderDriver(text_, &display);
    if (!temporary) {
        DetachTextDriver();
        return ZcError(ZC_E_NOMEMORY);
    }
    temporary->ShareView(*render_);
    temporary->SetTextAsCurves((options & kTextAsCurves) != 0 ? 1 : 0);
    // Saved rather than simply cleared at the end, so a drawing started inside another one leaves
    // the outer setting alone.
    const int32_t aside = feedbackAside_;
    feedbackAside_ = kZcTrue;
    if (IsMetafileKind(kind)) {
        // Through the picture's own driver, so that it gets the resolution it draws at as well.
        SetPictureView(ZcMetafileResolution, temporary);
        status = DrawWith(*temporary, &display, bounds_);
        // Called without a driver, it sets render_, whose shared view now holds the metafile's
        // mapping.
        SetPictureView(WindowResolution());
    } else {
        status = DrawWith(*temporary, &display, bounds_);
    }
    feedbackAside_ = aside;
    delete temporary;
    DetachTextDriver();
    return status;
}

// Maps the chart's top left, (0, bounds_.p2.y), to device point (0.5, 0.5), the same half unit
// that ChartToWindowPoint adds. The -1 turns y over, since chart y grows upward and device y
// downward.
void ZcChart::SetPictureView(const ZcPoint& resolution, ZcRenderDriverBase* driver) {
    if (!driver) driver = render_;
    if (driver)
        driver->SetDeviceMapping({0.0f, bounds_.p2.y}, {0.5f, 0.5f},
                                 {static_cast<float>(resolution.x), static_cast<float>(resolution.y)}, -1);
}

int32_t ZcChart::DrawToDC(ZcDsGdi2& display, const ZcPoint& resolution, const ZcRect& r, int32_t layout,
                          int32_t stretch) {
    // Both values are divisors below.
    if (resolution.x <= 0 || resolution.y <= 0) return ZcError(ZC_E_RANGE);
    // Twips per device unit: at 96 units per inch this is 1440 / 96 = 15, so a rectangle 200 units
    // wide is 3000 twips.
    const float tx = kTwipsPerInch / static_cast<float>(resolution.x);
    const float ty = kTwipsPerInch / static_cast<float>(resolution.y);
    const ZcPointF size{static_cast<float>(r.p2.x - r.p1.x) * tx, static_cast<float>(r.p2.y - r.p1.y) * ty};
    // Owned by the smart pointer, so the early returns below need no delete.
    const std::unique_ptr<ZcRenderDriver> temporary(new (std::nothrow) ZcRenderDriver(text_, &display));
    if (!temporary) return ZcError(ZC_E_NOMEMORY);
    int32_t status = AttachTextDriver();
    if (status != ZC_OK) return status;
    temporary->ShareView(*render_);
    const ZcRectF kept = bounds_;
    const int32_t aside = feedbackAside_;
    feedbackAside_ = kZcTrue;
    ZcPointF res{static_cast<float>(resolution.x), static_cast<float>(resolution.y)};
    const float width = bounds_.p2.x - bounds_.p1.x, height = bounds_.p2.y - bounds_.p1.y;
    bool draw = true;
    // A new layout wins when both options are set; with neither, the chart is drawn at its own
    // size from the rectangle's corner.
    if (layout) {
        // Bounds as the window's of the rectangle's size: its far edges on its last pixels, and a drawing
        // at the window's own size keeps the window's layout.
        SetBounds(BoundsToLastUnit(
            {ZcSat32(int64_t{r.p2.x} - r.p1.x - 1), ZcSat32(int64_t{r.p2.y} - r.p1.y - 1)}, resolution));
    } else if (stretch) {
        // A chart or a target of no size has nothing to stretch.
        draw = width > 0 && height > 0 && size.x > 0 && size.y > 0;
        // Stretching changes the resolution and not the layout: a chart 3000 twips wide on a
        // target of 6000 at 96 units per inch is mapped at 192, twice as large.
        if (draw) res = {res.x * size.x / width, res.y * size.y / height};
    }
    if (draw) {
        temporary->SetDeviceMapping({0.0f, bounds_.p2.y},
                                    {static_cast<float>(r.p1.x) + 0.5f, static_cast<float>(r.p1.y) + 0.5f},
                                    res, -1);
        status = DrawWith(*temporary, &display, bounds_);
    }
    // Does nothing unless the layout option changed the bounds; then it sends the sections back to
    // the old size and clears the layout flags.
    SetBounds(kept);
    SetPictureView(WindowResolution());
    feedbackAside_ = aside;
    // Comes after the bounds and the mapping are back, so the sections are placed for the window
    // again.
    if (layout) ZcWaive(Layout(), "the window lays the chart out again when it next paints");
    DetachTextDriver();
    return status;
}

int32_t ZcChart::RenderPicture(ZcPict** out, int32_t kind, int32_t options) {
    ZcDsGdi2* picture = ZcCreatePictureDriver();
    if (!picture) return ZcError(ZC_E_NOMEMORY);
    picture->ReleaseResources();
    ZcString description;
    ZcWaive(description.LoadString(kPictureDescription, kPictureDescriptionLength),
            "a text missing from the resources stays empty");
    const ZcRect area(bounds_);
    int32_t status = BeginPicture(picture, area, kind, &description);
    if (status == ZC_OK) {
        status = DrawToDriver(*picture, kind, options);
        ZcPict* made = nullptr;
        // Runs even when the drawing failed, to close what BeginPicture opened. The drawing's
        // error is kept ahead of this one.
        const int32_t ended = EndPicture(picture, area, kind, &made);
        if (status == ZC_OK) status = ended;
        // A picture whose drawing failed is not handed out.
        if (status == ZC_OK)
            *out = made;
        else if (made)
            made->Release();
    }
    delete picture;
    return status;
}

int32_t ZcChart::WritePicture(const char* path, int32_t kind, int32_t options) {
    ZcPict* picture = nullptr;
    // Declared before the picture is made, so the release covers a failed render as well as an
    // export that throws.
    const PictureRelease release{picture};
    const int32_t status = RenderPicture(&picture, kind, options);
    return status == ZC_OK ? picture->ExportFile(path, kind, options) : status;
}

int32_t ZcChart::Copy() {
    ZcPict* picture = nullptr;
    // Kind 2 is a metafile, and option 0 keeps its text as text instead of outlines.
    const int32_t status = RenderPicture(&picture, 2, 0);
    if (status != ZC_OK) return status;
    return CopyToClipboard(&picture) == ZC_OK ? ZC_OK : ZcError(ZC_E_DEVICE);
}

void ZcChart::DrawFocusFrame() {
    ZcWindow::RequestUpdate();
    if (AttachDrivers() != ZC_OK) return;
    // The display driver is shared with the other window drawing, so its mode is read first and
    // set again at the end.
    const int32_t previous = display_->GetDrawMode();
    if (display_->SetDrawMode(ZcDrawNotXor)) {
        const ZcPoint& size = GetSize();
        ZcWaiveDrawing(display_->DrawFocusRect(
            ZcRect({kFocusInset, kFocusInset}, {size.x - kFocusInset, size.y - kFocusInset})));
    }
    ZcWaive(display_->SetDrawMode(previous), "the mode read above goes back");
    DetachDrivers();
}

// Turns twips into device units, counting y down from the chart's top. At 96 units per inch with
// the top at 2880, the point (1440, 1440) gives 96.5 both ways, which is cut to (96, 96); adding a
// half before cutting rounds to the nearest unit.
ZcPoint ZcChart::ChartToWindowPoint(const ZcPointF& p) const {
    const ZcPoint res = WindowResolution();
    return {ZcTruncToInt32(p.x * static_cast<float>(res.x) / kTwipsPerInch + 0.5f),
            ZcTruncToInt32((bounds_.p2.y - p.y) * static_cast<float>(res.y) / kTwipsPerInch + 0.5f)};
}

int32_t ZcChart::InvalidateChartRect(const ZcRectF& r) {
    // While a DrawingScope has invalidation switched off, callers get a state error and the window
    // is left alone.
    if (!invalidationEnabled) return ZcError(ZC_E_STATE);
    // Turning y over swaps the corners: the lower chart edge gets the larger device y. The minimum
    // and maximum below put them in order again.
    const ZcPoint a = ChartToWindowPoint(r.p1), b = ChartToWindowPoint(r.p2);
    // The corners may already stand at the int32 limits (a stored rectangle far off the chart).
    const ZcRect device({ZcSatAdd(std::min(a.x, b.x), -kInvalidationMargin),
                         ZcSatAdd(std::min(a.y, b.y), -kInvalidationMargin)},
                        {ZcSatAdd(std::max(a.x, b.x), kInvalidationMargin),
                         ZcSatAdd(std::max(a.y, b.y), kInvalidationMargin)});
    ZcWindow::InvalidateRect(device);
    return ZC_OK;
}
