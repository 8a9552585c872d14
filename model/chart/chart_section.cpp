/*
 * Gives a chart part its rectangle, cuts that rectangle out of the area left for later parts, and
 * draws backdrop and contents inside it. Place does the positioning and the content layout as two
 * steps, each remembered by a flag, and Unplace clears both flags so that the next Place starts
 * over. Paint uses the stored rectangle as it finds it, so Place has to come first. Derived
 * sections plug in through the virtual size, layout and drawing hooks, which receive rectangles
 * already reduced by the insets. Storing covers the settings but not the flags, so a section just
 * read is placed again.
 */
#include "model/chart/chart_section.h"

#include <algorithm>

#include "framework/objects/stored_level.h"
#include "graphics/geometry/store.h"
#include "graphics/render/render_driver_base.h"
#include "model/chart/chart.h"
#include "model/parts/chart_item_selection.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartSection, 1, &ZcMakeDefault<ZcChartSection>, &ZcObject::ClassInfo)

ZcChartSection::ZcChartSection() {
    // Margin and spacing stay 0 here; the 240 twip defaults arrive with SetToDefaults.
    ResetBackdrop();
}

ZcChartSection::~ZcChartSection() {
    ZcReleaseAndNull(selection_);
}

ZcObject* ZcChartSection::NewInstance() const {
    return new (std::nothrow) ZcChartSection;
}

// NewInstance is virtual, so a derived class that overrides it gets a copy of its own kind. The
// result is null when memory runs out or copying fails, and the copy has no part selection until
// Attach runs on it.
ZcObject* ZcChartSection::Clone() const {
    auto* copy = static_cast<ZcChartSection*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcChartSection::IsEqual(const ZcObject* other) const {
    return Compare(other) == 0 ? 1 : 0;
}

// Null sorts before any section. Comparing classes first is what makes the cast below valid;
// within one class the base CompareMembers answers 0, so the sections count as equal unless a
// derived class overrides it.
int32_t ZcChartSection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareMembers(*static_cast<const ZcChartSection*>(other));
}

ZcChartItemSelection* ZcChartSection::CreateSelection() {
    return nullptr;
}

int32_t ZcChartSection::Attach(ZcChart* chart) {
    // A repeated Attach keeps the existing selection and only sets its owner and part again.
    if (!selection_) selection_ = CreateSelection();  // the creator's reference
    if (!selection_) return ZcError(ZC_E_NOMEMORY);
    selection_->SetOwner(chart);
    selection_->SetPartObject(this);
    return ZC_OK;
}

void ZcChartSection::ResetBackdrop() {
    backdrop_.Shadow().Set(0, ZcBrush(ZcColor(0, 0, 0)), ZcPoint(100, 100));
    backdrop_.Frame().Set(0, ZcColor(0, 0, 0), ZcColor(255, 255, 255), 20.0f);
    backdrop_.Fill().Init(0, 0);
}

// Visibility and the old rectangle are left alone; since the type becomes top and the section is
// unplaced, the next Place of a visible section computes a new rectangle.
int32_t ZcChartSection::SetToDefaults() {
    margin = kDefaultMargin;
    spacing = kDefaultSpacing;
    Unplace();
    location_.type = ZcLocationTop;
    ResetBackdrop();
    return ZC_OK;
}

int32_t ZcChartSection::CopyFrom(const ZcChartSection& other) {
    margin = other.margin;
    spacing = other.spacing;
    location_ = other.location_;
    // The flags travel with the rectangle, so a copy of a placed section is not placed again until
    // something calls Unplace.
    placed = other.placed;
    contentsLaidOut = other.contentsLaidOut;
    backdrop_ = other.backdrop_;
    return ZC_OK;
}

void ZcChartSection::FollowChartResize(const ZcRectF& oldBounds, const ZcRectF& newBounds) {
    if (location_.type == ZcLocationCustom) {
        // Only the top edge matters, as y is measured from the bottom. When the chart grows from
        // 7485 to 8925 twips, a custom section with its lower edge at 1000 moves to 2440 and stays
        // equally far from the top.
        const float rise = newBounds.p2.y - oldBounds.p2.y;
        location_.rect.p1.y += rise;
        location_.rect.p2.y += rise;
    }
    Unplace();
}

// Placing and painting.

ZcRectF ZcBackdropInsetsInTwips(const ZcBackdrop& backdrop, ZcGraphicsDriver& driver) {
    // The backdrop measures its room on the device; the chart is laid out in twips.
    ZcGraphicsDriver& device = *driver.GetDirectDriver();
    const ZcRect room = backdrop.GetInsets(driver);
    const ZcPoint res = device.GetResolution();
    // At 96 dots an inch a device unit is 1440 / 96 = 15 twips, so 4 units of room become 60. A
    // resolution of zero or less would make the division meaningless, so the scale then falls back
    // to 1.
    const float sx = res.x > 0 ? ZcChart::kTwipsPerInch / static_cast<float>(res.x) : 1.0f;
    const float sy = res.y > 0 ? ZcChart::kTwipsPerInch / static_cast<float>(res.y) : 1.0f;
    // On a device whose y grows downward its low y side is the chart's top.
    const bool down = device.IsYDown() != 0;
    const int32_t bottom = down ? room.p2.y : room.p1.y;
    const int32_t top = down ? room.p1.y : room.p2.y;
    return ZcRectF({static_cast<float>(room.p1.x) * sx, static_cast<float>(bottom) * sy},
                   {static_cast<float>(room.p2.x) * sx, static_cast<float>(top) * sy});
}

ZcRectF ZcChartSection::Insets(ZcGraphicsDriver& driver) const {
    if (!backdrop_.IsVisible()) {
        const auto d = static_cast<float>(GetDefaultInset());
        return ZcRectF({d, d}, {d, d});
    }
    ZcRectF in = ZcBackdropInsetsInTwips(backdrop_, driver);
    // Spacing is added on all four sides: 60 twips of backdrop room and a spacing of 240 give an
    // inset of 300.
    const auto s = static_cast<float>(spacing);
    in.p1.x += s;
    in.p1.y += s;
    in.p2.x += s;
    in.p2.y += s;
    return in;
}

// The insets are not clamped, so a rectangle narrower than their sum comes back with p1 beyond p2.
ZcRectF ZcChartSection::GetInnerRect(ZcGraphicsDriver& driver) const {
    const ZcRectF in = Insets(driver);
    const ZcRectF& r = location_.rect;
    return ZcRectF({r.p1.x + in.p1.x, r.p1.y + in.p1.y}, {r.p2.x - in.p2.x, r.p2.y - in.p2.y});
}

int32_t ZcChartSection::GetPreferredSize(ZcRenderDriverBase&, const ZcPointF& largest, ZcChart&,
                                         ZcPointF& size) {
    size = largest;
    return ZC_OK;
}

int32_t ZcChartSection::Place(ZcRenderDriverBase& driver, ZcRectF& area, ZcChart& chart) {
    // A hidden section takes nothing from the area. It is marked as done, so showing it later
    // needs an Unplace, which SetLocation performs.
    if (!location_.visible) {
        placed = contentsLaidOut = kZcTrue;
        return ZC_OK;
    }
    const ZcRectF in = Insets(driver);
    ZcRectF& r = location_.rect;
    // A custom section, or one still placed, keeps its rectangle and leaves the area as it is.
    if (!placed && location_.type != ZcLocationCustom) {
        const auto m = static_cast<float>(margin);
        const ZcRectF avail({area.p1.x + m, area.p1.y + m}, {area.p2.x - m, area.p2.y - m});
        // The hook deals in content sizes only: insets come off before the question and are added
        // back to the answer below.
        const ZcPointF largest{avail.p2.x - avail.p1.x - in.p1.x - in.p2.x,
                               avail.p2.y - avail.p1.y - in.p1.y - in.p2.y};
        ZcPointF content;
        if (const int32_t status = GetPreferredSize(driver, largest, chart, content); status != ZC_OK)
            return status;
        const float w = content.x + in.p1.x + in.p2.x;
        const float h = content.y + in.p1.y + in.p2.y;
        const float L = area.p1.x, B = area.p1.y, R = area.p2.x, T = area.p2.y;
        const float centreX = (L + R - w) * 0.5f, centreY = (B + T - h) * 0.5f;
        switch (location_.type) {
            case ZcLocationTopLeft:
            case ZcLocationTop:
            case ZcLocationTopRight:
                r.p1.x = location_.type == ZcLocationTopLeft ? L + m
                         : location_.type == ZcLocationTop   ? centreX
                                                             : R - m - w;
                // With the area's top at 7485, a margin of 240 and a height of 600, the section
                // spans 6645 to 7245 and the area's top drops to 6645. The strip is used up across
                // the full width, even for a corner position, and the next section adds its own
                // margin below it.
                r.p1.y = T - m - h;
                r.p2 = {r.p1.x + w, T - m};
                area.p2.y = r.p1.y;
                break;
            case ZcLocationLeft:
                // Side positions are centred vertically and use up width instead of height.
                r.p1 = {L + m, centreY};
                r.p2 = {r.p1.x + w, r.p1.y + h};
                area.p1.x = r.p2.x;
                break;
            case ZcLocationRight:
                r.p1 = {R - m - w, centreY};
                r.p2 = {R - m, r.p1.y + h};
                area.p2.x = r.p1.x;
                break;
            case ZcLocationBottomLeft:
            case ZcLocationBottom:
            case ZcLocationBottomRight:
                r.p1.x = location_.type == ZcLocationBottomLeft ? L + m
                         : location_.type == ZcLocationBottom   ? centreX
                                                                : R - m - w;
                r.p1.y = B + m;
                r.p2 = {location_.type == ZcLocationBottomRight ? R - m : r.p1.x + w, r.p1.y + h};
                area.p1.y = r.p2.y;
                break;
            default:
                break;
        }
        // The content size may exceed what was offered, so the edges are pulled back inside the
        // margins. If they cross, the rectangle is reset to a default one.
        r.p1.x = std::max(r.p1.x, avail.p1.x);
        r.p1.y = std::max(r.p1.y, avail.p1.y);
        r.p2.x = std::min(r.p2.x, avail.p2.x);
        r.p2.y = std::min(r.p2.y, avail.p2.y);
        if (r.p1.x > r.p2.x || r.p2.y < r.p1.y) r = ZcRectF();
        // A new rectangle makes any earlier content layout stale.
        contentsLaidOut = 0;
    }
    placed = kZcTrue;
    if (!contentsLaidOut) {
        // The outline belongs to the previous layout, so it is emptied before the contents are
        // laid out again. The selection is null until Attach has run.
        if (selection_) selection_->outline.RemoveAll();
        const ZcRectF inner({r.p1.x + in.p1.x, r.p1.y + in.p1.y}, {r.p2.x - in.p2.x, r.p2.y - in.p2.y});
        if (inner.p2.x > inner.p1.x && inner.p2.y > inner.p1.y) LayoutContents(driver, inner, chart);
        // Set even when no inner room was left, so the layout is not tried again until the section
        // is unplaced.
        contentsLaidOut = kZcTrue;
    }
    return ZC_OK;
}

void ZcChartSection::PrepareDriver(ZcRenderDriverBase& driver) {
    driver.LeaveAll3D();
}

void ZcChartSection::TagPart(ZcGraphicsDriver& driver, ZcPickTag& tag) {
    if (!selection_) return;
    driver.SetPartTag(&ZcThePartTagObject(), &tag);
}

void ZcChartSection::Paint(ZcRenderDriverBase& driver, ZcChart& chart) {
    if (!location_.visible) return;
    driver.LeaveAll3D();
    // The driver is handed the tag's address, so the tag has to outlive all drawing up to
    // ClearPartTag at the end.
    ZcPickTag tag(selection_, GetPickCode());
    TagPart(driver, tag);
    const ZcRectF& r = location_.rect;
    // A hit test finds the section by its rectangle, then the parts it draws tagged as their own.
    if (driver.GetPickMode() == 1)
        ZcWaive(driver.DrawRectangle(r, ZcBrush(ZcColor(0, 0, 0)), ZcDefaultPen),
                "a pick keeps its hit in the driver");
    else
        ZcWaive(backdrop_.Draw(driver, ZcRect(ZcPoint(r.p1), ZcPoint(r.p2))),
                "drawing goes on past a piece that failed");
    const ZcRectF room = backdrop_.IsVisible() ? ZcBackdropInsetsInTwips(backdrop_, driver) : ZcRectF();
    const ZcRectF clip({r.p1.x + room.p1.x, r.p1.y + room.p1.y}, {r.p2.x - room.p2.x, r.p2.y - room.p2.y});
    // The clip leaves out the backdrop's room but not the spacing, so contents may run into the
    // spacing yet not over the frame. PopClip runs only after a successful push, which keeps the
    // clip stack balanced.
    if (clip.p2.x > clip.p1.x && clip.p2.y > clip.p1.y && driver.PushClipRect(clip) == ZC_OK) {
        PrepareDriver(driver);
        DrawContents(driver, GetInnerRect(driver), chart);
        driver.PopClip();
    }
    driver.ClearPartTag();
}

void ZcChartSection::SetBackdrop(const ZcBackdrop& backdrop) {
    backdrop_ = backdrop;
    NotifyDependents(ZcChangeInvalidate, 0);
    // The insets depend on the backdrop, so the old rectangle and content layout no longer hold.
    Unplace();
}

// Flipping y swaps the roles of the two edges: under a chart top of 7485, a stored span of 6645 to
// 7245 becomes 240 to 840, with p1 now the upper edge.
ZcLocation ZcChartSection::GetLocation(const ZcChart& chart) const {
    const float top = chart.GetBounds().p2.y;
    ZcLocation out = location_;
    out.rect = ZcRectF({location_.rect.p1.x, top - location_.rect.p2.y},
                       {location_.rect.p2.x, top - location_.rect.p1.y});
    return out;
}

void ZcChartSection::SetLocation(const ZcChart& chart, const ZcLocation& location) {
    const ZcRectF& b = chart.GetBounds();
    const float top = b.p2.y;
    location_.visible = location.visible;
    location_.type = location.type;
    // The same flip as in GetLocation undoes itself, since top - (top - y) is y. The rectangle
    // lasts only for a custom type; for the automatic ones the next Place computes another if the
    // section is visible.
    ZcRectF r({location.rect.p1.x, top - location.rect.p2.y}, {location.rect.p2.x, top - location.rect.p1.y});
    r.p1.x = std::max(r.p1.x, b.p1.x);
    r.p1.y = std::max(r.p1.y, b.p1.y);
    r.p2.x = std::min(r.p2.x, b.p2.x);
    r.p2.y = std::min(r.p2.y, b.p2.y);
    location_.rect = r;
    Unplace();
    NotifyDependents(ZcChangeInvalidate, 0);
}

// Stored forms.

int32_t ZcLocation::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, visible);
    if (ar.IsHealthy()) rect.Read(ar);
    ZcReadField16(ar, type);
    return ZcEndLevel(ar);
}

int32_t ZcLocation::WriteBody(ZcArchive& ar) const {
    ar.WriteInt16(visible);
    rect.Write(ar);
    ar.WriteInt16(type);
    return ZcEndLevel(ar);
}

int32_t ZcLocation::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kVersion, *this);
}

int32_t ZcLocation::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kVersion, *this);
}

// Fields are read in the order WriteBody stores them, so a change to one must be matched in the
// other. The flags are cleared even after a failed read.
int32_t ZcChartSection::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadInto(ar, margin, [&ar](int16_t& g) { ar.Read2(g); });
    ZcReadInto(ar, spacing, [&ar](int16_t& g) { ar.Read2(g); });
    if (ar.IsHealthy()) location_.Read(ar);
    if (ar.IsHealthy()) ar >> backdrop_;
    Unplace();
    return ar.IsHealthy() ? ZcObject::Read(ar) : ar.GetResult();
}

int32_t ZcChartSection::WriteBody(ZcArchive& ar) {
    ar.Write2(margin).Write2(spacing);
    location_.Write(ar);
    ar.WriteObject(&backdrop_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcChartSection::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChartSection::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}
