// The entries of the 27 chart types, made while the library loads (until the plot painters' files make
// the entries of the chart types they draw).
#include "methods/types/type_entries_p.h"
#include "model/series/chart_method.h"

namespace {

const ZcBarTypeEntry kBar3d(0, ZcSeriesBar3D, ZcSeriesBar3DTwoValues);
const ZcBarTypeEntry kBar2d(1, ZcSeriesBar2D, ZcSeriesBar2DTwoValues);
const ZcFixedTypeEntry kLine3d(2, ZcSeriesLine3D);
const ZcFixedTypeEntry kLine2d(3, ZcSeriesLine2D);
const ZcFixedTypeEntry kArea3d(4, ZcSeriesArea3D);
const ZcFixedTypeEntry kArea2d(5, ZcSeriesArea2D);
const ZcFixedTypeEntry kStep3d(6, ZcSeriesStep3D);
const ZcFixedTypeEntry kStep2d(7, ZcSeriesStep2D);
const ZcComboTypeEntry kCombination3d(8, 0);
const ZcComboTypeEntry kCombination2d(9, -1);
const ZcBarTypeEntry kBarHorz3d(10, ZcSeriesBarHorz3D, ZcSeriesBarHorz3DTwoValues);
const ZcBarTypeEntry kBarHorz2d(11, ZcSeriesBarHorz2D, ZcSeriesBarHorz2DTwoValues);
const ZcBarTypeEntry kBarZClust3d(12, ZcSeriesBarZClust3D, ZcSeriesBarZClust3DTwoValues);
const ZcFixedTypeEntry kPie3d(13, ZcSeriesPie3D);
const ZcFixedTypeEntry kPie2d(14, ZcSeriesPie2D);
const ZcFixedTypeEntry kDoughnut3d(15, ZcSeriesDoughnut);
const ZcFixedTypeEntry kXY(16, ZcSeriesXY);
const ZcFixedTypeEntry kPolar(17, ZcSeriesPolar);
const ZcRadarTypeEntry kRadar(18);
const ZcFixedTypeEntry kBubble(19, ZcSeriesBubble);
const ZcHiLoTypeEntry kHiLo(20);
const ZcFixedTypeEntry kGantt2d(21, ZcSeriesGantt2D);
const ZcFixedTypeEntry kGantt3d(22, ZcSeriesGantt3D);
const ZcFixedTypeEntry kSurface3d(23, ZcSeriesSurface);
const ZcFixedTypeEntry kContour2d(24, ZcSeriesContour);
const ZcFixedTypeEntry kScatter3d(25, ZcSeriesXYZ);
const ZcFixedTypeEntry kXYZ3d(26, ZcSeriesXYZ);

}  // namespace
