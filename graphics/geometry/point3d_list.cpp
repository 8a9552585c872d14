/*
 * Vector arithmetic, and a list of 3D points kept as a chain of blocks, one contour per block. Add
 * extends the newest block, while AddChained first opens another one unless the head is still
 * empty. Building from a path and reading from an archive both go through these two, so they yield
 * the same block structure.
 */
#include "graphics/geometry/point3d_list.h"

#include <cmath>

#include "graphics/geometry/path.h"
#include "graphics/geometry/store.h"

float ZcVector3D::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

ZcVector3D& ZcVector3D::SetNormalized(const ZcVector3D& v) {
    const float len = v.Length();
    // Built as a temporary from v, so v may be this very object; (3, 4, 0) has length 5 and gives
    // (0.6, 0.8, 0).
    if (len != 0.0f) *this = ZcVector3D(v.x / len, v.y / len, v.z / len);
    return *this;
}

ZcVector3D& ZcVector3D::SetCross(const ZcVector3D& a, const ZcVector3D& b) {
    *this = ZcVector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    return *this;
}

float ZcVector3D::CosAngle(const ZcVector3D& other) const {
    // Both start as zero vectors and stay so when their source has no length, which makes the dot
    // product 0.
    ZcVector3D a, b;
    a.SetNormalized(*this);
    b.SetNormalized(other);
    return a.Dot(b);
}

ZcPoint3DList::ZcPoint3DList(const ZcPath& path) {
    for (const ZcPath* s = &path; s; s = s->Next()) {
        for (uint32_t i = 0; i < s->Count(); ++i) {
            const ZcPoint3D p((*s)[i].x, (*s)[i].y, 0.0f);
            // A constructor has no status to return, so a failed add leaves a list cut short at
            // that point.
            if ((i == 0 ? AddChained(p) : Add(p)) != ZC_OK) return;
        }
    }
}

int32_t ZcPoint3DList::Add(const ZcPoint3D& p) {
    return Newest()->points_.Append(p);
}

int32_t ZcPoint3DList::AddChained(const ZcPoint3D& p) {
    if (points_.Count() == 0) {
        // An empty head may still have blocks chained to it; they go too, so the new contour
        // starts a fresh list.
        RemoveAll(1);
        return Add(p);
    }
    const int32_t st = LinkNewBlock();
    return st != ZC_OK ? st : Add(p);
}

void ZcPoint3DList::RemoveAll(int32_t freeArray) {
    if (freeArray)
        points_.Clear();
    else
        points_.Empty();
    DeleteChain();
}

// Solves n . (q - p1) = 0 for z, n being the normal. With points (0,0,0), (1,0,0), (0,1,1), n is
// (0,-1,1), so p = (5,2) gives z = 2.
int32_t ZcPoint3DList::PlaneZAt(const ZcPointF& p, ZcPoint3D* q) const {
    if (points_.Count() < 3) return 0;
    const ZcPoint3D& p0 = points_[0];
    const ZcPoint3D& p1 = points_[1];
    const ZcPoint3D& p2 = points_[2];
    ZcVector3D n;
    n.SetCross(ZcVector3D(p2 - p1), ZcVector3D(p0 - p1));
    // The plane is vertical or the three points are collinear, so no single z exists.
    if (n.z == 0.0f) return 0;
    *q = ZcPoint3D(p.x, p.y, (p1.z * n.z - (p.x - p1.x) * n.x - (p.y - p1.y) * n.y) / n.z);
    return 1;
}

namespace {
constexpr int32_t kListVersion = 1;
}

int32_t ZcPoint3DList::ReadBody(ZcArchive& ar, int32_t) {
    RemoveAll(1);
    int32_t addError = ZC_OK;
    uint32_t blocks = 0;
    if (ar.IsHealthy()) ar.ReadUInt16(blocks);
    for (uint32_t b = 0; b < blocks && ar.IsHealthy(); ++b) {
        uint32_t n = 0;
        ar.ReadUInt16(n);
        // A stored count of 0 opens no block, so empty blocks are not recreated.
        for (uint32_t i = 0; i < n && ar.IsHealthy(); ++i) {
            ZcPoint3D p;
            p.Read(ar);
            // After the first failed add the points are still read, but no longer added.
            if (ar.IsHealthy() && addError == ZC_OK) addError = i == 0 ? AddChained(p) : Add(p);
        }
    }
    // Reported only now, so that a failed add does not stop the loops before the stored points are
    // consumed.
    ar.SetError(addError);
    return ZcEndLevel(ar);
}

int32_t ZcPoint3DList::WriteBody(ZcArchive& ar) const {
    return ZcWriteBlocks(ar, *this);
}

int32_t ZcPoint3DList::Read(ZcArchive& ar) {
    // A version above kListVersion never reaches ReadBody, so the list then keeps its old points.
    return ZcReadVersioned(ar, kListVersion, *this);
}
int32_t ZcPoint3DList::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kListVersion, *this);
}
