// The entries of the 27 chart types, made once by ZcInstallChartTypeEntries (until the plot painters' files
// make the entries of the chart types they draw).
#include "methods/types/chart_type_entries.h"

#include "methods/types/type_entries_p.h"
#include "model/series/chart_method.h"

void ZcInstallChartTypeEntries() {
    // Each entry enters the table when it is made and stays until the process ends.
    static const ZcBarTypeEntry kBar3d(0, ZcSeriesBar3D, ZcSeriesBar3DTwoValues);
    static const ZcBarTypeEntry kBar2d(1, ZcSeriesBar2D, ZcSeriesBar2DTwoValues);
    static const ZcFixedTypeEntry kLine3d(2, ZcSeriesLine3D);
    static const ZcFixedTypeEntry kLine2d(3, ZcSeriesLine2D);
    static const ZcFixedTypeEntry kArea3d(4, ZcSeriesArea3D);
    static const ZcFixedTypeEntry kArea2d(5, ZcSeriesArea2D);
    static const ZcFixedTypeEntry kStep3d(6, ZcSeriesStep3D);
    static const ZcFixedTypeEntry kStep2d(7, ZcSeriesStep2D);
    static const ZcComboTypeEntry kCombination3d(8, 0);
    static const ZcComboTypeEntry kCombination2d(9, -1);
    static const ZcBarTypeEntry kBarHorz3d(10, ZcSeriesBarHorz3D, ZcSeriesBarHorz3DTwoValues);
    static const ZcBarTypeEntry kBarHorz2d(11, ZcSeriesBarHorz2D, ZcSeriesBarHorz2DTwoValues);
    static const ZcBarTypeEntry kBarZClust3d(12, ZcSeriesBarZClust3D, ZcSeriesBarZClust3DTwoValues);
    static const ZcFixedTypeEntry kPie3d(13, ZcSeriesPie3D);
    static const ZcFixedTypeEntry kPie2d(14, ZcSeriesPie2D);
    static const ZcFixedTypeEntry kDoughnut3d(15, ZcSeriesDoughnut);
    static const ZcFixedTypeEntry kXY(16, ZcSeriesXY);
    static const ZcFixedTypeEntry kPolar(17, ZcSeriesPolar);
    static const ZcRadarTypeEntry kRadar(18);
    static const ZcFixedTypeEntry kBubble(19, ZcSeriesBubble);
    static const ZcHiLoTypeEntry kHiLo(20);
    static const ZcFixedTypeEntry kGantt2d(21, ZcSeriesGantt2D);
    static const ZcFixedTypeEntry kGantt3d(22, ZcSeriesGantt3D);
    static const ZcFixedTypeEntry kSurface3d(23, ZcSeriesSurface);
    static const ZcFixedTypeEntry kContour2d(24, ZcSeriesContour);
    static const ZcFixedTypeEntry kScatter3d(25, ZcSeriesXYZ);
    static const ZcFixedTypeEntry kXYZ3d(26, ZcSeriesXYZ);
}
