// ZcChart: construction, its parts and drivers, defaults, data binding, copying and comparison.
#include "model/chart/chart.h"

#include "framework/data/data_grid.h"
#include "framework/objects/cursor.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/pick_render_driver.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "graphics/window/click_timer.h"
#include "graphics/window/mouse_manager.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/data/chart_data_source.h"
#include "model/link/ss_link.h"
#include "model/parts/chart_item_selection.h"
#include "model/plot/plot_painter.h"
#include "model/plot/plot_painter_maker.h"
#include "model/series/series.h"
#include "platform/mfc/wnd.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// Builds the chart's parts, resets them, binds them to a data grid, copies them and takes them
// apart. CreateSections makes the drivers first, then the chart's own selection and the sections,
// then the data source, and links sections and series to the chart for change notices.
// ReleaseParts lets go of the selections before the parts they stand for, and of the drivers after
// the sections. CopyFrom runs both and then SetToDefaults, so that it copies onto a complete
// chart. New bounds or a new plot painter clear layoutValid and positionsValid, which makes the
// next layout compute everything again.
ZC_IMPLEMENT_CLASS(ZcChart, 6, &ZcMakeDefault<ZcChart>, &ZcWindow::ClassInfo)

ZcChart::ZcChart() {
    ResetBackdrop();
    // The gradient colours are given here and not in ResetBackdrop, so SetToDefaults does not set
    // them again.
    backdrop_.Fill().Gradient().firstColor = ZcColor(128, 192, 255);
    backdrop_.Fill().Gradient().secondColor = ZcColor(255, 255, 255);
    ZcWaive(SetMouseManager(ZcChartSelectManager()),
            "a chart without its mouse manager still draws; the mouse does nothing");
    commandWnd_ = ZcMakeChartCommandWindow(*this);
}

ZcChart::~ZcChart() {
    // Nothing that goes now may reach the chart through a notice.
    noticesEnabled = 0;
    invalidationEnabled = 0;
    ReleaseParts();
    ZcReleaseAndNull(rotationCursor_);
    // DropSelections asks the mouse manager for its waiting click, so the manager is cleared only
    // after ReleaseParts has run.
    ZcWaive(SetMouseManager(nullptr), "clearing the mouse manager cannot fail");
    delete commandWnd_;
}

ZcObject* ZcChart::NewInstance() const {
    // Null when memory is short, where a plain new would throw.
    return new (std::nothrow) ZcChart;
}

ZcMouseManager* ZcChart::GetDefaultMouseManager() {
    return ZcChartSelectManager();
}

void ZcChart::ResetBackdrop() {
    backdrop_.Shadow().Set(0, ZcBrush(ZcColor(0, 0, 0)), ZcPoint(100, 100));
    backdrop_.Frame().Set(0, ZcColor(0, 0, 0), ZcColor(255, 255, 255), 20.0f);
    backdrop_.Fill().Init(0, 0);
}

// LayoutWith hands one area through the sections in this order, so the order decides which is
// placed first. Entries are null before CreateSections and after ReleaseParts, so callers test
// each one.
std::array<ZcChartSection*, 4> ZcChart::Sections() const {
    return {title_, footnote_, legend_, plot_};
}

// LayoutWith takes a section that is not placed as a sign of a stale layout and places the
// sections again.
void ZcChart::UnplaceSections() {
    for (ZcChartSection* s : Sections())
        if (s) s->placed = 0;
}

// The cast is not checked at run time, so series_ must hold nothing but ZcSeries objects.
ZcSeries* ZcChart::GetSeries(int32_t index) const {
    return static_cast<ZcSeries*>(series_.GetAtIndex(index));
}

// Drivers.

void ZcChart::DeleteDrivers() {
    // A driver still bound gives its device context back before it goes.
    while (displayCount_ > 0) DetachDisplayDriver();
    while (textCount_ > 0) DetachTextDriver();
    delete pick_;  // it works in the render driver's view
    pick_ = nullptr;
    // The render driver was made over text_ and display_, so it goes before both.
    delete render_;
    render_ = nullptr;
    delete display_;
    display_ = nullptr;
    delete text_;
    text_ = nullptr;
}

// Leaves either a full set of four drivers or none. Drivers from an earlier call are deleted
// first, so pointers to them must not be kept across this call.
int32_t ZcChart::CreateDrivers() {
    DeleteDrivers();
    text_ = ZcCreateTextDriver();
    display_ = ZcCreateDisplayDriver();
    if (text_ && display_) {
        render_ = new (std::nothrow) ZcRenderDriver(text_, display_);
        pick_ = new (std::nothrow) ZcPickRenderDriver(text_, display_);
    }
    // If the text or display driver is missing, render_ and pick_ are still null from
    // DeleteDrivers, so this one test catches a failure of any of the four.
    if (!render_ || !pick_) {
        DeleteDrivers();
        return ZcError(ZC_E_NOMEMORY);
    }
    // Hit tests must see the chart where the render driver draws it, hence one view for both.
    pick_->ShareView(*render_);
    return ZC_OK;
}

// Parts.

int32_t ZcChart::CreateSections() {
    int32_t status = CreateDrivers();
    if (status == ZC_OK) status = SyncWithHwnd();
    if (status != ZC_OK) return status;
    Invalidate();
    // Holding the drivers attached here keeps the device context bound while the sections are
    // made, since nested attaches only raise the count. A failure is no error, but then there is
    // nothing to detach at the end.
    const bool attached = AttachDrivers() == ZC_OK;
    // Parts that already exist are kept and attached again; only the drivers and the data source
    // are made anew.
    if (!chartSelection_) chartSelection_ = ZcMakePartSelection(ZcPartChart);
    if (!chartSelection_) status = ZcError(ZC_E_NOMEMORY);
    if (status == ZC_OK) {
        chartSelection_->SetOwner(this);
        chartSelection_->SetPartObject(this);
    }
    // Makes one section, with its class taken from the type of the member pointer. After the first
    // failure the later calls do nothing, so status keeps that first error: if the footnote fails,
    // legend and plot are not touched.
    auto make = [&](auto*& section) {
        using Section = std::remove_reference_t<decltype(*section)>;
        if (status != ZC_OK) return;
        if (!section) section = new (std::nothrow) Section;
        status = section ? section->Attach(this) : ZcError(ZC_E_NOMEMORY);
    };
    make(title_);
    make(footnote_);
    make(legend_);
    make(plot_);
    // Needs the plot, which is asked whether series may lie in rows.
    if (status == ZC_OK) status = BuildDataSource();
    if (status == ZC_OK) {
        for (ZcChartSection* s : Sections())
            ZcWaive(Attach(s), "a link short of memory misses change notices only");
        for (int32_t i = 0; i < series_.GetSize(); ++i)
            if (ZcSeries* s = GetSeries(i))
                ZcWaive(s->Attach(this, i), "a link short of memory misses change notices only");
    }
    if (attached) DetachDrivers();
    return status;
}

void ZcChart::DropSelections() {
    if (ZcMouseManager* manager = GetMouseManager()) {
        const ZcClickTimer* timer = manager->GetClickTimer();
        // The manager may be timing a click for another window; that one is left alone.
        if (timer && timer->GetWindow() == this) manager->CancelClickTimer();
        if (manager != GetDefaultMouseManager())
            ZcWaive(SetMouseManager(GetDefaultMouseManager()), "setting a mouse manager cannot fail");
    }
    ZcWaive(SetSelection(nullptr), kZcDeselectWaiver);
    SetPressedSelection(nullptr);
}

void ZcChart::ReleaseParts() {
    // The window's selections stand for the parts (series and their elements among them): they go first.
    DropSelections();
    // The data source was made over the grid, so it goes first.
    ZcReleaseAndNull(dataSource_);
    if (grid_) {
        // The grid can outlive this chart, for instance when a copy shares it, so it must stop
        // sending notices here before the reference is dropped.
        Detach(grid_);
        ZcReleaseAndNull(grid_);
    }
    series_.RemoveAll();
    drawableSeries_.RemoveAll();
    elements_.RemoveAll();
    list_.RemoveAll();
    ZcChartSection** sections[] = {
        reinterpret_cast<ZcChartSection**>(&title_), reinterpret_cast<ZcChartSection**>(&footnote_),
        reinterpret_cast<ZcChartSection**>(&legend_), reinterpret_cast<ZcChartSection**>(&plot_)};
    for (ZcChartSection** s : sections) {
        if (!*s) continue;
        Detach(*s);
        ZcReleaseAndNull(*s);
    }
    ZcReleaseAndNull(chartSelection_);
    // Only forgotten, not released, since the chart holds no reference to it.
    hitSelection_ = nullptr;
    DeleteDrivers();
    ZcReleaseAndNull(link_);
}

int32_t ZcChart::SetToDefaults() {
    reservedWord = 1;
    // Not SetChartType, which returns at once when the type is already the bar type, as in a new
    // chart, and would leave the plot without its painter.
    CreatePlotPainter(ZcChartBar2D);
    SetProjection(0);
    SetRotation(60.0f);
    SetElevation(30.0f);
    if (plot_) {
        // Only perspective and distance are taken from these parameters; the angles were set by
        // the calls above.
        const ZcViewParams3D fresh(ZcViewPerspective, 30.0f, 30.0f, {0.5f, 0.5f, 2.0f}, 0.0f);
        plot_->View().perspective = fresh.perspective;
        plot_->View().distance = fresh.distance;
    }
    layoutValid = positionsValid = 0;
    ResetBackdrop();
    series_.RemoveAll();
    list_.RemoveAll();
    int32_t status = ZC_OK;
    // The first failing section stops the rest, and SyncSeries is then not run, which leaves the
    // series list empty.
    for (ZcChartSection* s : Sections())
        if (s && status == ZC_OK) status = s->SetToDefaults();
    return status != ZC_OK ? status : SyncSeries();
}

void ZcChart::SetDataGrid(ZcDataGrid* grid) {
    // The old grid no longer reaches the chart.
    if (grid_ && grid_ != grid) Detach(grid_);
    ZcReplaceRef(grid_, grid);
    // A null grid is allowed and takes the data source with it.
    if (!grid_) {
        ZcReleaseAndNull(dataSource_);
        return;
    }
    if (!dataSource_) ZcWaive(BuildDataSource(), "a chart without a data source draws no series");
    if (dataSource_) dataSource_->SetGrid(grid_);
    ZcWaive(Attach(grid_), "a link short of memory misses change notices only");
    // Sent by hand because a newly set grid has not changed itself; the chart treats its whole
    // content as changed.
    Update(grid_, ZcGridChangeAll, 0);
}

// Replaces the data source by one that reads series along rows or columns. The row setting counts
// only when the plot allows it; without a plot it counts as allowed.
int32_t ZcChart::BuildDataSource() {
    ZcReleaseAndNull(dataSource_);
    // Having no grid is a success with a null dataSource_, so callers must test the pointer and
    // not just the status.
    if (!grid_) return ZC_OK;
    const bool inRows = seriesInRows && (!plot_ || plot_->AllowsSeriesInRows());
    dataSource_ = inRows ? new (std::nothrow) ZcChartDataSourceSeriesInRows(grid_)
                         : new (std::nothrow) ZcChartDataSource(grid_);
    if (!dataSource_) return ZcError(ZC_E_NOMEMORY);
    Update(grid_, ZcGridChangeAll, 0);
    return ZC_OK;
}

// Equal bounds return early and keep the layout, which DrawToDC relies on when it puts the old
// bounds back.
void ZcChart::SetBounds(const ZcRectF& r) {
    if (r.p1.x == bounds_.p1.x && r.p1.y == bounds_.p1.y && r.p2.x == bounds_.p2.x && r.p2.y == bounds_.p2.y)
        return;
    // Sections get the old and the new bounds, so this comes before bounds_ is overwritten.
    for (ZcChartSection* s : Sections())
        if (s) s->FollowChartResize(bounds_, r);
    bounds_ = r;
    layoutValid = positionsValid = 0;
}

// Chart type.

void ZcChart::CreatePlotPainter(int32_t code) {
    // The code is not checked here and an unchanged type is not skipped; SetChartType does both.
    chartType_ = code;
    positionsValid = layoutValid = 0;
    ZcWaive(SetSelection(nullptr), kZcDeselectWaiver);
    ZcPlotPainter* painter = ZcMakePlotPainter(code);
    if (plot_) ZcWaive(plot_->SetPainter(*this, painter), "drawing goes on past a piece that failed");
    for (int32_t i = 0; i < series_.GetSize(); ++i)
        if (auto* s = static_cast<ZcSeries*>(series_.GetAtIndex(i))) s->UpdateMethod(code);
    // Drops the reference this method got from making the painter, after the plot has had its
    // chance to take it.
    if (painter) painter->Release();
    // Comes after SetPainter, because the choice between rows and columns asks the plot.
    ZcWaive(BuildDataSource(), "a chart without a data source draws no series");
}

void ZcChart::SetChartType(int32_t code) {
    // Accepts 0 to 26. Type 27, which marks a failed load, can therefore not be set this way.
    if (code == chartType_ || code < 0 || code >= ZcChartTypeCount) return;
    CreatePlotPainter(code);
    for (int32_t i = 0; i < series_.GetSize(); ++i)
        if (auto* s = static_cast<ZcSeries*>(series_.GetAtIndex(i))) s->ResetLabelOffsets();
    Update(this, ZcChangeChartType, 0);
}

// Copying and comparing.

int32_t ZcChart::CopyFrom(ZcChart& other) {
    // Releasing the parts first would leave nothing to copy from.
    if (&other == this) return ZC_OK;
    // The size belongs to this window and is not copied; OnSize applies it again at the end, also
    // after a failure.
    const ZcPoint size = GetSize();
    ReleaseParts();
    int32_t status = CreateSections();
    if (status == ZC_OK) {
        // The copy shares the other chart's grid; CloneMembers is what gives it a grid of its own.
        SetDataGrid(other.grid_);
        status = SetToDefaults();
    }
    if (status == ZC_OK) status = footnote_->CopyFrom(*other.footnote_);
    if (status == ZC_OK) status = legend_->CopyFrom(*other.legend_);
    if (status == ZC_OK) status = title_->CopyFrom(*other.title_);
    if (status == ZC_OK) status = plot_->CopyFrom(*other.plot_);
    if (status == ZC_OK) {
        backdrop_ = other.backdrop_;
        // Appending gives an equal list, because ReleaseParts and SetToDefaults have emptied this
        // one.
        status = list_.AppendList(&other.list_);
        ZcReplaceRef(link_, other.link_);
        seriesInRows = other.seriesInRows;
        reservedWord = other.reservedWord;
        rotationQuadrant_ = other.rotationQuadrant_;
        invalidationEnabled = other.invalidationEnabled;
        noticesEnabled = other.noticesEnabled;
        allowDynamicRotation = other.allowDynamicRotation;
        allowSelections = other.allowSelections;
        allowSeriesSelection = other.allowSeriesSelection;
        allowUserChanges = other.allowUserChanges;
        repaint = other.repaint;
        textLengthType = other.textLengthType;
        drawMode = other.drawMode;
        for (int32_t i = 0; i < kEventSlots; ++i) events_[i] = other.events_[i];
        ZcReplaceRef(rotationCursor_, other.rotationCursor_);
        // Series are paired by index, and one without a partner keeps its defaults.
        for (int32_t i = 0; i < series_.GetSize(); ++i) {
            ZcSeries* mine = GetSeries(i);
            const ZcSeries* theirs = other.GetSeries(i);
            if (mine && theirs && status == ZC_OK) status = mine->CopyFrom(*theirs);
        }
        SetChartType(other.chartType_);
    }
    OnSize(size);
    return status;
}

ZcObject* ZcChart::Clone() const {
    auto* copy = new (std::nothrow) ZcChart;
    // A copy that fails halfway is released, so the caller gets a complete chart or null.
    if (copy && copy->CopyFrom(const_cast<ZcChart&>(*this)) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcChart::CloneMembers() {
    if (grid_) {
        auto* grid = static_cast<ZcDataGrid*>(grid_->Clone());
        if (!grid) return ZcError(ZC_E_NOCLONE);
        SetDataGrid(grid);
        // SetDataGrid holds its own reference, so the one from Clone is given up.
        grid->Release();
    }
    if (!link_) return ZC_OK;
    auto* link = static_cast<ZcChSsLink*>(link_->Clone());
    if (!link) return ZcError(ZC_E_NOCLONE);
    ZcReplaceRef(link_, link);
    link->Release();
    // Last, since the link is connected to the grid, which by now is the clone.
    return ConnectSsLink();
}

int32_t ZcChart::IsEqual(const ZcObject* other) const {
    // The class test comes before the cast, which is valid only for another chart.
    return other && GetClass() == other->GetClass() &&
                   CompareMembers(*static_cast<const ZcChart*>(other)) == 0
               ? kZcTrue
               : kZcFalse;
}

int32_t ZcChart::Compare(const ZcObject* other) const {
    // A chart sorts after null, then by class; members are compared only within one class.
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareMembers(*static_cast<const ZcChart*>(other));
}
