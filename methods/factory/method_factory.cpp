/*
 * Maps a series type code to a new chart method. The two bar ranges are tested first and share one
 * helper, the other codes go through a switch, and whatever is left gets the plain ZcChartMethod.
 * Installing stores the factory function in the shared maker, through which other code can reach
 * it without naming the method classes.
 */
#include "methods/factory/method_factory.h"

#include <new>

#include "methods/areas/area3d_method.h"
#include "methods/bars/bar3d_method.h"
#include "methods/bars/gantt_method.h"
#include "methods/lines/line3d_method.h"
#include "methods/marks/hilo2d_method.h"
#include "methods/scatter/bubble2d_method.h"
#include "methods/scatter/xyz3d_method.h"

namespace {

// The arguments are taken by value, which suits the small integers passed here. Failure to
// allocate gives null instead of an exception, and callers must check for it.
template <class T, class... A>
ZcChartMethod* Make(A... args) {
    return new (std::nothrow) T(args...);
}

// The bar classes of codes 0-4, also made for 27-31 with two values per point.
ZcChartMethod* MakeBar(int32_t code, int32_t twoValues) {
    switch (code) {
        case ZcSeriesBar3D:
            return Make<ZcBar3dMethod>(twoValues);
        case ZcSeriesBar2D:
            return Make<ZcBar2dMethod>(twoValues);
        case ZcSeriesBarHorz3D:
            return Make<ZcBarHorz3dMethod>(twoValues);
        case ZcSeriesBarHorz2D:
            return Make<ZcBarHorz2dMethod>(twoValues);
        // Code 4 lands here. The callers pass only 0 to 4, so no unknown code is turned into a
        // bar.
        default:
            return Make<ZcBarZClust3dMethod>(twoValues);
    }
}

}  // namespace

void ZcInstallChartMethodMaker() {
    ZcTheChartMethodMaker().make = &ZcMakeChartMethod;
}

ZcChartMethod* ZcMakeChartMethod(int32_t seriesType) {
    // The range tests rely on the five bar codes being consecutive and in the same order in both
    // ranges.
    if (seriesType >= ZcSeriesBar3D && seriesType <= ZcSeriesBarZClust3D) return MakeBar(seriesType, 0);
    // Code 29 becomes 29 - 27 = 2, the horizontal 3D bar, made with the two-values flag set to 1.
    if (seriesType >= ZcSeriesBar3DTwoValues && seriesType <= ZcSeriesBarZClust3DTwoValues)
        return MakeBar(seriesType - ZcSeriesBar3DTwoValues, 1);
    switch (seriesType) {
        case ZcSeriesLine3D:
            return Make<ZcLine3dMethod>();
        case ZcSeriesLine2D:
            return Make<ZcLine2dMethod>();
        case ZcSeriesArea3D:
            return Make<ZcArea3dMethod>();
        case ZcSeriesArea2D:
            return Make<ZcArea2dMethod>();
        case ZcSeriesStep3D:
            return Make<ZcStep3dMethod>();
        case ZcSeriesStep2D:
            return Make<ZcStep2dMethod>();
        case ZcSeriesXY:
            return Make<ZcXYMethod>();
        case ZcSeriesPolar:
            return Make<ZcPolar2dMethod>();
        case ZcSeriesRadarLine:
            return Make<ZcRadarLine2dMethod>();
        case ZcSeriesRadarArea:
            return Make<ZcRadarArea2dMethod>();
        case ZcSeriesBubble:
            return Make<ZcBubble2dMethod>();
        case ZcSeriesHiLo:
            return Make<ZcHiLo2dMethod>();
        case ZcSeriesHLC:
            return Make<ZcHLC2dMethod>();
        case ZcSeriesHLCRight:
            return Make<ZcHLCRight2dMethod>();
        case ZcSeriesOHLC:
            return Make<ZcOHLC2dMethod>();
        case ZcSeriesOHLCBar:
            return Make<ZcOHLCBar2dMethod>();
        case ZcSeriesGantt2D:
            return Make<ZcGantt2dMethod>();
        case ZcSeriesGantt3D:
            return Make<ZcGantt3dMethod>();
        case ZcSeriesDates:
            return Make<ZcDates2dMethod>();
        case ZcSeriesXYZ:
            return Make<ZcXYZ3dMethod>();
        // The reference lines do not report their own codes: the factory test expects series type
        // 5 for code 35 and 6 for code 36.
        case ZcSeriesRefLine3D:
            return Make<ZcRefLine3dMethod>();
        case ZcSeriesRefLine2D:
            return Make<ZcRefLine2dMethod>();
        default:
            return Make<ZcChartMethod>();  // pies, surface, contour and unknown codes
    }
}
