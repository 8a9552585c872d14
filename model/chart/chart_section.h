// ZcChartSection: base of the chart parts that each own a rectangle of the chart (title, footnote,
// legend, plot): where the section stands (ZcLocation), its outer margin and inner spacing, its backdrop
// and its part selection. Chart coordinates are float twips with y growing upward.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/geometry/rect.h"
#include "support/constants.h"

class ZcArchive;
class ZcChart;
class ZcChartItemSelection;
class ZcGraphicsDriver;
class ZcPickTag;
class ZcRenderDriverBase;

enum ZcSectionLocation : int32_t {
    ZcLocationTopLeft = 0,
    ZcLocationTop = 1,
    ZcLocationTopRight = 2,
    ZcLocationLeft = 3,
    ZcLocationRight = 4,
    ZcLocationBottomLeft = 5,
    ZcLocationBottom = 6,
    ZcLocationBottomRight = 7,
    ZcLocationCustom = 8,
};

// Where a section stands; also the record the location exports exchange. Stored with a version word.
struct ZcLocation {
    static constexpr int32_t kVersion = 1;

    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;

    int32_t visible = kZcTrue;
    int32_t type = ZcLocationTop;
    ZcRectF rect;
};

// The room a backdrop takes on the left, bottom, right and top (x1, y1, x2, y2) at a driver, in twips.
ZcRectF ZcBackdropInsetsInTwips(const ZcBackdrop& backdrop, ZcGraphicsDriver& driver);

class ZcChartSection : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartSection)

  public:
    static constexpr int16_t kDefaultMargin = 240;
    static constexpr int16_t kDefaultSpacing = 240;
    static constexpr int16_t kDefaultInset = 40;

    ZcChartSection();
    ~ZcChartSection() override;
    ZcChartSection(const ZcChartSection&) = delete;
    ZcChartSection& operator=(const ZcChartSection&) = delete;

    ZcObject* NewInstance() const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    // Margin, spacing, location, backdrop, then the object level; reading places the section anew.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;

    // Slots 17 on.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcChartSection& other) const { return 0; }
    // The part selection of this kind of section; none in the base.
    virtual ZcChartItemSelection* CreateSelection();
    virtual int16_t GetDefaultInset() const { return kDefaultInset; }
    [[nodiscard]] virtual int32_t GetPickCode() const { return 163; }
    // Makes the part selection, owned by the chart's window; 1100 when there is none.
    [[nodiscard]] virtual int32_t Attach(ZcChart* chart);
    using ZcObject::Attach;  // observing a subject
    [[nodiscard]] virtual int32_t SetToDefaults();
    // Drawing and laying out what lies inside the content rectangle; nothing here.
    virtual void DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) {}
    virtual void LayoutContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) {}
    // The content size the section asks for within the largest one; the largest itself here.
    [[nodiscard]] virtual int32_t GetPreferredSize(ZcRenderDriverBase& driver, const ZcPointF& largest,
                                                   ZcChart& chart, ZcPointF& size);
    // Backdrop, clip and contents; for the point test of a hit test only the whole rectangle.
    virtual void Paint(ZcRenderDriverBase& driver, ZcChart& chart);
    // Automatic placement in what remains of the chart area (which it shrinks), then the contents.
    [[nodiscard]] virtual int32_t Place(ZcRenderDriverBase& driver, ZcRectF& area, ZcChart& chart);
    // Flat drawing with every transform popped.
    virtual void PrepareDriver(ZcRenderDriverBase& driver);
    virtual void SetBackdrop(const ZcBackdrop& backdrop);

    // The section rectangle less its insets.
    ZcRectF GetInnerRect(ZcGraphicsDriver& driver) const;
    // The location with y measured down from the chart's top edge, and back (edges clamped to the chart).
    ZcLocation GetLocation(const ZcChart& chart) const;
    void SetLocation(const ZcChart& chart, const ZcLocation& location);
    // Hands the driver the part selection with the tag; nothing without a selection.
    void TagPart(ZcGraphicsDriver& driver, ZcPickTag& tag);

    // Margin, spacing, location, flags and backdrop; not the part selection.
    [[nodiscard]] int32_t CopyFrom(const ZcChartSection& other);
    // A custom section keeps its distance from the top edge; every section is placed again.
    void FollowChartResize(const ZcRectF& oldBounds, const ZcRectF& newBounds);
    void Unplace() { placed = contentsLaidOut = 0; }

    const ZcLocation& GetStoredLocation() const { return location_; }
    ZcLocation& Location() { return location_; }
    ZcBackdrop& Backdrop() { return backdrop_; }
    ZcChartItemSelection* GetSelection() const { return selection_; }
    [[nodiscard]] int32_t IsVisible() const { return location_.visible; }

    int16_t margin = 0;
    int16_t spacing = 0;
    int32_t contentsLaidOut = 0;
    int32_t placed = 0;

  protected:
    void ResetBackdrop();
    // Room on the left, bottom, right and top (x1, y1, x2, y2), twips: the default inset without a
    // visible backdrop, else the backdrop's room plus the inner spacing.
    ZcRectF Insets(ZcGraphicsDriver& driver) const;

  private:
    ZcLocation location_;
    ZcBackdrop backdrop_;
    ZcChartItemSelection* selection_ = nullptr;
};
