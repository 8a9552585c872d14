// The line family of chart methods as the plot sees them before a layout: their series types, values per
// point and the answers with which the plot stacks and places their series. Lines, areas, steps, XY,
// polar and radar lines and areas, and the reference lines.
#pragma once

#include "model/series/chart_method.h"

class ZcLine3dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcLine3dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesLine3D; }
    int32_t SupportsSecondaryAxis() const override { return -1; }
    int32_t FlagsMissingPoints() const override { return -1; }
    int32_t CanStack() const override { return -1; }
};

class ZcLine2dMethod : public ZcLine3dMethod {
    ZC_DECLARE_CLASS(ZcLine2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesLine2D; }
    int32_t StacksSignedValues() const override { return -1; }
};

class ZcXYMethod : public ZcLine2dMethod {
    ZC_DECLARE_CLASS(ZcXYMethod)

  public:
    ZcXYMethod() { valuesPerPoint = 2; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesXY; }
    int32_t SupportsSecondaryAxis() const override { return 0; }
    int32_t HasValueXAxis() const override { return -1; }
    int32_t CanStack() const override { return 0; }
};

class ZcPolar2dMethod : public ZcXYMethod {
    ZC_DECLARE_CLASS(ZcPolar2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesPolar; }
};

class ZcRadarLine2dMethod : public ZcPolar2dMethod {
    ZC_DECLARE_CLASS(ZcRadarLine2dMethod)

  public:
    ZcRadarLine2dMethod() { valuesPerPoint = 1; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesRadarLine; }
};

class ZcRadarArea2dMethod : public ZcRadarLine2dMethod {
    ZC_DECLARE_CLASS(ZcRadarArea2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesRadarArea; }
};

// Made anew at every method update: it answers the plain line's type.
class ZcRefLine2dMethod : public ZcLine2dMethod {
    ZC_DECLARE_CLASS(ZcRefLine2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t CanStack() const override { return 0; }
};

class ZcArea3dMethod : public ZcLine3dMethod {
    ZC_DECLARE_CLASS(ZcArea3dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesArea3D; }
};

class ZcArea2dMethod : public ZcArea3dMethod {
    ZC_DECLARE_CLASS(ZcArea2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesArea2D; }
    int32_t StacksSignedValues() const override { return -1; }
};

class ZcStep3dMethod : public ZcArea3dMethod {
    ZC_DECLARE_CLASS(ZcStep3dMethod)

  public:
    ZcStep3dMethod() { axisFlag = 0; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesStep3D; }
    int32_t FlagsMissingPoints() const override { return 0; }
};

class ZcStep2dMethod : public ZcStep3dMethod {
    ZC_DECLARE_CLASS(ZcStep2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesStep2D; }
};

// Made anew at every method update: it answers the plain 3D line's type.
class ZcRefLine3dMethod : public ZcLine3dMethod {
    ZC_DECLARE_CLASS(ZcRefLine3dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t CanStack() const override { return 0; }
};
