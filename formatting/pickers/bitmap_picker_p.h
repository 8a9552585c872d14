// CBitmapPicker: a drop-down list whose items are the rows of a monochrome bitmap strip of the engine's
// resources; the line-style pickers show the strip of pen styles (104), the width picker that of widths
// (105). The strip's ink comes out in the foreground colour.
#pragma once

#include <cstdint>

#include "platform/mfc/controls.h"
#include "platform/mfc/gdi_objects.h"
#include "zcchart/zc_records.h"

class CBitmapPicker : public CComboBox {
  public:
    // `rows`: how many rows the strip is cut into (its height / rows is the row height); the first
    // `itemCount` of them are offered.
    CBitmapPicker(UINT bitmapId, int16_t itemCount, int16_t rows);

    // Adds the items (no text, data 0) and selects the first; after subclassing.
    void FillList();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

    virtual void DrawBitmapItem(HDC dc, const RECT& cell, int index, BOOL selected);
    virtual COLORREF GetForeColor();
    virtual COLORREF GetBackColor(BOOL selected);

    int16_t itemCount;
    int32_t bitmapWidth = 0;
    int32_t rowHeight = 0;

  protected:
    CBitmap bitmap_;
};

// The nine pen styles (the row is the style the line group stores), drawn in the line's colour.
class CLineStylePicker : public CBitmapPicker {
  public:
    CLineStylePicker();
    COLORREF GetForeColor() override;

    ZcChColor lineColor{};

  protected:
    CLineStylePicker(int16_t itemCount);
};

// No line or a solid one: the first two rows of the styles.
class CLineOnOffPicker : public CLineStylePicker {
  public:
    CLineOnOffPicker();
};
