// Stored forms of the geometry and attribute value classes on arbitrary bytes: the first byte picks the
// reader, the rest is the stream. A read answers a status and never crashes, hangs, leaks or reads out of
// bounds; what was read is then used (merged, stroked, fitted, walked) and must end as well.
#include <cstdint>
#include <cstdlib>

#include "framework/objects/archive.h"
#include "framework/streams/memory_stream.h"
#include "graphics/attributes/brush.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/path.h"
#include "graphics/geometry/point3d_list.h"
#include "graphics/render/pen_stroker.h"
#include "graphics/render/view3d.h"

namespace {

// Builds geometry, attribute and 3D view objects from a byte stream and runs calculations on them.
// The first byte modulo 7 picks the kind, and one archive over the remaining bytes feeds
// everything that follows. UsePath and UseView go on reading where their caller stopped, so pen,
// boxes and target come from the bytes behind the path or the view parameters. Strokes end in a
// target that only counts its pieces.
struct CountingTarget : ZcStrokeTarget {
    int64_t pieces = 0;
    void SetError(int32_t) override {}
    // The comma counts first and then returns -1, whatever the count is.
    int32_t DrawPolygon(const ZcPointFList&, const ZcBrush&, const ZcPen&) override { return ++pieces, -1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return ++pieces, -1; }
};

// Adds up Count() along the Next() chain, so the limits in UsePath see the whole path.
uint32_t TotalEntries(const ZcPath& p) {
    uint32_t n = 0;
    for (const ZcPath* s = &p; s; s = s->Next()) n += s->Count();
    return n;
}

void UsePath(ZcArchive& ar, ZcPath& path) {
    ZcPen pen;
    pen.Read(ar);
    // Limits the work below, as a short stream can still describe a costly figure.
    if (TotalEntries(path) > 256 || path.CountBlocks() > 32) return;
    CountingTarget target;
    ZcPenStroker stroker(&target);
    ZcPath scratch;
    ZcWaive(stroker.StrokePolylines(&path, pen, pen.join & 4, scratch, -1), "a damaged input may be refused");
    // The second stroke has a tighter limit, 32 entries instead of 256.
    if (TotalEntries(path) <= 32 && (pen.style == 1 || pen.style == 9)) {
        ZcPath collected;
        ZcWaive(stroker.StrokePolylines(&path, pen, 0, collected, 0), "a damaged input may be refused");
    }
    // Comes last, so both strokes see the path as it was before merging.
    ZcWaive(path.MergeOverlapping(-1), "a damaged input may be refused");
}

void UseView(ZcArchive& ar, ZcViewParams3D& params) {
    ZcBox3D box, margins;
    ZcRectF target;
    float minSize = 0;
    box.Read(ar);
    margins.Read(ar);
    target.Read(ar);
    ar.Read4(minSize);
    ZcView3D view;
    // Assigns the base part only; what ZcView3D adds keeps its constructed state.
    static_cast<ZcViewParams3D&>(view) = params;
    ZcBox3D outer;
    // Margins are read in any case, so the stream layout does not depend on mode, but are passed
    // only with bit 8 set: mode 10 passes them, mode 7 passes null.
    ZcWaive(view.FitToTarget(target, minSize, (params.mode & 8) ? &margins : nullptr, box, outer),
            "a damaged input may be refused");
    view.SetDeviceMapping(target.p1, target.p2, {96, 96}, 1);
    view.DistanceTo(box.p1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The selector needs one byte, and size - 1 would wrap at zero.
    if (size < 1) return 0;
    ZcMemoryStream in(data + 1, size - 1);
    ZcDataArchive da(&in);
    ZcArchive ar(&da, false);
    switch (data[0] % 7) {
        case 0: {
            ZcPointFList list;
            list.Read(ar);
            ZcWaive(list.ContainsPoint({1, 1}, 0), "a damaged input may be refused");
            ZcPath asPath(list);
            break;
        }
        case 1: {
            ZcPath path;
            // Only a path that was read without error is used; the list in case 0 is used whatever
            // its read answered.
            if (path.Read(ar) == ZC_OK) UsePath(ar, path);
            break;
        }
        case 2: {
            ZcPoint3DList list;
            list.Read(ar);
            ZcPoint3D q;
            ZcWaive(list.PlaneZAt({1, 2}, &q), "a damaged input may be refused");
            break;
        }
        case 3: {
            ZcViewParams3D params;
            if (params.Read(ar) == ZC_OK) UseView(ar, params);
            break;
        }
        case 4: {
            ZcColor c;
            ZcBrush b;
            ZcPen p;
            ar >> c >> b >> p;
            ZcBrush scaled;
            scaled.Scale(b, p.style * 977);
            break;
        }
        case 5: {
            ZcArcF arc;
            int32_t kind = 0, step = 0;
            arc.Read(ar);
            ar.ReadInt16(kind).ReadInt16(step);
            ZcPointFList points;
            ZcWaive(arc.AppendPoints(kind, points, step), "a damaged input may be refused");
            // The cast reaches the base class's two-argument overload, which appends to the same
            // list as the arc did.
            ZcWaive(static_cast<const ZcEllipseF&>(arc).AppendPoints(points, step),
                    "a damaged input may be refused");
            break;
        }
        default: {
            ZcPath a, b;
            a.Read(ar);
            b.Read(ar);
            // Bounds the cost of the union.
            if (a.Count() <= 128 && b.Count() <= 128)
                ZcWaive(ZcPathUnion(a, b, 1), "a damaged input may be refused");
            break;
        }
    }
    return 0;
}
