// The light exports: the plot's directional lights, its ambient and its edge light. After every change
// the plot lets its painter know that the lighting changed.
#include <cmath>

#include "api/plot/plot_lookup_p.h"
#include "graphics/render/light3.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::NotifyPlot;
using zc::api::PlotAt;
using zc::api::ReadInto;
using zc::api::WithRecord;

namespace {

// Applies a change to the plot's lights and notifies when it succeeded; the change's status is answered.
template <class Change>
int32_t ChangeLights(ZcChHandle h, Change change) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        const int32_t status = zc::api::StatusOf(change, p.Lights());
        if (status == ZC_OK) NotifyPlot(p, zc::api::kPlotLights);
        return status;
    });
}

// A light record whose direction or intensity is not a number is refused.
bool Usable(const ZcChLight* light) {
    return light && std::isfinite(light->x) && std::isfinite(light->y) && std::isfinite(light->z) &&
           std::isfinite(light->intensity);
}

ZcVector3D DirectionOf(const ZcChLight& light) {
    return ZcVector3D(light.x, light.y, light.z);
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChAddLight(ZcChHandle h, ZcChLight* light) {
    // A light that could not be made is reported, not taken as added.
    return ChangeLights(h, [&](ZcLight3& l) {
        return Usable(light) ? l.AddLight(DirectionOf(*light), light->intensity) : ZcError(ZC_E_RANGE);
    });
}
ZCCH_API int32_t WINAPI ZcChGetLightCount(ZcChHandle h, int32_t* count) {
    return ReadInto(PlotAt(h), count,
                    [](ZcChart&, ZcChartPlot& p, int32_t& out) { out = p.Lights().GetLightCount(); });
}
ZCCH_API int32_t WINAPI ZcChGetLight(ZcChHandle h, int32_t index, ZcChLight* light) {
    return WithRecord(PlotAt(h), light, [&](ZcChart&, ZcChartPlot& p, ZcChLight& out) {
        if (index < 1 || index > p.Lights().GetLightCount()) return ZcError(ZC_E_RANGE);
        const ZcInfLight3* held = p.Lights().GetLight(index - 1);
        if (!held) return ZcError(ZC_E_RANGE);
        const ZcVector3D& d = held->GetRawDirection();
        out = ZcChLight{d.x, d.y, d.z, held->GetIntensity()};
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChRemoveLight(ZcChHandle h, ZcChLight* light) {
    // Answers 0 whether or not a light matched.
    return ChangeLights(h, [&](ZcLight3& l) {
        if (!Usable(light)) return ZcError(ZC_E_RANGE);
        ZcWaive(l.RemoveLight(DirectionOf(*light), light->intensity),
                "no matching light is not an error here");
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChRemoveLightByIndex(ZcChHandle h, int32_t index) {
    // 0-based; an index outside the lights touches nothing.
    return ChangeLights(h, [&](ZcLight3& l) {
        if (index >= 0 && index < l.GetLightCount()) return l.RemoveLightAt(index);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetAmbientLight(ZcChHandle h, float* intensity) {
    return ReadInto(PlotAt(h), intensity,
                    [](ZcChart&, ZcChartPlot& p, float& out) { out = p.Lights().GetAmbient(); });
}
ZCCH_API int32_t WINAPI ZcChSetAmbientLight(ZcChHandle h, float intensity) {
    return ChangeLights(h, [&](ZcLight3& l) { l.SetAmbient(intensity); });
}
ZCCH_API int32_t WINAPI ZcChGetEdgeLight(ZcChHandle h, int32_t* flag, float* intensity) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (flag) *flag = p.Lights().IsEdgeOn();
        if (intensity) *intensity = p.Lights().GetEdge();
    });
}
ZCCH_API int32_t WINAPI ZcChSetEdgeLight(ZcChHandle h, int32_t flag, float intensity) {
    return ChangeLights(h, [&](ZcLight3& l) { l.SetEdge(intensity, flag); });
}
ZCCH_API int32_t WINAPI ZcChGetLighting(ZcChHandle h, float* ambient, int32_t* edgeFlag, float* edge) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (ambient) *ambient = p.Lights().GetAmbient();
        if (edgeFlag) *edgeFlag = p.Lights().IsEdgeOn();
        if (edge) *edge = p.Lights().GetEdge();
    });
}

}  // extern "C"
