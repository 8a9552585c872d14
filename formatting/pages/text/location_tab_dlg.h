// ZcChLocationTabDlg: the "Location" page of titles, footnotes and the legend: whether the section shows,
// one of eight places around the chart or a custom rectangle in the regional length unit.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"
#include "zcchart/zcchart.h"

class ZcChLocationTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 169;
    static constexpr int kIdVisible = 2157;
    // The place radios in their group's order: a radio's place is its location type.
    static constexpr int kPlaceIds[] = {2073, 2074, 2075, 2076, 2077, 2078, 2079, 2080, 2072};
    static constexpr int kIdCustom = 2072;
    static constexpr int32_t kCustom = 8;
    enum : int { kIdTop = 2144, kIdLeft = 2145, kIdHeight = 2146, kIdWidth = 2147 };

    ZcChLocationTabDlg(CTabDlgMgr* manager, ZcChHandle chart);

    // The rectangle is the location exports' x1, y1, x2, y2.
    void SetLocation(int32_t visible, int32_t type, const float rect[4]);
    void GetLocation(int32_t* visible, int32_t* type, float rect[4]) const;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The dialog's other tabs are usable only while the section shows.
    virtual void EnableTabsByVisibility();

  private:
    void UpdateEnables();
    void OnCustom();

    ZcChHandle chart_;
    float top_ = 0, left_ = 0, height_ = 0, width_ = 0;
    int32_t type_ = -1;
    int visible_ = 0;
    int failedControl_ = 0;
};
