// ZcChValueScaleTabDlg: the "Scale" page of a value axis: range, divisions, linear, logarithmic or
// percent scale, and where the axis crosses its partner. ZcChXYZScaleTabDlg: the same for a 3D XYZ
// chart, whose axes meet at a point of three coordinates.
#pragma once

#include <cstdint>

#include "formatting/pages/axes/axis_tab_dlg.h"

class ZcChValueScaleTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 183;
    enum : int {
        kIdShow = 2010,
        kIdType = 2011,
        kIdLogBase = 2012,
        kIdPercentBasis = 2013,
        kIdAutomatic = 2014,
        kIdMinimum = 2015,
        kIdMaximum = 2016,
        kIdMajor = 2017,
        kIdMinor = 2018,
        kIdUniform = 2019,
        kIdCrossAt = 2240,
        kIdLabelsInside = 2241,
        kIdAutoIntersection = 2242,
    };
    enum : int32_t { kLinear = 0, kLogarithmic = 1, kPercent = 2 };

    ZcChValueScaleTabDlg(CTabDlgMgr* manager, UINT templateId = kTemplateId);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    int32_t showScale = 1;
    int32_t automaticScale = 1;
    double maximum = 0;  // fractions for the percent type
    double minimum = 0;
    int32_t logBase = 10;
    int32_t percentBasis = 0;
    int32_t type = kLinear;
    int32_t majorDivisions = 1;
    int32_t minorDivisions = 1;
    int32_t uniformAxes = 0;
    int32_t automaticIntersection = 1;
    double crossAt = 0;
    int32_t labelsInsidePlot = 0;
};

class ZcChXYZScaleTabDlg : public ZcChValueScaleTabDlg {
  public:
    static constexpr UINT kTemplateId = 193;
    enum : int { kIdCrossY = 2300, kIdCrossZ = 2301 };

    explicit ZcChXYZScaleTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    double crossY = 0;
    double crossZ = 0;
};
