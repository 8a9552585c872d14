/*
 * Turns the heights from the cursors into placed facets and wireframe lines. The constructor
 * derives the cell and sub-step sizes from the corners A and B and decides whether the contour
 * grid is walked at all; NextFacet then advances the walk and adds x and z from the elevation
 * cursor's position. Rows follow each other along x, columns along z. RowLine and ColumnLine take
 * heights from the elevation cursor, which restarts its walk, and let PlaceLine fill in the other
 * coordinates.
 */
#include <algorithm>
#include <new>

#include "graphics/geometry/point3d_list.h"
#include "methods/surfaces/bicubic_parser_p.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcBiCubicParser, 1, &ZcMakeDefault<ZcBiCubicParser>, &ZcObject::ClassInfo)

namespace {

float Divide(float a, int32_t n) {
    return n > 0 ? a / static_cast<float>(n) : 0.0f;
}

// 2 on a smoothing line, 1 on an inner grid line, 0 on the first; plus the far-outline mark.
int32_t EdgeCode(int32_t cell, int32_t sub, int32_t lastCell, int32_t lastSub) {
    int32_t code = sub != 0 ? 2 : (cell != 0 ? 1 : 0);
    // The mark is added to the line code: a smoothing line at the far edge gives 2 + 16 = 18.
    if (cell == lastCell && sub == lastSub) code += ZcSurfaceFacet::kFarOutline;
    return code;
}

}  // namespace

ZcBiCubicParser::ZcBiCubicParser(ZcBiCubicData* elevation, ZcBiCubicData* contour, const ZcPoint3D& a,
                                 const ZcPoint3D& b, int32_t rowSteps, int32_t columnSteps, int32_t walkFlag)
    : a_(a), b_(b), elevation_(ZcAddRef(elevation)), contour_(ZcAddRef(contour)) {
    // A contour grid of another size cannot give the facets' contour coordinates: the heights do.
    separate_ = elevation_ && contour_ && elevation_->Compare(contour_) != 0 &&
                        contour_->GetRowCount() == elevation_->GetRowCount() &&
                        contour_->GetColumnCount() == elevation_->GetColumnCount()
                    ? 1
                    : 0;
    elevationCursor_ = ZcBiCubicCursor(elevation_, rowSteps, columnSteps, walkFlag);
    // Without a grid this cursor has nothing to walk, and NextFacet copies the heights instead.
    contourCursor_ = ZcBiCubicCursor(separate_ ? contour_ : nullptr, rowSteps, columnSteps, walkFlag);
    const ZcBiCubicCursor& e = elevationCursor_;
    cellSize_ = {Divide(b_.x - a_.x, e.GetLastRow()), 1.0f, Divide(b_.z - a_.z, e.GetLastColumn())};
    subStepSize_ = {cellSize_.x / static_cast<float>(e.GetRowSubSteps()), 1.0f,
                    cellSize_.z / static_cast<float>(e.GetColumnSubSteps())};
}

ZcBiCubicParser::~ZcBiCubicParser() {
    ZcReleaseAndNull(elevation_);
    ZcReleaseAndNull(contour_);
}

int32_t ZcBiCubicParser::IsEqual(const ZcObject* other) const {
    return Compare(other) == 0 ? kZcTrue : kZcFalse;
}

int32_t ZcBiCubicParser::Compare(const ZcObject* other) const {
    // A null or an object of another class is settled by class; CompareMembers sees only objects
    // of this one's class.
    if (!other || other->GetClass() != GetClass())
        return GetClass()->Compare(other ? other->GetClass() : nullptr);
    return CompareMembers(other);
}

ZcObject* ZcBiCubicParser::NewInstance() const {
    return new (std::nothrow) ZcBiCubicParser;
}

void ZcBiCubicParser::Reset() {
    // NextFacet pairs the two walks facet by facet, so both must start over together.
    elevationCursor_.Reset();
    contourCursor_.Reset();
}

int32_t ZcBiCubicParser::NextFacet(ZcSurfaceFacet& facet) {
    float h[4];
    if (!elevationCursor_.NextCorners(h)) return 0;
    if (!separate_ || !contourCursor_.NextCorners(facet.c)) std::copy(h, h + 4, facet.c);
    const ZcBiCubicCursor& e = elevationCursor_;
    // Read after NextCorners, which has moved the cursor to the facet just answered.
    const int32_t i = e.GetRowCell();
    const int32_t j = e.GetColumnCell();
    const int32_t si = e.GetRowSubStep();
    const int32_t sj = e.GetColumnSubStep();
    // Computed from the indices instead of being summed up, so rounding errors do not grow along
    // the walk: from 0, cell 1 and sub-step 1 with sizes 10 and 5 give 0 + 10 + 5 = 15.
    const float x0 = a_.x + static_cast<float>(i) * cellSize_.x + static_cast<float>(si) * subStepSize_.x;
    const float z0 = a_.z + static_cast<float>(j) * cellSize_.z + static_cast<float>(sj) * subStepSize_.z;
    const float x1 = x0 + subStepSize_.x;
    const float z1 = z0 + subStepSize_.z;
    // Bit 0 of the corner index moves one sub-step along z, bit 1 one along x.
    facet.p[0] = {x0, h[0], z0};
    facet.p[1] = {x0, h[1], z1};
    facet.p[2] = {x1, h[2], z0};
    facet.p[3] = {x1, h[3], z1};
    facet.rowCode = EdgeCode(i, si, e.GetLastRow() - 1, e.GetRowSubSteps() - 1);
    facet.columnCode = EdgeCode(j, sj, e.GetLastColumn() - 1, e.GetColumnSubSteps() - 1);
    return -1;
}

void ZcBiCubicParser::PlaceLine(ZcPoint3DList& out, float fixed, int32_t alongZ) const {
    const uint32_t n = out.Count();
    // The bounds are sorted because std::clamp needs the lower one first.
    const float low = std::min(a_.y, b_.y);
    const float high = std::max(a_.y, b_.y);
    const float from = alongZ ? a_.z : a_.x;
    const float span = (alongZ ? b_.z : b_.x) - from;
    for (uint32_t k = 0; k < n; ++k) {
        ZcPoint3D& p = out[k];
        // Spacing follows the number of points: the fourth of 7 over a span of 30 gets 3 * 30 / 6
        // = 15. A lone point stays at the start.
        const float spread = n > 1 ? from + static_cast<float>(k) * span / static_cast<float>(n - 1) : from;
        p.y = std::clamp(p.y, low, high);
        (alongZ ? p.x : p.z) = fixed;
        (alongZ ? p.z : p.x) = spread;
    }
}

int32_t ZcBiCubicParser::RowLine(int32_t row, int32_t subStep, ZcPoint3DList& out) {
    // The points at hand are placed even after a failure, so callers must go by the status.
    const int32_t status = elevationCursor_.RowHeights(row, subStep, out);
    const float x =
        a_.x + static_cast<float>(row) * cellSize_.x + static_cast<float>(subStep) * subStepSize_.x;
    PlaceLine(out, x, 1);
    return status;
}

int32_t ZcBiCubicParser::ColumnLine(int32_t column, int32_t subStep, ZcPoint3DList& out) {
    const int32_t status = elevationCursor_.ColumnHeights(column, subStep, out);
    const float z =
        a_.z + static_cast<float>(column) * cellSize_.z + static_cast<float>(subStep) * subStepSize_.z;
    PlaceLine(out, z, 0);
    return status;
}
