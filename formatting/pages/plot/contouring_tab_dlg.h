// ZcChContouringTabDlg: the "Contouring" page of Format Plot for surface and contour charts: the colour
// mode, automatic values and, level by level, the value, label, band and line of the chart's working
// contouring object, which every transfer from the controls writes at once. The manager puts in and takes
// back the colour mode and the automatic-values flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"
#include "zcchart/zcchart.h"

class ZcChContouringTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 192;
    enum : int {
        kIdLineWidth = 2008,
        kIdLineColor = 2009,
        kIdList = 2291,
        kIdAutomatic = 2292,
        kIdColors = 2293,
        kIdValue = 2294,
        kIdLabel = 2295,
        kIdBandStyle = 2296,
        kIdBandColor = 2297,
        kIdNew = 2298,
        kIdDelete = 2299,
    };
    // A label typed into the page keeps at most this many characters.
    static constexpr size_t kLabelLength = 49;

    ZcChContouringTabDlg(CTabDlgMgr* manager, ZcChHandle chart);
    ~ZcChContouringTabDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void OnApply() override;

    // One line per level, the highest index first.
    void FillItemList();

    int32_t itemCount() const { return count_; }
    int32_t currentIndex() const { return current_; }

    // ZcContourColorMode.
    int32_t colorMode = 1;
    int32_t automaticValues = 0;

  private:
    // The level into the current-item fields; false when the chart has no such level.
    bool Fetch(int32_t index);
    // The text of a level's line; false when the chart has no such level.
    bool LineText(int32_t index, std::string* text) const;
    void ReplaceLine(int32_t index);
    bool GradientEnd() const;
    void OnRecompute();
    void OnListSelect();
    void OnNew();
    void OnDelete();

    ZcChHandle chart_;
    std::unique_ptr<ZcFillAttrGroup> bandGroup_;
    std::unique_ptr<ZcLineAttrGroup> lineGroup_;
    int32_t count_ = 0;
    // 1-based; in the gradient mode 0 and the count name the two end levels.
    int32_t current_ = 1;
    double value_ = 0;
    ZcChBrush brush_{};
    ZcChPen pen_{};
    // The level's label as the chart holds it, whole.
    std::string label_;
};
