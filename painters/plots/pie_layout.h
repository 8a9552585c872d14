// ZcPieLayout: what the pie painters ask of their list of pies. The pies sit above the painters, so their
// library installs the makers when it loads; until then a pie chart lays out and draws no pies.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"

class ZcChart;
class ZcChartPlot;
class ZcPie2dPlot;
class ZcRenderDriverBase;
class ZcSeries;

// The angles of one slice as laid out, and its explosion as a fraction of the radius.
struct ZcSliceShape {
    float start = 0.0f;
    float sweep = 0.0f;
    float mid = 0.0f;
    float explosion = 0.0f;
};

class ZcPieLayout : public ZcObject {
  public:
    // 0, or 1500 when a pie could not be made or built.
    [[nodiscard]] virtual int32_t BuildPies(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                                            ZcPie2dPlot& painter, int32_t labelsOff) = 0;
    // 0, or 1500 when a pie failed to draw.
    [[nodiscard]] virtual int32_t Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                       ZcPie2dPlot& painter) = 0;
    // (r, r), or (720, 720) without a pie at the index.
    virtual ZcPointF GetPieRadius(int32_t pie) const = 0;
    // The pie's rectangle; with `centred` its height spans the pies' label room about its middle.
    virtual ZcRectF GetPieBounds(int32_t pie, int32_t centred) const = 0;
    // -1 with the shape of the pie's first slice of the series, 0 when it has none.
    [[nodiscard]] virtual int32_t FindSlice(const ZcSeries& series, int32_t pie, ZcSliceShape& out) const = 0;
    // The number of pies the list holds.
    [[nodiscard]] virtual int32_t GetPieCount() const = 0;
};

enum ZcPieKind : int32_t { ZcPieFlat = 0, ZcPieSolid = 1, ZcPieRing = 2 };

struct ZcPieMakers {
    // A new list (count 0), or none.
    ZcPieLayout* (*makeList)() = nullptr;
    // A new pie of the kind (count 0), or none.
    ZcObject* (*makePie)(int32_t kind) = nullptr;
};

ZcPieMakers& ZcThePieMakers();
