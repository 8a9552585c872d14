// ZcChElevationTabDlg: the "Elevation" page of Format Plot for surface and contour charts: how the
// surface, its base, its projection and its wireframe are drawn, and the contour display of a 2D chart.
// The manager puts its values into the fields before the page shows and takes them back.
#pragma once

#include <cstdint>
#include <memory>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcChElevationTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 191;
    enum : int {
        kIdBase = 2115,
        kIdProjection = 2116,
        kIdSurface = 2117,
        kIdContour = 2262,
        kIdWireframe = 2268,
        kIdSeparateContourData = 2271,
        kIdSurfaceColor = 2287,
        kIdWireframeColor = 2288,
        kIdWireframeWidth = 2289,
        kIdSmoothing = 2290,
    };

    explicit ZcChElevationTabDlg(CTabDlgMgr* manager);
    ~ZcChElevationTabDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    ZcChBrush surfaceBrush{};
    ZcChPen wireframePen{};
    // Lines of their lists, passed on as they are.
    int32_t contour = 0;
    int32_t base = 0;
    int32_t projection = 0;
    int32_t surface = 0;
    int32_t wireframe = 0;
    int32_t smoothing = 0;
    int32_t separateContourData = 0;

  private:
    std::unique_ptr<ZcFillAttrGroup> surfaceGroup_;
    std::unique_ptr<ZcLineAttrGroup> wireframeGroup_;
};
