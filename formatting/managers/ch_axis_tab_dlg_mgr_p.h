// ZcChAxisTabDlgMgr: Format Axis: the axis line, the grid pens, the scale (value, XYZ, date, category,
// radar or polar, as the chart type and the axis's scale kind ask), the crossing and the ticks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChAxisTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8087;
    enum : int32_t { kOptionsTab = 8012, kGridTab = 8014, kScaleTab = 8013, kTicksTab = 8015 };

    // `startPage` 0 opens the Scale page.
    ZcChAxisTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t axis, int32_t startPage);

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;

    // The template of the page the Scale tab shows.
    int32_t scalePage() const { return scalePage_; }

  private:
    void Exchange(TabPageRow* row, CTabDlg* page, bool put);
    int32_t KindOf(int32_t axis) const;
    // The axis this one's crossing is measured along; -1 for none.
    int32_t Partner() const;
    // Percent axes show their crossings as hundredths.
    double CrossingScale(int32_t axis) const;

    int32_t axis_;
    ZcChPen axisPen_{}, majorGrid_{}, minorGrid_{};
    int32_t showScale_ = -1, kind_ = 0, logBase_ = 10, percentBasis_ = 0;
    int32_t automatic_ = 1;
    double minimum_ = 0, maximum_ = 0;
    int32_t major_ = 1, minor_ = 1;
    int32_t categoryFirst_ = 1, categorySecond_ = 1, categoryOnTick_ = 0;
    int32_t majorUnit_ = 0, majorCount_ = 1, minorUnit_ = 0, minorCount_ = 1, skipWeekends_ = 0;
    int32_t crossAutomatic_ = 1, crossEdge_ = 0;
    double crossing_ = 0, crossY_ = 0, crossZ_ = 0;
    int32_t uniform_ = 0;
    float tickLength_ = 0;  // twips
    int32_t tickStyle_ = 0;
    std::array<std::string, 3> formats_;  // label levels 1-3 of a date axis
    int32_t scalePage_ = 183;
    TabPageRow table_[5];
};
