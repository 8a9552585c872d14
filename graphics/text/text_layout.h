// ZcTextLayout: how a text block places its lines (alignment, orientation, word wrap), and the layout
// chooser that collects the settings several layouts share.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

enum ZcTextHAlign : int32_t { ZcTextLeft = 0, ZcTextRight = 1, ZcTextHCentre = 2 };  // 3 and 4 place as 0
enum ZcTextVAlign : int32_t { ZcTextTop = 0, ZcTextBottom = 1, ZcTextVCentre = 2 };
enum ZcTextOrientation : int32_t { ZcTextHorizontal = 0, ZcTextStacked = 1, ZcTextUp = 2, ZcTextDown = 3 };

struct ZcTextLayout {
    int32_t horizontal = ZcTextHCentre;
    int32_t vertical = ZcTextVCentre;
    int32_t orientation = ZcTextHorizontal;
    int32_t wrap = 0;

    ZcTextLayout() = default;
    ZcTextLayout(int32_t h, int32_t v, int32_t o, int32_t w)
        : horizontal(h), vertical(v), orientation(o), wrap(w) {}
    ZcTextLayout(const ZcTextLayout&) = default;
    ZcTextLayout& operator=(const ZcTextLayout&) = default;
    virtual ~ZcTextLayout() = default;

    // Out-of-range alignments and orientations become 0, 2 and 0; the wrap word is taken as it is.
    void Set(const ZcChTextLayout& in);
    void Get(ZcChTextLayout* out) const;

    [[nodiscard]] virtual int32_t IsStorable() const { return kZcTrue; }
    virtual int32_t ReadBody(ZcArchive& ar, int32_t schema);
    virtual int32_t WriteBody(ZcArchive& ar) const;
    virtual int32_t Read(ZcArchive& ar);
    virtual int32_t Write(ZcArchive& ar) const;
};

// Which layout settings a selection of text blocks shares: a mask bit per setting still common.
class ZcChooseTextLayout : public ZcObject {
    ZC_DECLARE_CLASS(ZcChooseTextLayout)

  public:
    enum Mask : int32_t { kHorizontal = 1, kVertical = 2, kOrientation = 4, kWrap = 8 };

    [[nodiscard]] int32_t GetMask() const { return mask_; }
    void SetMask(int32_t mask) { mask_ = mask; }
    ZcTextLayout& Layout() { return layout_; }
    const ZcTextLayout& Layout() const { return layout_; }

    // Clears each mask bit whose setting differs from the layout's.
    void Merge(const ZcTextLayout& layout);
    // Writes the settings whose mask bits are set into the layout.
    void Apply(ZcTextLayout& layout) const;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;
    // 17: mask, then horizontal, vertical and orientation by difference (the wrap word takes no part).
    [[nodiscard]] virtual int32_t CompareMembers(const ZcChooseTextLayout& other) const;

  private:
    int32_t mask_ = 0;
    ZcTextLayout layout_;
};
