// 3D vectors and 3D point lists (polygons, polylines and glyph contours for the render driver).
#pragma once

#include "graphics/geometry/block_array.h"
#include "graphics/geometry/box3d.h"
#include "graphics/geometry/chained_blocks.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"

class ZcPath;

struct ZcVector3D : ZcPoint3D {
    constexpr ZcVector3D() = default;
    constexpr ZcVector3D(float px, float py, float pz) : ZcPoint3D(px, py, pz) {}
    constexpr explicit ZcVector3D(const ZcPoint3D& p) : ZcPoint3D(p) {}

    float Length() const;
    // this := v / |v|; a zero vector leaves this unchanged.
    ZcVector3D& SetNormalized(const ZcVector3D& v);
    ZcVector3D& SetCross(const ZcVector3D& a, const ZcVector3D& b);
    // Dot product of the normalised vectors; 0 when either is zero.
    float CosAngle(const ZcVector3D& other) const;
    float Dot(const ZcVector3D& o) const { return x * o.x + y * o.y + z * o.z; }
};

class ZcPoint3DList : public ZcChainedBlocks<ZcPoint3DList> {
  public:
    // A block holds at most this many points.
    static constexpr uint32_t kMaxPoints = 4068;

    ZcPoint3DList() = default;
    explicit ZcPoint3DList(const ZcPath& path);
    ~ZcPoint3DList() { RemoveAll(1); }

    [[nodiscard]] int32_t Add(const ZcPoint3D& p);
    [[nodiscard]] int32_t AddChained(const ZcPoint3D& p);
    // Count 0 (the heap array freed only with the flag); every chained block destroyed.
    void RemoveAll(int32_t freeArray);
    [[nodiscard]] int32_t GetBlockCount() const { return CountBlocks(); }
    // z of the plane through the first block's points 0-2 at p: 1 and q written, or 0.
    [[nodiscard]] int32_t PlaneZAt(const ZcPointF& p, ZcPoint3D* q) const;

    uint32_t Count() const { return points_.Count(); }
    uint32_t Capacity() const { return points_.Capacity(); }
    const ZcPoint3D& operator[](uint32_t i) const { return points_[i]; }
    ZcPoint3D& operator[](uint32_t i) { return points_[i]; }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;

  private:
    ZcBlockArray<ZcPoint3D, kMaxPoints> points_;
};
