// ZcChPlotOptionsTabDlg: the "Options" page of Format Plot: gap ratios of bars, the rotation of pies,
// polar and radar charts, the angle unit, pie and doughnut proportions, sorting and weighting, and the
// bubble size. The manager puts its values into the fields (angles in degrees, ratios as fractions) and
// takes them back.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChPlotOptionsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 153;
    enum : int {
        kIdBarGap = 2110,
        kIdXGap = 2111,
        kIdStartingAngle = 2112,
        kIdScaleAngle = 2113,
        kIdAngleUnits = 2114,
        kIdZGap = 2115,
        kIdInterior = 2121,
        kIdSides = 2122,
        kIdThickness = 2164,
        kIdTopRadius = 2166,
        kIdLargestBubble = 2167,
        kIdClockwise = 2171,
        kIdLabelPosition = 2226,
        kIdSorting = 2227,
        kIdWeighting = 2228,
        kIdArea = 2253,
        kIdDiameter = 2254,
    };

    explicit ZcChPlotOptionsTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int32_t angleUnit = 0;
    int32_t weighting = 0;
    // 0 area, 1 diameter.
    int32_t weightingBasis = 0;
    int32_t sorting = 0;
    int32_t labelPosition = 0;
    // Fractions: 1 is 100 percent.
    float barGap = 0, xGap = 0, zGap = 0;
    float interior = 0, largestBubble = 0, thickness = 0, topRadius = 0;
    // Degrees.
    float scaleAngle = 0, startingAngle = 0;
    int32_t clockwise = 0;
    uint32_t sides = 0;

  private:
    int angleUnitIndex_ = -1;
    int sortingIndex_ = -1;
    int labelPositionIndex_ = -1;
    int weightingIndex_ = -1;
    int weightingBasisIndex_ = -1;
};
