// ZcChartPlot: the stored body. Schema 1 has no surface settings, schema 2 no uniform-axes word.
#include <algorithm>
#include <cmath>

#include "framework/objects/stored_level.h"
#include "graphics/geometry/store.h"
#include "model/axis/axis.h"
#include "model/chart/chart_plot.h"

namespace {
// Stores the plot as a plain sequence of values and loads it again. The values carry no names, so
// WriteBody and ReadBody must go through them in the same order, and a change to one needs the
// same change in the other. After loading, numbers are brought into range, the axes are listened
// to again, and the section's part is read last, just as it was written.
constexpr int32_t kSurfaceSchema = 2;
constexpr int32_t kUniformAxesSchema = 3;

// A stored float that is no number, or lies outside the range, takes the nearest end.
void Clamp(float& v, float low, float high) {
    // The NaN test is needed because comparisons with NaN are false, so std::clamp would hand it
    // back unchanged.
    v = std::isnan(v) ? low : std::clamp(v, low, high);
}
}  // namespace

void ZcChartPlot::ClampStoredValues() {
    Clamp(ratio1, kMinRatio, kMaxRatio);
    Clamp(ratio2, kMinRatio, kMaxRatio);
    Clamp(gap1, kMinGap1, kMaxGap);
    Clamp(gap2, 0.0f, kMaxGap);
    Clamp(gap3, 0.0f, kMaxGap);
    Clamp(baseThickness, 0.0f, kMaxBaseThickness);
    Clamp(bubbleRatio, kMinBubbleRatio, kMaxBubbleRatio);
    Clamp(doughnutRatio, 0.0f, 1.0f);
    // Read unsigned: 0 takes the low end, anything above 360 the high end.
    doughnutWord = std::clamp(doughnutWord, kMinDoughnutWord, kMaxDoughnutWord);
}

int32_t ZcChartPlot::WriteBody(ZcArchive& ar) {
    ar.WriteObject(&subPlots_);
    ar.Write4(ratio1).Write4(ratio2).Write4(gap1).Write4(gap2).Write4(gap3).Write4(baseThickness);
    ar << baseBrush << basePen;
    ar.Write4(wallThickness);
    ar << wallBrush << wallPen << view_;
    ar.WriteObject(&lights_);
    for (ZcAxis* axis : axes_) ar.WriteObject(axis);
    ar.WriteInt16(clockwise);
    ar.Write4(startingAngle).Write4(scaleAngle).Write4(pieRatio).Write4(pieValue2).Write4(doughnutRatio);
    ar.WriteUInt16(static_cast<uint32_t>(doughnutWord));
    ar.Write4(bubbleRatio);
    // Signed, unlike the doughnut word, because -1 stands for no date column and has to survive
    // the round trip.
    ar.WriteInt16(xValueColumn);
    ar.WriteObject(&surface_);
    ar.WriteInt16(uniformAxes);
    for (int32_t v : {projection, subPlotLabelPosition, sortCode, weighting1, weighting2, angleUnit})
        ar.WriteInt16(v);
    // The section part follows only while the archive is healthy; the archive's result also
    // reports earlier failures.
    if (ar.IsHealthy()) ZcChartSection::Write(ar);
    return ar.GetResult();
}

int32_t ZcChartPlot::ReadBody(ZcArchive& ar, int32_t schema) {
    ar >> subPlots_;
    ar.Read4(ratio1).Read4(ratio2).Read4(gap1).Read4(gap2).Read4(gap3).Read4(baseThickness);
    ar >> baseBrush >> basePen;
    ar.Read4(wallThickness);
    ar >> wallBrush >> wallPen >> view_;
    ar >> lights_;
    for (ZcAxis*& axis : axes_) {
        // An axis the plot already has is read in place, so pointers to it stay valid. The plot
        // detaches first and listens again only when the whole body has been read.
        if (axis) {
            Detach(axis);
            ar >> *axis;
        } else {
            ar >> axis;
        }
    }
    ar.ReadInt16(clockwise);
    ar.Read4(startingAngle).Read4(scaleAngle).Read4(pieRatio).Read4(pieValue2).Read4(doughnutRatio);
    uint32_t word = 0;
    ar.ReadUInt16(word);
    doughnutWord = static_cast<int32_t>(word);
    ar.Read4(bubbleRatio);
    ar.ReadInt16(xValueColumn);
    // Files from before the surface settings were stored hold a null reference there: new-chart settings.
    if (schema >= kSurfaceSchema && !ar.ReadObject(&surface_, &ZcSurfaceDesc::ClassInfo, true) &&
        ar.IsHealthy())
        surface_.SetDefaults(GetAxis(ZcAxisY));
    // Older bodies lack this word and must come back as 0, not as the constructor's kZcTrue.
    uniformAxes = 0;
    if (schema >= kUniformAxesSchema) ar.ReadInt16(uniformAxes);
    for (int32_t* v : {&projection, &subPlotLabelPosition, &sortCode, &weighting1, &weighting2, &angleUnit})
        ar.ReadInt16(*v);
    // Runs before the health check, so even a broken read leaves these fields in range.
    ClampStoredValues();
    if (!ar.IsHealthy()) return ar.GetResult();
    ListenToAxes();
    // Needs the axes and the surface settings read above, so it cannot move up.
    if (schema >= kSurfaceSchema) surface_.SelectContourAxis(GetAxis(ZcAxisY));
    return ZcChartSection::Read(ar);
}

int32_t ZcChartPlot::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChartPlot::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}
