// Attribute control groups: what a formatting page makes for each colour, pen or brush it edits. A
// group knows the dialog item ids of its controls (0 for a control the page does not have), puts the
// pickers on them, keeps the edited record, exchanges it with the controls, enables the controls that
// depend on the style or pattern control, and copies the record from and to the manager's copy.
//
// A page makes its groups in its constructor, calls Create from OnInitDialog, Exchange from
// DoDataExchange, UpdateControls from its own UpdateControls and after each control change, LoadPen or
// LoadBrush when the manager puts its values in, StorePen or StoreBrush when it takes them back.
// Inside the pages a pen's width is held in twips, as the managers hold it.
#pragma once

#include <cstdint>
#include <memory>

#include "zcchart/zc_records.h"

class CColorPicker;
class CDataExchange;
class CLineStylePicker;
class CLineWidthPicker;
class CPatternPicker;
class CTabDlg;

class ZcColorAttrGroup {
  public:
    ZcColorAttrGroup(CTabDlg* page, int colorId, int32_t showAutomatic);
    virtual ~ZcColorAttrGroup();
    ZcColorAttrGroup(const ZcColorAttrGroup&) = delete;
    ZcColorAttrGroup& operator=(const ZcColorAttrGroup&) = delete;

    // Puts a colour picker on the colour control (the custom colour template 200, default texts).
    virtual void Create();
    // Saving: the picker's colour into the group; loading: the group's colour into the picker.
    virtual void Exchange(CDataExchange* dx);
    virtual void GetColor(ZcChColor* out) const;
    // The control is not touched.
    virtual void SetColor(const ZcChColor& colour);
    // Also shows the colour in the picker.
    virtual void SetColorAndControl(const ZcChColor& colour);
    // The picker's colour; nothing without a picker.
    virtual void GetControlColor(ZcChColor* out) const;

    CColorPicker* colorPicker() const { return colorPicker_.get(); }

  protected:
    CTabDlg* page_;
    ZcChColor color_{};
    std::unique_ptr<CColorPicker> colorPicker_;
    int colorId_;
    int32_t showAutomatic_;
};

class ZcLineAttrGroup : public ZcColorAttrGroup {
  public:
    ZcLineAttrGroup(CTabDlg* page, int colorId, int widthId, int styleId, int joinId, int capId,
                    int32_t showAutomatic);
    ~ZcLineAttrGroup() override;

    // The colour picker, a width picker and a style picker (no line or solid only when
    // `noneOrSolid` is set); the join and cap lists stay as the template has them.
    void Create() override;
    // Saving: colour, width (the picker's points x 20, only once the user picked one), style (the
    // picker's row), join and cap (their list indices); loading the other way (the width in whole points,
    // truncated).
    void Exchange(CDataExchange* dx) override;
    void GetColor(ZcChColor* out) const override;
    void SetColor(const ZcChColor& colour) override;

    // The colour, width, join and cap controls follow the style control: enabled only while the style is
    // not "no line" and the style control itself is enabled. The samples take the pen's colour.
    virtual void UpdateControls();
    // -1 when there is a style picker and it shows no line, else 0.
    virtual int32_t IsNone() const;

    // The whole record into the group.
    void LoadPen(const ZcChPen& pen);
    // Only the parts that have a control; the further word never.
    void StorePen(ZcChPen& pen) const;

    const ZcChPen& pen() const { return pen_; }
    CLineWidthPicker* widthPicker() const { return widthPicker_.get(); }
    CLineStylePicker* stylePicker() const { return stylePicker_.get(); }

    // Set before Create: the style picker offers no line and solid only.
    int32_t noneOrSolid = 0;

  private:
    ZcChPen pen_{};
    int widthId_, styleId_, joinId_, capId_;
    std::unique_ptr<CLineWidthPicker> widthPicker_;
    std::unique_ptr<CLineStylePicker> stylePicker_;
};

class ZcFillAttrGroup : public ZcColorAttrGroup {
  public:
    ZcFillAttrGroup(CTabDlg* page, int fillColorId, int patternId, int patternColorId, int32_t showAutomatic);
    ~ZcFillAttrGroup() override;

    // The fill colour picker, a pattern picker, and a pattern colour picker without "Automatic".
    void Create() override;
    // Saving: fill colour, the pattern index as style and pattern, pattern colour; loading the other way.
    void Exchange(CDataExchange* dx) override;
    void GetColor(ZcChColor* out) const override;
    void SetColor(const ZcChColor& colour) override;

    // Both colour controls follow the pattern control (disabled for no fill); the pattern sample takes
    // the colours.
    virtual void UpdateControls();
    // -1 when there is a pattern picker and it shows no fill, else 0.
    virtual int32_t IsNone() const;

    // Style, both colours and the pattern.
    void LoadBrush(const ZcChBrush& brush);
    // Only the parts that have a control.
    void StoreBrush(ZcChBrush& brush) const;

    const ZcChBrush& brush() const { return brush_; }
    CPatternPicker* patternPicker() const { return patternPicker_.get(); }
    CColorPicker* patternColorPicker() const { return patternColorPicker_.get(); }

  private:
    ZcChBrush brush_{};
    int patternId_, patternColorId_;
    std::unique_ptr<CPatternPicker> patternPicker_;
    std::unique_ptr<CColorPicker> patternColorPicker_;
};
