// ZcCh3DLightingTabDlg: the "3D Lighting" page of Format Plot: ambient and edge light and nine light
// sources in fixed directions. Every transfer from the controls rebuilds the manager's lighting model.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcLight3;
struct ZcVector3D;

class ZcCh3DLightingTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 171;
    static constexpr int kIdAmbient = 2087;
    static constexpr int kIdEdgeOn = 2089;
    static constexpr int kIdEdge = 2090;
    static constexpr int kLights = 9;
    // The light edits in matching order: centre, left, right, high centre, high left, high right, low
    // centre, low left, low right.
    static constexpr int kLightIds[kLights] = {2096, 2095, 2097, 2093, 2092, 2094, 2099, 2098, 2100};
    // The light directions, in the same order.
    static const ZcVector3D kDirections[kLights];

    ZcCh3DLightingTabDlg(CTabDlgMgr* manager, ZcLight3& model);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    // Fractions 0-1.
    float ambient = 0;
    float edge = 0;
    int32_t edgeOn = 0;
    // Percentages 0-100, in matching order.
    float lights[kLights] = {};

  private:
    void ApplyToModel();

    ZcLight3& model_;
};
