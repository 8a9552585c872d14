/*
 * Draws the parts of a chart axis and decides where they come in the drawing order among the other
 * chart elements. Compare sorts an axis element against the walls, the data and other axes, mainly
 * by which way the axis faces. Each Draw override then paints one part, tagging it for picking
 * before and clearing the tag after. Labels and titles go through one routine that lays a text
 * block in a plane in space. Label blocks belong to the axis and are borrowed, so each label must
 * put back what it changed.
 */
#include "framework/objects/string.h"
#include "graphics/geometry/transform3d.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "graphics/text/text_block.h"
#include "methods/elements/axis_element_p.h"
#include "methods/elements/data_element.h"
#include "model/axis/axis_scale_block.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcAxisElement, 1, &ZcMakeDefault<ZcAxisElement>, &ZcChartElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcAxisLineElement, 1, &ZcMakeDefault<ZcAxisLineElement>, &ZcAxisElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcAxisLabelElement, 1, &ZcMakeDefault<ZcAxisLabelElement>, &ZcAxisElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcAxisTitleElement, 1, &ZcMakeDefault<ZcAxisTitleElement>, &ZcAxisLabelElement::ClassInfo)

ZcObject* ZcAxisElement::NewInstance() const {
    return new (std::nothrow) ZcAxisElement;
}

int32_t ZcAxisElement::GetFacing() const {
    // Without an axis the result is -1, the same as for a facing of -1, so a result of 1 proves
    // that the axis exists.
    return axis_ ? axis_->facing : -1;
}

int32_t ZcAxisElement::IsInFront() const {
    const int32_t facing = GetFacing();
    if (facing == 0) return 0;
    // Facing 1 counts as in front only if the axis draws at once or has a custom crossing; any
    // other facing except 0 always does.
    return facing != 1 || (axis_ && (axis_->drawsAtOnce || axis_->customCrossing)) ? -1 : 0;
}

int32_t ZcAxisElement::IsTitle() const {
    return IsKindOf(&ZcAxisTitleElement::ClassInfo) ? -1 : 0;
}

// A positive result places this element after the other one. Other objects that are not chart
// elements are ordered by class, and kinds without a rule of their own fall back to depth.
int32_t ZcAxisElement::Compare(const ZcObject* other) const {
    if (other == this) return 0;
    const ZcChartElement* e = AsElement(other);
    if (!e) return GetClass()->Compare(other->GetClass());
    const ZcClassInfo* kind = e->GetKindClass();
    if (kind == &ZcBaseElement::ClassInfo) return FacesAway() ? -1 : 1;
    if (kind == &ZcDataElement::ClassInfo) return IsInFront() ? 1 : -1;
    if (kind == &ZcAxisElement::ClassInfo) return CompareAxis(*static_cast<const ZcAxisElement*>(e));
    return CompareDepth(*e);
}

int32_t ZcAxisElement::CompareAxis(const ZcAxisElement& other) const {
    if (&other == this) return 0;
    const int32_t id = axis_ ? axis_->id : -1;
    const int32_t otherId = other.axis_ ? other.axis_->id : -1;
    if (id == otherId) {
        // An axis facing away shows its title last, a facing one first.
        const bool titleHere = IsTitle(), titleThere = other.IsTitle();
        if (titleHere != titleThere) {
            const int32_t titleFirst = FacesAway() ? 1 : -1;
            return titleHere ? titleFirst : -titleFirst;
        }
        return CompareDepth(other);
    }
    const int32_t facing = GetFacing(), otherFacing = other.GetFacing();
    // Lower facings come first, so -1 precedes 0 and 0 precedes 1.
    if (facing != otherFacing) return facing < otherFacing ? -1 : 1;
    // Both facings are equal here, so 1 means that both axis pointers are set and can be followed
    // below.
    if (facing == 1) {
        const bool front = IsInFront() != 0 && (axis_->drawsAtOnce || axis_->customCrossing);
        const bool otherFront =
            other.IsInFront() != 0 && (other.axis_->drawsAtOnce || other.axis_->customCrossing);
        if (front != otherFront) return front ? 1 : -1;
    }
    // The X axis comes last among axes of one facing.
    const int32_t byId = id < otherId ? -1 : 1;
    // Ids 1 and 2 keep their order (-1), while ids 0 and 2 are swapped (1), which moves axis 0
    // behind.
    return id == 0 || otherId == 0 ? -byId : byId;
}

// The base element paints a whole axis in one go; the derived elements each paint a single part,
// so that the parts can be sorted separately.
void ZcAxisElement::Draw(ZcDisplayDriver& driver, const ZcRectF&) {
    if (!axis_) return;
    axis_->DrawLineAndTicks(driver);
    axis_->DrawLabels(driver, word_);
    axis_->DrawTitle(driver);
}

ZcObject* ZcAxisLineElement::NewInstance() const {
    return new (std::nothrow) ZcAxisLineElement;
}

void ZcAxisLineElement::Draw(ZcDisplayDriver& driver, const ZcRectF&) {
    ZcMethodAxis* axis = GetAxis();
    if (!axis) return;
    axis->TagAxisPart(driver, kZcPickAxisLine);
    // Only a render driver takes the depth of the end points; any other driver gets x and y alone.
    if (auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver))
        ZcWaiveDrawing(render->DrawLine3D(segment_.p1, segment_.p2, axis->pen));
    else
        ZcWaiveDrawing(
            driver.DrawLine({segment_.p1.x, segment_.p1.y}, {segment_.p2.x, segment_.p2.y}, axis->pen));
    driver.ClearPartTag();
}

// The element holds its own reference to the text, which the destructor gives back.
ZcAxisLabelElement::ZcAxisLabelElement(ZcMethodAxis* axis, ZcString* text, int32_t level,
                                       const ZcPoint3D& anchor, int32_t planeA, int32_t planeB, float depth)
    : ZcAxisElement(axis, 0, depth),
      text_(ZcAddRef(text)),
      level_(level),
      anchor_(anchor),
      planeA_(planeA),
      planeB_(planeB) {}

ZcAxisLabelElement::~ZcAxisLabelElement() {
    ZcReleaseAndNull(text_);
}

ZcObject* ZcAxisLabelElement::NewInstance() const {
    return new (std::nothrow) ZcAxisLabelElement;
}

void ZcAxisLabelElement::DrawInPlane(ZcDisplayDriver& driver, ZcTextBlock& block) const {
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    // Any driver other than a render driver draws no text here.
    if (!render) return;
    const ZcView3D* view = render->GetView();
    int32_t face = 0;
    ZcTransform3D plane;
    plane.SetPlaneOrientation(anchor_, planeA_, planeB_, &face, view && view->mode == 1 ? 1 : 0);
    // A failed push leaves before the pop at the end, so pushes and pops stay in balance.
    if (render->PushTransform(plane, ZcFaceFromGeometry) != 0) return;
    // The block has to be measured again under the new transform. The anchor is already part of
    // that transform, so the rectangle starts at 0, 0.
    block.Invalidate();
    block.NotifyDependents(0, 0);
    const ZcPoint extent = block.GetExtent();
    block.Rect() = ZcRect(ZcPoint(0, 0), extent);
    ZcWaiveDrawing(block.Paint(driver));
    render->PopTransform();
}

void ZcAxisLabelElement::Draw(ZcDisplayDriver& driver, const ZcRectF&) {
    ZcMethodAxis* axis = GetAxis();
    ZcTextBlock* block = axis ? axis->GetLabelBlock(level_) : nullptr;
    if (!block) return;
    axis->TagAxisPart(driver, kZcPickAxisLabel);
    // 3D text lies in its plane: it is drawn level there, unless its letters are stacked.
    const int32_t orientation = block->Layout().orientation;
    const bool level = block->IsKindOf(&ZcAxisScaleBlock::ClassInfo) &&
                       static_cast<ZcAxisScaleBlock*>(block)->Get3DText() && orientation != ZcTextStacked;
    if (level) {
        block->Layout().orientation = ZcTextHorizontal;
        block->NotifyDependents(0, 0);
    }
    // A value block takes the text as its value: that value is what it gets back.
    auto* valued = block->IsKindOf(&ZcValueBlock::ClassInfo) ? static_cast<ZcValueBlock*>(block) : nullptr;
    // The extra reference keeps the old content alive while the block shows this label's text; it
    // is released only after the content is back in place.
    ZcObject* previous =
        valued ? static_cast<ZcObject*>(ZcAddRef(valued->GetValue())) : ZcAddRef(block->GetText());
    block->SetText(text_);
    block->NotifyDependents(0, 0);
    DrawInPlane(driver, *block);
    if (valued)
        valued->SetValue(static_cast<ZcValue*>(previous));
    else
        block->SetText(static_cast<ZcString*>(previous));
    block->NotifyDependents(0, 0);
    ZcReleaseAndNull(previous);
    // The orientation goes back only if it was changed, and the layout is invalidated so that the
    // next user does not see the level one.
    if (level) {
        block->Layout().orientation = orientation;
        block->Invalidate();
        block->NotifyDependents(0, 0);
    }
    driver.ClearPartTag();
}

ZcObject* ZcAxisTitleElement::NewInstance() const {
    return new (std::nothrow) ZcAxisTitleElement;
}

// The title block already holds its text, so unlike a label nothing is swapped in or restored.
void ZcAxisTitleElement::Draw(ZcDisplayDriver& driver, const ZcRectF&) {
    ZcMethodAxis* axis = GetAxis();
    ZcTextBlock* block = axis ? axis->GetTitleBlock() : nullptr;
    if (!block) return;
    axis->TagAxisPart(driver, kZcPickTitle);
    DrawInPlane(driver, *block);
    driver.ClearPartTag();
}
