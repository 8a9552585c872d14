// ZcSeriesLabel: the text block of a series label or a point label. Its stored form is exactly a text
// block; the text colour (fourth byte 255: the font's colour is used), the push-back into its bounds,
// its device outline and its anchors are not stored: they are worked out at every draw.
#pragma once

#include <cstdint>

#include "graphics/attributes/color.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/rect.h"
#include "graphics/text/text_block.h"

class ZcDisplayDriver;

class ZcSeriesLabel : public ZcTextBlock {
    ZC_DECLARE_CLASS(ZcSeriesLabel)

  public:
    static constexpr uint8_t kFontColour = 255;

    ZcSeriesLabel() = default;

    // The text block, the shift and the text colour; 1100 when a backdrop or text cannot be made.
    [[nodiscard]] int32_t CopyFrom(const ZcSeriesLabel& other);

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // 1 for any series label
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    // The text in the text colour when its fourth byte is 0, else in the font's colour; every paint of
    // the block goes through it.
    [[nodiscard]] int32_t PaintText(ZcGraphicsDriver& driver);
    [[nodiscard]] int32_t Paint(ZcGraphicsDriver& driver) override { return PaintText(driver); }
    // Placed at anchor + offset, pushed back inside the bounds and painted, then the leader line of the
    // style to the target from the unshifted rectangle; the paint status.
    [[nodiscard]] int32_t DrawWithLeader(ZcDisplayDriver& driver, int32_t lineStyle, const ZcPoint& anchor,
                                         const ZcPoint& offset, const ZcPoint& target, const ZcRect& bounds) {
        return DrawWithLeader(driver, lineStyle, anchor, offset, target, &bounds);
    }
    // Without bounds the label stays where it is placed.
    [[nodiscard]] int32_t DrawWithLeader(ZcDisplayDriver& driver, int32_t lineStyle, const ZcPoint& anchor,
                                         const ZcPoint& offset, const ZcPoint& target, const ZcRect* bounds);
    // The anchor and its device image.
    void SetAnchor(ZcGraphicsDriver& driver, const ZcPoint& at);
    // The four corners moved by the shift, in device units: first, (second x, first y), second,
    // (first x, second y).
    void BuildOutline(ZcGraphicsDriver& driver);
    // The rectangle moved to start at the point, keeping its extent; the caches cleared.
    void MoveTo(const ZcPoint& first);

    ZcColor textColour{0, 0, 0, kFontColour};
    ZcPointF shift;
    ZcPointFList outline;
    ZcPoint anchor;
    ZcPoint deviceAnchor;
};
