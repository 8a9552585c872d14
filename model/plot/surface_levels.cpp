// ZcSurfaceDesc: the contour axis, the automatic levels, their colours, the value order of the levels and
// the band and line tables the surface painters read.
#include <algorithm>
#include <new>

#include "framework/data/data_grid.h"
#include "framework/objects/value.h"
#include "model/axis/axis_painter.h"
#include "model/plot/surface_desc.h"
#include "model/scale/scale_interval.h"
#include "model/series/series.h"
#include "support/error.h"
#include "support/sat_math.h"

namespace {
constexpr int32_t kAutomaticDivisions = 10;
// Distance between neighbouring gradient bands, as a share of the scaled range between the two end
// levels.
constexpr double kBandFraction = 0.02702702702702703;  // 1 / 37
constexpr float kPositionLimit = 32000.0f;

// Null when the axis, its painter or the painter's interval is missing, so callers test one
// pointer instead of three.
ZcScaleInterval* IntervalOf(const ZcAxis* axis) {
    return axis && axis->GetPainter() ? axis->GetPainter()->GetInterval() : nullptr;
}

// The cast is unchecked, so only ZcCLineItem objects may be put in the list. An empty slot comes
// back as null, which callers have to test.
ZcCLineItem* ItemAt(const ZcArray& list, int32_t index) {
    return static_cast<ZcCLineItem*>(list.GetAtIndex(index));
}
}  // namespace

void ZcSurfaceDesc::TrimLevels() {
    // Removal and resizing leave empty slots at the end of the list.
    int32_t size = levels_.GetSize();
    while (size > 0 && !levels_.GetAtIndex(size - 1)) --size;
    // Only the tail is cut: an empty slot between two levels stays, and BuildLevelTables refuses
    // such a list.
    if (size != levels_.GetSize()) ZcWaive(levels_.SetSize(size), "the list only shrinks");
}

void ZcSurfaceDesc::Changed(int32_t code) {
    NotifyDependents(code, 0);
}

void ZcSurfaceDesc::FitOwnAxis() {
    ZcAxisGeometry& g = ownAxis_.Geometry();
    g.length = kContourAxisLength;
    ZcScaleInterval* interval = IntervalOf(&ownAxis_);
    // At least one division, because the count divides the length below.
    if (!interval) return;
    // The whole scale spans the nominal length, in the axis's direction.
    const int32_t divisions = std::max(1, interval->GetDivisionCount());
    interval->SetDivisionLength(static_cast<float>(g.signs[0]) * kContourAxisLength /
                                static_cast<float>(divisions));
}

ZcAxis* ZcSurfaceDesc::SelectContourAxis(ZcAxis* valueAxis) {
    // Contour values held apart from the elevations need a scale of their own, so the value axis
    // serves only when both are the same data. LevelPosition reads the axis chosen here, so the
    // choice has to come before any level is placed.
    chosen_ = separateContourData || !valueAxis ? &ownAxis_ : valueAxis;
    if (chosen_ == &ownAxis_) FitOwnAxis();
    return chosen_;
}

// Turns a value into a coordinate by scaling with the axis's painter, applying the direction sign
// and adding the origin. An axis that is missing, has no painter or has zero length gives 0.
float ZcAxisDevicePosition(const ZcAxis* axis, double value) {
    if (!axis || !axis->GetPainter() || axis->Geometry().length == 0.0f) return 0.0f;
    const ZcAxisGeometry& g = axis->Geometry();
    const float p = axis->GetPainter()->ValueToPosition(*axis, value) * static_cast<float>(g.signs[2]) +
                    g.originCoordinate;
    // p differs from itself only when it is NaN. That test comes first because comparisons with
    // NaN are false and the clamp would not replace it.
    return p != p ? 0.0f : std::clamp(p, -kPositionLimit, kPositionLimit);
}

float ZcSurfaceDesc::LevelPosition(double value) const {
    return ZcAxisDevicePosition(chosen_, value);
}

// Splits the grid's columns between heights and contour values; without separate contour data both
// ranges cover the whole grid.
void ZcSurfaceDesc::GetDataRanges(const ZcDataGrid* grid, ZcCellRange& elevation,
                                  ZcCellRange& contour) const {
    elevation = contour = ZcCellRange();
    if (!grid) return;
    elevation.lastRow = contour.lastRow = grid->GetRowCount() - 1;
    elevation.lastColumn = contour.lastColumn = grid->GetColumnCount() - 1;
    if (!separateContourData) return;
    // The first half of the columns holds elevations and an odd column goes to the contour half.
    // With 8 columns elevation ends at column 3 and contour runs from 4 to 7; with 7 it ends at 2
    // and contour runs from 3 to 6. A single column leaves the contour range empty, its first
    // column being past its last.
    elevation.lastColumn = (grid->GetColumnCount() - 2) / 2;
    contour.firstColumn = elevation.lastColumn + 1;
}

void ZcSurfaceDesc::GetContourDataRange(const ZcDataGrid* grid, double& minimum, double& maximum) const {
    // The search widens 0 to 1 instead of starting from the first cell, so values from 5 to 20
    // give 0 to 20, and a grid with no usable number gives 0 to 1.
    minimum = 0.0;
    maximum = 1.0;
    if (!grid) return;
    ZcCellRange elevation;
    ZcCellRange contour;
    GetDataRanges(grid, elevation, contour);
    for (int32_t r = contour.firstRow; r <= contour.lastRow; ++r) {
        for (int32_t c = contour.firstColumn; c <= contour.lastColumn; ++c) {
            ZcValue* cell = nullptr;
            double v = 0.0;
            // The tests run in order: v is compared only after GetNumber has filled it, and the
            // last one drops NaN.
            if (grid->GetData(r, c, &cell) != ZC_OK || !cell || cell->GetNumber(v) != ZC_OK || v != v)
                continue;
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
        }
    }
}

// An item already in the slot is kept and only its level changes, so its brush and pen survive a
// new computation. Index 0, the tick at the minimum, and ticks past the list are ignored.
void ZcSurfaceDesc::StoreTickLevel(int32_t index, double value) {
    if (index <= 0 || index > levels_.GetSize()) return;
    ZcCLineItem* item = ItemAt(levels_, index - 1);
    if (!item) {
        item = new (std::nothrow) ZcCLineItem;
        // On failure the slot stays empty and nothing is reported here; the gap shows up later as
        // an error of BuildLevelTables.
        if (!item || levels_.SetAtIndex(index - 1, item) != ZC_OK) {
            ZcReleaseAndNull(item);
            return;
        }
        item->Release();  // the list holds it
    }
    item->level = value;
}

// Replaces the levels with the ticks of the contour axis. With manual values the axis is still
// chosen but the levels are left alone; without a chart the axis chosen earlier is used, and
// having none is a state error.
int32_t ZcSurfaceDesc::ComputeAutomaticLevels(const ZcSurfaceChart* chart) {
    if (chart) SelectContourAxis(chart->valueAxis);
    if (!automaticValues) return ZC_OK;
    if (!chosen_) return ZcError(ZC_E_STATE);
    ZcScaleInterval* interval = IntervalOf(chosen_);
    if (chart && separateContourData) {
        double lo = 0.0;
        double hi = 1.0;
        GetContourDataRange(chart->grid, lo, hi);
        if (interval) {
            interval->SetMin(lo);
            interval->SetMax(hi);
        }
        ZcWaive(chosen_->SetDivisions(kAutomaticDivisions), "divisions out of range keep the axis's own");
        // SelectContourAxis fitted the axis to its former division count, so the division length
        // is worked out again for the new one.
        if (chosen_ == &ownAxis_) FitOwnAxis();
    }
    int32_t n = chosen_->GetMajorDivisions();
    // With a painter the interval's count replaces the axis's own, since the ticks walked below
    // come from that interval.
    if (chosen_->GetPainter()) n = interval ? interval->GetDivisionCount() : 1;
    n = std::clamp(n, 0, ZcAxis::kMaxDivisions);
    if (levels_.SetSize(n) != ZC_OK) return ZcError(ZC_E_NOMEMORY);
    if (interval) {
        ZcTickRecord tick;
        float along = 0.0f;
        tick.along = &along;
        // Tick i > 0 sets level i - 1: the levels are the ticks above the minimum.
        for (ZcTickRecord* t = interval->BeginTicks(tick, kZcFalse); t && t->index <= n;
             t = interval->NextTicks(tick, kZcFalse))
            StoreTickLevel(t->index, t->value);
    }
    // Slots no tick filled would stand before the levels added by hand and leave the tables incomplete.
    TrimLevels();
    return ZC_OK;
}

// Colours depend on a level's place in the list, not on its value, so this runs again whenever a
// level is inserted or removed. With manual values the brush style and pen width stay as the user
// set them, while the colours and pen style are still replaced.
void ZcSurfaceDesc::ApplyAutomaticColors() {
    if (colorMode != ZcContourAutomatic) return;
    for (int32_t i = 0; i < levels_.GetSize(); ++i) {
        ZcCLineItem* item = ItemAt(levels_, i);
        if (!item) break;
        ZcSeries::GetDefaultColor(i, item->brush.fillColor);
        if (automaticValues) item->brush.style = ZcBrushSolid;
        item->pen.color = item->brush.fillColor;
        item->pen.style = ZcPenSolidWide;
        if (automaticValues) item->pen.width = ZcCLineItem::kDefaultPenWidth;
    }
}

// Fills the band table with evenly spaced levels and blended colours, then colours the lines to
// match. BuildLevelTables calls it once lines_ is filled and the old tables are released, because
// the assignment overwrites the band pointers without releasing them.
int32_t ZcSurfaceDesc::BuildGradientBands() {
    try {
        bands_.assign(kGradientBands, nullptr);
    } catch (const std::bad_alloc&) {
        return ZcError(ZC_E_NOMEMORY);
    }
    ZcScaleInterval* interval = IntervalOf(chosen_);
    if (automaticValues) {
        if (interval) {
            // The interval keeps its limits in scaled units, while levels are plain values, hence
            // the inverse transform.
            firstEnd_.level = interval->InverseTransform(interval->GetMinimum());
            lastEnd_.level = interval->InverseTransform(interval->GetMaximum());
        } else if (chosen_ && !chosen_->GetPainter()) {
            firstEnd_.level = chosen_->GetMinimum();
            lastEnd_.level = chosen_->GetMaximum();
        } else {
            firstEnd_.level = lastEnd_.level = 0.0;
        }
    }
    // Written as a negation so that equal, reversed and NaN ends all get a range one unit wide.
    if (!(lastEnd_.level > firstEnd_.level)) lastEnd_.level = firstEnd_.level + 1.0;
    const double lo = interval ? interval->Transform(firstEnd_.level) : firstEnd_.level;
    const double hi = interval ? interval->Transform(lastEnd_.level) : lastEnd_.level;
    const double range = hi - lo;
    for (int32_t i = 0; i < kGradientBands; ++i) {
        auto* band = new (std::nothrow) ZcCBandItem;
        // The null left behind makes BuildLevelTables drop the whole band table.
        if (!band) continue;
        // Bands are spaced evenly in scaled units and then turned back into values, so on a scale
        // that is not linear they still look evenly spread. With lo 0 and hi 37 the scaled levels
        // are 1, 2, 3 and so on: band 0 lies one step above the low end.
        const double scaled = (i + 1) * range * kBandFraction + lo;
        band->level = interval ? interval->InverseTransform(scaled) : scaled;
        band->position = LevelPosition(band->level);
        band->brush = ZcBrush(
            ZcColor::Blend(firstEnd_.brush.fillColor, lastEnd_.brush.fillColor, i, kGradientBands - 1));
        bands_[i] = band;
    }
    const auto count = static_cast<uint32_t>(lines_.size());
    for (uint32_t j = 0; j < count; ++j) {
        // These are the same objects the level list holds, so the gradient colours are written
        // into the levels themselves.
        ZcCLineItem* line = lines_[j];
        if (!line) continue;
        line->brush.fillColor =
            count < 2 ? firstEnd_.brush.fillColor
                      : ZcColor::Blend(firstEnd_.brush.fillColor, lastEnd_.brush.fillColor, j, count - 1);
        if (automaticValues) line->brush.style = ZcBrushSolid;
        line->pen.color = count < 3 ? firstEnd_.pen.color
                                    : ZcColor::Blend(firstEnd_.pen.color, lastEnd_.pen.color, j, count - 2);
        if (automaticValues) line->pen.width = ZcCLineItem::kDefaultPenWidth;
    }
    return ZC_OK;
}

// Places each level on the chosen axis and builds the line and band tables, each holding its own
// references. An empty level list returns ZC_E_CANCELLED, with the former tables already released.
int32_t ZcSurfaceDesc::BuildLevelTables() {
    ReleaseTables();
    const int32_t count = levels_.GetSize();
    if (count < 1) return ZcError(ZC_E_CANCELLED);
    try {
        lines_.assign(static_cast<size_t>(count), nullptr);
    } catch (const std::bad_alloc&) {
        return ZcError(ZC_E_NOMEMORY);
    }
    bool complete = true;
    for (int32_t i = 0; i < count; ++i) {
        ZcCLineItem* item = ItemAt(levels_, i);
        if (!item) {
            complete = false;
            continue;
        }
        item->position = LevelPosition(item->level);
        lines_[i] = ZcAddRef(item);
    }
    // One gap rejects the whole line table, so painters need not test its entries for null.
    if (!complete) {
        ReleaseTables();
        return ZcError(ZC_E_NOMEMORY);
    }
    if (colorMode != ZcContourGradient || BuildGradientBands() != ZC_OK) {
        // A gradient that failed may have left entries, which must be released before the
        // assignment overwrites them.
        for (ZcCBandItem*& band : bands_) ZcReleaseAndNull(band);
        try {
            bands_.assign(lines_.begin(), lines_.end());
        } catch (const std::bad_alloc&) {
            // Without a band table the map draws its lines only.
            bands_.clear();
            return ZcError(ZC_E_NOMEMORY);
        }
        // The bands are now the line objects themselves; the second reference lets both tables be
        // released independently.
        for (ZcCBandItem* band : bands_) ZcAddRef(band);
    }
    if (std::any_of(bands_.begin(), bands_.end(), [](const ZcCBandItem* b) { return !b; })) {
        for (ZcCBandItem*& band : bands_) ZcReleaseAndNull(band);
        bands_.clear();
        return ZcError(ZC_E_NOMEMORY);
    }
    return ZC_OK;
}

// The order matters: axis, levels, colours, then tables, each step reading what the one before
// left. Tables are built even when the levels failed, from whatever the list holds, and the
// earlier error is the one returned.
int32_t ZcSurfaceDesc::PrepareContours(const ZcSurfaceChart& chart) {
    SelectContourAxis(chart.valueAxis);
    const int32_t status = ComputeAutomaticLevels(&chart);
    ApplyAutomaticColors();
    const int32_t built = BuildLevelTables();
    return status != ZC_OK ? status : built;
}

int32_t ZcSurfaceDesc::SetContourOptions(const ZcSurfaceChart* chart, int32_t mode, int32_t automatic) {
    colorMode = mode;
    automaticValues = automatic;
    // Automatic levels leave no room for manual colours, so that pair turns into a gradient.
    if (automatic && mode == ZcContourManual) colorMode = ZcContourGradient;
    const int32_t status = ComputeAutomaticLevels(chart);
    ApplyAutomaticColors();
    Changed();
    return status;
}

int32_t ZcSurfaceDesc::AddContourItem(ZcCLineItem* item) {
    if (!item) return -1;
    int32_t at = 0;
    while (at < levels_.GetSize()) {
        ZcCLineItem* held = ItemAt(levels_, at);
        // A new level goes behind those equal to it: adding 2 to 1, 2, 2, 5 gives index 3. An
        // empty slot also ends the search.
        if (!held || item->CompareLevel(held) < 0) break;
        ++at;
    }
    if (levels_.InsertAtIndex(at, item, nullptr) != ZC_OK) return -1;
    ApplyAutomaticColors();
    Changed();
    return at;
}

int32_t ZcSurfaceDesc::SetContourItem(int32_t& index, ZcCLineItem* item) {
    if (index < 0 || index >= levels_.GetSize()) return ZcError(ZC_E_RANGE);
    const int32_t status = levels_.SetAtIndex(index, item);
    if (status != ZC_OK) return status;
    // The new item's level may belong elsewhere, so the caller's index is updated to where it ends
    // up.
    index = MoveItemToOrder(index);
    Changed();
    return ZC_OK;
}

// Restores the order after one item has changed, assuming the others are sorted. It looks towards
// the start first, then towards the end, and does not pass equal levels.
int32_t ZcSurfaceDesc::MoveItemToOrder(int32_t index) {
    ZcCLineItem* item = ItemAt(levels_, index);
    if (!item) return -1;
    int32_t to = index;
    for (int32_t i = index - 1; i >= 0; --i) {
        ZcCLineItem* held = ItemAt(levels_, i);
        if (!held) continue;
        if (item->CompareLevel(held) >= 0) break;
        to = i;
    }
    if (to == index) {
        for (int32_t i = index + 1; i < levels_.GetSize(); ++i) {
            ZcCLineItem* held = ItemAt(levels_, i);
            if (!held) continue;
            if (item->CompareLevel(held) <= 0) break;
            to = i;
        }
    }
    if (to == index) return index;
    ZcObject* removed = nullptr;
    ZcWaive(levels_.RemoveAtIndex(index, &removed), "the level is known to exist; removing it only shrinks");
    // Taking the item out shifts later ones down, so the same target works in both directions: 5,
    // 2, 3 with index 0 gives target 2, the rest becomes 2, 3, and inserting at 2 yields 2, 3, 5.
    const int32_t status = levels_.InsertAtIndex(to, removed, nullptr);
    ZcReleaseAndNull(removed);
    TrimLevels();
    return status == ZC_OK ? to : -1;
}

int32_t ZcSurfaceDesc::RemoveContourItem(int32_t index) {
    // A negative index empties the whole list.
    if (index < 0) {
        levels_.RemoveAll();
        return 0;
    }
    ZcObject* removed = nullptr;
    if (levels_.RemoveAtIndex(index, &removed) != ZC_OK) return -1;
    ZcReleaseAndNull(removed);
    TrimLevels();
    const int32_t count = levels_.GetSize();
    // Answers the index to select next: the level that moved into the gap, or the last one when
    // the end was removed, or -1 when none is left.
    const int32_t next = index < count ? index : count - 1;
    ApplyAutomaticColors();
    Changed();
    return next;
}

// Reading the last level also writes to it: outside gradient mode it takes over the pen of the
// level before it. The pointer carries no added reference.
ZcCLineItem* ZcSurfaceDesc::GetContourItem(int32_t index) {
    ZcCLineItem* item = ItemAt(levels_, index);
    if (item && colorMode != ZcContourGradient && index == levels_.GetSize() - 1 && index > 0)
        if (ZcCLineItem* before = ItemAt(levels_, index - 1)) item->pen = before->pen;
    return item;
}
