// ZcBiCubicParser: hands out the facets of a height grid, smoothed by uniform cubic B-splines and cut
// into sub-steps, in a fixed walk order, with the contour coordinates of a second grid of the same size
// (or the heights), and builds the wireframe polylines. Shared by the surface elements of one layout.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point3d.h"
#include "methods/surfaces/bicubic_cursor_p.h"

class ZcPoint3DList;

// Edge codes: low four bits 0 outline, 1 major grid line, 2 smoothing line; plus kFarOutline on the facets
// whose far edge is the surface's outline.
struct ZcSurfaceFacet {
    static constexpr int32_t kFarOutline = 16;
    ZcPoint3D p[4];
    float c[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int32_t rowCode = 0;
    int32_t columnCode = 0;
};

class ZcBiCubicParser : public ZcObject {
    ZC_DECLARE_CLASS(ZcBiCubicParser)

  public:
    ZcBiCubicParser() = default;
    // Takes a reference to each grid. A is where row 0 and column 0 lie (its y the upper wireframe
    // bound), B where the last row and column lie (its y the lower bound).
    ZcBiCubicParser(ZcBiCubicData* elevation, ZcBiCubicData* contour, const ZcPoint3D& a, const ZcPoint3D& b,
                    int32_t rowSteps, int32_t columnSteps, int32_t walkFlag);
    ZcBiCubicParser(const ZcBiCubicParser&) = delete;
    ZcBiCubicParser& operator=(const ZcBiCubicParser&) = delete;
    ~ZcBiCubicParser() override;

    // ZcObject: never copied; any two parsers compare equal.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override { return nullptr; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] virtual int32_t CompareMembers(const ZcObject*) const { return 0; }

    void Reset();
    // Non-zero while a facet was written.
    [[nodiscard]] int32_t NextFacet(ZcSurfaceFacet& facet);
    // The polyline of row i at sub-step s (column j at sub-step s) across the surface; 0 or 1100.
    [[nodiscard]] int32_t RowLine(int32_t row, int32_t subStep, ZcPoint3DList& out);
    [[nodiscard]] int32_t ColumnLine(int32_t column, int32_t subStep, ZcPoint3DList& out);

    [[nodiscard]] int32_t HasSeparateContour() const { return separate_; }
    const ZcBiCubicCursor& GetElevationCursor() const { return elevationCursor_; }
    const ZcPoint3D& GetCellSize() const { return cellSize_; }
    const ZcPoint3D& GetSubStepSize() const { return subStepSize_; }

  private:
    // Spreads x (or z) evenly from A to B over the points and clamps the heights.
    void PlaceLine(ZcPoint3DList& out, float fixed, int32_t alongZ) const;

    ZcPoint3D a_;
    ZcPoint3D b_;
    int32_t separate_ = 0;
    ZcBiCubicData* elevation_ = nullptr;
    ZcBiCubicData* contour_ = nullptr;
    ZcBiCubicCursor elevationCursor_;
    ZcBiCubicCursor contourCursor_;
    ZcPoint3D subStepSize_;
    ZcPoint3D cellSize_;
};
