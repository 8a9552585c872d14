// ZcAxisScaleBlock: the label block of one axis label level. It keeps one format code per kind of scale,
// so an axis switched between linear, percent and date scales keeps each kind's own format.
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "model/axis/value_block.h"

class ZcAxisScaleBlock : public ZcValueBlock {
    ZC_DECLARE_CLASS(ZcAxisScaleBlock)

  public:
    // Format kinds: the scale kinds of the painters, logarithmic sharing the linear one.
    static constexpr int32_t kCategory = 0;
    static constexpr int32_t kLinear = 1;
    static constexpr int32_t kLogarithmic = 2;
    static constexpr int32_t kPercent = 3;
    static constexpr int32_t kDate = 4;
    static constexpr int32_t kNoKind = 5;
    static constexpr int32_t kKinds = 5;

    ZcAxisScaleBlock();

    // Keeps the current kind's code, installs the new kind's code (a new percent block gets the
    // localised "0.0%").
    void SetFormatKind(int32_t kind);
    [[nodiscard]] int32_t GetFormatKind() const { return kind_; }
    // The code kept for a kind that is not installed, or null.
    ZcString* GetKeptCode(int32_t kind) const;
    [[nodiscard]] int32_t Get3DText() const { return text3D_; }
    void Set3DText(int32_t flag) { text3D_ = flag; }

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    // An empty or missing code drops the format (the value shows in its own text form) and answers 0.
    [[nodiscard]] int32_t SetFormatCode(ZcString* code, int32_t* errorPosition) override;
    using ZcValueBlock::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcAxisScaleBlock& other) const;

  private:
    ZcArray codes_;  // one ZcString (or none) per kind 0-4
    int32_t text3D_ = 0;
    int32_t kind_ = kNoKind;
};
