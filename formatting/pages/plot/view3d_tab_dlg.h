// ZcCh3DViewTabDlg: the "3D View" page of Format Plot: rotation, elevation, projection, viewing distance
// and the plot's proportions. The manager puts its values into the fields and takes them back.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcCh3DViewTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 172;
    enum : int {
        kIdProjection = 2101,
        kIdElevation = 2102,
        kIdRotation = 2103,
        kIdWidthToHeight = 2108,
        kIdDepthToHeight = 2109,
        kIdViewingDistance = 2110,
    };
    enum : int32_t { kPerspective = 0, kOblique = 1, kOrthogonal = 2 };

    explicit ZcCh3DViewTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int32_t projection = 0;
    // z is the viewing distance.
    float perspective[3] = {0, 0, 0};
    int32_t angleUnit = 0;
    // Fractions: 1 is as deep (or wide) as the plot is high.
    float depthToHeight = 0;
    float widthToHeight = 0;
    // Degrees.
    float rotation = 0;
    float elevation = 0;

  private:
    int projectionIndex_ = -1;
    float viewingDistance_ = 0;
};
