// Bodies of the render driver's extruded solids: the ribbon (a polyline of the local plane pushed along
// local z) and the extruded outline, whose side faces are put into a back-to-front order by a pairwise
// depth comparison. Its working memory comes from two block pools that live for one call.
#pragma once

#include <cstdint>
#include <new>

#include "graphics/geometry/box3d.h"
#include "graphics/geometry/point3d_list.h"

struct ZcBrush;
struct ZcPen;
class ZcPath;
class ZcRenderDriver;

// Items handed out from blocks of N, released all at once.
template <class T, uint32_t N>
class ZcBlockPool {
  public:
    ZcBlockPool() = default;
    ~ZcBlockPool() { FreeAll(); }
    ZcBlockPool(const ZcBlockPool&) = delete;
    ZcBlockPool& operator=(const ZcBlockPool&) = delete;

    // Null when a block cannot be had.
    T* Alloc() {
        if (used_ < N) return &newest_->items[used_++];
        Block* b = new (std::nothrow) Block;
        if (!b) return nullptr;
        b->previous = newest_;
        newest_ = b;
        ++blocks_;
        used_ = 0;
        return &newest_->items[used_++];
    }
    void FreeAll() {
        while (newest_) {
            Block* b = newest_;
            newest_ = b->previous;
            delete b;
        }
        used_ = N;
        blocks_ = 0;
    }
    uint32_t BlockCount() const { return blocks_; }

  private:
    struct Block {
        Block* previous = nullptr;
        T items[N];
    };
    Block* newest_ = nullptr;
    uint32_t used_ = N;
    uint32_t blocks_ = 0;
};

struct ZcExtrusionFace;

struct ZcFaceLink {
    ZcExtrusionFace* face = nullptr;
    ZcFaceLink* next = nullptr;
};

struct ZcExtrusionFace {
    ZcPoint3DList corners;  // after the view's projection transform
    ZcBox3D bounds;
    int32_t shade = 0;
    int32_t startCorner = 0;  // -1 when the entry where the face starts is a corner
    int32_t endCorner = 0;
    int32_t sequence = 0;  // consecutive faces of a sub-path differ by 1, sub-paths by 2
    const ZcPath* subPath = nullptr;
    ZcFaceLink* behind = nullptr;   // drawn before this one
    ZcFaceLink* inFront = nullptr;  // drawn after this one
    ZcExtrusionFace* next = nullptr;

    // 0 no order, 1 this face lies behind the other, 2 the other lies behind this one.
    [[nodiscard]] int32_t CompareDepth(const ZcExtrusionFace& other) const;
    // Whether a corner of `other` inside this face decides; `otherBehind` says which lies behind.
    bool CompareByContainment(const ZcExtrusionFace& other, bool& otherBehind) const;
};

class ZcTagObject;

// The part tag a call was made under; while picking, the faces of its untagged sub-paths carry it.
struct ZcCallTag {
    ZcTagObject* object = nullptr;
    void* record = nullptr;
};

class ZcExtrusionBuilder {
  public:
    static constexpr uint32_t kFacesPerBlock = 16;
    static constexpr uint32_t kLinksPerBlock = 32;

    ZcExtrusionFace* AddFace();
    [[nodiscard]] int32_t AddLink(ZcFaceLink*& list, ZcExtrusionFace* face);
    static void RemoveLink(ZcFaceLink*& list, const ZcExtrusionFace* face);

    [[nodiscard]] int32_t BuildFaces(ZcRenderDriver& d, const ZcPath& outline, float depth);
    [[nodiscard]] int32_t OrderFaces();
    [[nodiscard]] int32_t DrawFaces(ZcRenderDriver& d, const ZcBrush& brush, const ZcPen& pen,
                                    int32_t edgesAlongCap0, int32_t edgesAlongFarCap, int32_t edgeIntensity,
                                    const ZcCallTag& tag);

    ZcExtrusionFace* Faces() const { return faces_; }
    uint32_t FaceBlocks() const { return facePool_.BlockCount(); }
    uint32_t LinkBlocks() const { return linkPool_.BlockCount(); }

  private:
    ZcBlockPool<ZcExtrusionFace, kFacesPerBlock> facePool_;
    ZcBlockPool<ZcFaceLink, kLinksPerBlock> linkPool_;
    ZcExtrusionFace* faces_ = nullptr;
};

[[nodiscard]] int32_t ZcDrawRibbon(ZcRenderDriver& d, const ZcPath& polyline, float depth, const ZcPen& pen,
                                   const ZcPen& edgePen);
// 1 drawn, 0 failed with ZC_E_NOMEMORY recorded. Each sub-path's attribute words are its own brush, pen
// (null: the call's) and part-tag object (null: the call's tag; while picking its record is the brush
// used).
[[nodiscard]] int32_t ZcDrawExtrudedPath(ZcRenderDriver& d, const ZcPath& outline, float depth,
                                         const ZcBrush& brush, const ZcPen& pen, int32_t caps);
// With testOnly: 1 when the cap faces the viewer, else 0; otherwise drawn.
[[nodiscard]] int32_t ZcDrawExtrusionCap(ZcRenderDriver& d, const ZcPath& outline, float z,
                                         const ZcBrush& brush, const ZcPen& pen, int32_t testOnly,
                                         const ZcCallTag& tag);
