// ZcGridPicker: a combo box that opens a pop-up grid (an owner-drawn menu in columns) in place of its own
// list, below itself or, near the bottom of the screen, above. The colour and pattern pickers are two.
#pragma once

#include <cstdint>

#include "platform/mfc/controls.h"
#include "platform/mfc/menu.h"

class ZcGridPicker : public CComboBox {
  public:
    // Posted to itself once the grid has closed.
    static constexpr UINT kGridClosed = WM_USER + 1;

    ZcGridPicker();

    // -1 from just before the grid is tracked until its closing is handled, else 0.
    int32_t IsGridOpen() const { return gridOpen_; }

  protected:
    // The grid to track, made on demand; null when it cannot be made.
    virtual CMenu* PrepareGrid() = 0;
    // The grid's expected height, for placing it.
    virtual int32_t GridHeight() const = 0;
    // After the grid's closing was handled.
    virtual void OnGridDone() {}

    // A press opens the grid (ignored while it is open); it ends with WM_LBUTTONUP at the press point and
    // the posted kGridClosed.
    LRESULT OnLButtonDown(WPARAM flags, LPARAM point);
    LRESULT OnLButtonDblClk(WPARAM flags, LPARAM point);
    // Alt+Down opens the grid as a press near the right edge does; other system keys stop here.
    LRESULT OnSysKeyDown(WPARAM key, LPARAM flags);
    // Only the grid is seen: the combo's own list closes.
    LRESULT OnInitMenuPopup(WPARAM menu, LPARAM position);
    LRESULT OnGridClosed(WPARAM, LPARAM);

  private:
    int32_t gridOpen_ = 0;
};
