// ZcSurfaceCellPainter: draws the facets a ZcBiCubicParser hands out, each as two triangles split along
// the diagonal of the smaller height sum: as the shaded surface (with contour bands or lines on it), or
// as contour bands or lines flattened onto a plane. Made on the stack of one element's draw.
#pragma once

#include <cstdint>
#include <memory>

#include "graphics/geometry/point3d_list.h"
#include "graphics/geometry/point_list.h"
#include "methods/surfaces/bicubic_parser_p.h"

class ZcRenderDriverBase;
class ZcSurfaceDesc;

class ZcSurfaceCellPainter {
  public:
    enum Mode : int32_t { kFlatBands = 1, kFlatLines = 2, kSurface = 3 };

    // The flag is the element's: set when the grid's rows are the data columns.
    ZcSurfaceCellPainter(const ZcSurfaceDesc& desc, int32_t mode, ZcRenderDriverBase& driver, int32_t flag,
                         float low, float high, float flat);
    ZcSurfaceCellPainter(const ZcSurfaceCellPainter&) = delete;
    ZcSurfaceCellPainter& operator=(const ZcSurfaceCellPainter&) = delete;

    // The facet the parser has just written into GetFacet().
    void PaintFacet();
    ZcSurfaceFacet& GetFacet() { return facet_; }

    // Resets the parser and paints every facet it hands out.
    void PaintAll(ZcBiCubicParser& parser);

  private:
    struct BandRecord {
        int32_t band;
        int32_t onLevel;
    };

    bool PaintTriangle();
    void FillBands(int32_t shade);
    void DrawContourLines();
    void AddEdgeCrossings(float ca, float cb, const ZcPoint3D& start, const ZcPoint3D& end);
    void AddBandPoint(const ZcPoint3D& p, int32_t band, int32_t onLevel);
    static void InterpolateEdge(ZcPoint3D& out, float ca, float cb, float level, const ZcPoint3D& start,
                                const ZcPoint3D& end);

    ZcSurfaceFacet facet_;
    const ZcSurfaceDesc& desc_;
    int32_t mode_;
    ZcRenderDriverBase& driver_;
    float low_;
    float high_;
    float flat_;
    const ZcPoint3D* corner_[3] = {nullptr, nullptr, nullptr};
    float coord_[3] = {0.0f, 0.0f, 0.0f};
    int32_t rowOption_ = 0;
    int32_t columnOption_ = 0;
    ZcPoint3DList triangle_;
    ZcPoint3DList band_;
    ZcPointFList scratch_;  // the projected polygon, kept from facet to facet
    std::unique_ptr<BandRecord[]> records_;
    uint32_t recordRoom_ = 0;
    uint32_t recordCount_ = 0;
    int32_t shade_ = 0;
};
