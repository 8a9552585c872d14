#include "graphics/render/light3.h"

#include <cmath>

#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "support/sat_math.h"

ZC_IMPLEMENT_CLASS(ZcInfLight3, 1, &ZcMakeDefault<ZcInfLight3>, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcLight3, 1, &ZcMakeDefault<ZcLight3>, &ZcObject::ClassInfo)

float ZcClampIntensity(float v) {
    if (std::isnan(v)) return std::signbit(v) ? -1.0f : 1.0f;
    if (v < -1.0f) return -1.0f;
    if (v >= 1.0f) return 1.0f;
    return v;
}

float ZcClampEdgeIntensity(float v) {
    if (std::isnan(v)) return std::signbit(v) ? 0.0f : 1.0f;
    if (v < 0.0f) return 0.0f;
    if (v >= 1.0f) return 1.0f;
    return v;
}

int32_t ZcToFixed16(float v) {
    return static_cast<int32_t>(v * 65536.0f);
}

namespace {

// Class order first, then the members; IsEqual is 1 only for the same class with equal members.
template <class T>
int32_t CompareByMembers(const T& self, const ZcObject* other) {
    if (!other) return 1;
    const int32_t byClass = self.GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : self.CompareMembers(*static_cast<const T*>(other));
}

template <class T>
int32_t EqualByMembers(const T& self, const ZcObject* other) {
    if (!other || other->GetClass()->Compare(&T::ClassInfo) != 0) return 0;
    return self.CompareMembers(*static_cast<const T*>(other)) == 0 ? 1 : 0;
}

}  // namespace

ZcInfLight3::ZcInfLight3(const ZcVector3D& direction, float intensity) {
    SetDirection(direction);
    SetIntensity(intensity);
}

void ZcInfLight3::SetIntensity(float v) {
    intensity_ = ZcClampIntensity(v);
    fixed_ = ZcToFixed16(intensity_);
}

void ZcInfLight3::SetDirection(const ZcVector3D& direction) {
    raw_ = direction;
    unit_ = ZcVector3D();
    unit_.SetNormalized(direction);
}

int32_t ZcInfLight3::AssignMembers(const ZcInfLight3& other) {
    unit_ = other.unit_;
    raw_ = unit_;  // so that the light reports its real direction
    intensity_ = other.intensity_;
    fixed_ = other.fixed_;
    return ZC_OK;
}

int32_t ZcInfLight3::CompareMembers(const ZcInfLight3& o) const {
    return (unit_.x == o.unit_.x && unit_.y == o.unit_.y && unit_.z == o.unit_.z &&
            intensity_ == o.intensity_)
               ? 0
               : 1;
}

int32_t ZcInfLight3::IsEqual(const ZcObject* other) const {
    return EqualByMembers(*this, other);
}
int32_t ZcInfLight3::Compare(const ZcObject* other) const {
    return CompareByMembers(*this, other);
}

ZcObject* ZcInfLight3::Clone() const {
    auto* copy = new (std::nothrow) ZcInfLight3;
    if (copy && copy->AssignMembers(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcInfLight3::NewInstance() const {
    return new (std::nothrow) ZcInfLight3;
}

// Stored form: the unit direction and the intensity, then the ZcObject level. The raw direction is not
// stored; it is set from the unit direction read.
int32_t ZcInfLight3::WriteBody(ZcArchive& ar) {
    unit_.Write(ar);
    ar.Write4(intensity_);
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

// A stored direction is meant as a unit vector: one that is not is made one, and one that names no
// direction (zero or not finite) shines straight into the page, as a new light does.
ZcVector3D ZcInfLight3::StoredUnit(const ZcVector3D& v) {
    const double x = v.x, y = v.y, z = v.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (!std::isfinite(length) || length == 0.0) return ZcVector3D(0, 0, 1);
    return ZcVector3D(static_cast<float>(x / length), static_cast<float>(y / length),
                      static_cast<float>(z / length));
}

int32_t ZcInfLight3::ReadBody(ZcArchive& ar, int32_t) {
    unit_.Read(ar);
    unit_ = StoredUnit(unit_);
    raw_ = unit_;
    float v = intensity_;
    ZcReadField(ar, v);
    SetIntensity(v);
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcInfLight3::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcInfLight3::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

ZcLight3::ZcLight3(float ambient, float edge, int32_t edgeOn) {
    if (ambient < 1.0f && AddLight(ZcVector3D(0, 0, 1), 1.0f) == ZC_OK)
        SetAmbient(ambient);
    else
        SetAmbient(1.0f);
    SetEdge(edge, edgeOn);
}

void ZcLight3::SetAmbient(float ambient) {
    ambient_ = ZcClampIntensity(ambient);
    ambientFixed_ = ZcToFixed16(ambient_);
}

void ZcLight3::SetEdge(float edge, int32_t on) {
    edge_ = ZcClampEdgeIntensity(edge);
    edgeOn_ = on;
    edgeFixed_ = on ? ZcToFixed16(edge_) : -1;
}

int32_t ZcLight3::operator=(const ZcLight3& other) {
    if (IsEqual(&other)) return ZC_OK;
    SetAmbient(other.ambient_);
    SetEdge(other.edge_, other.edgeOn_);
    return lights_.Copy(other.lights_);
}

int32_t ZcLight3::AddLight(const ZcVector3D& direction, float intensity) {
    auto* light = new (std::nothrow) ZcInfLight3(direction, intensity);
    if (!light) return ZC_E_NOMEMORY;
    const int32_t status = lights_.SetAtIndex(lights_.GetSize(), light);
    light->Release();  // the array holds it now (or nobody does)
    return status;
}

int32_t ZcLight3::RemoveLight(const ZcVector3D& direction, float intensity) {
    const int32_t n = lights_.GetSize();
    for (int32_t i = 0; i < n; ++i) {
        ZcInfLight3* light = GetLight(i);
        if (!light || light->GetIntensity() != intensity ||
            !(light->GetDirection().CosAngle(direction) > 0.999f))
            continue;
        if (ZcInfLight3* last = GetLight(n - 1))
            ZcWaive(light->AssignMembers(*last), "a new light short of memory takes the defaults");
        return lights_.SetSize(n - 1);
    }
    return ZC_E_NOTFOUND;
}

int32_t ZcLight3::RemoveLightAt(int32_t slot) {
    ZcObject* removed = nullptr;
    const int32_t status = lights_.RemoveAtIndex(slot, &removed);
    if (status != ZC_OK) return status;
    if (removed) removed->Release();
    return lights_.SetSize(lights_.GetCount());
}

int32_t ZcLight3::ComputeShade(const ZcVector3D& n) const {
    int32_t acc = ambientFixed_;
    for (int32_t i = 0; i < lights_.GetSize() && acc < kZcFullShade; ++i) {
        const ZcInfLight3* light = GetLight(i);
        if (!light) continue;
        const float d = -light->GetDirection().Dot(n);
        // Clamped per light: a direction that is not a unit vector could otherwise overflow the sum.
        if (d > 0.0f)
            acc = ZcSatAdd(acc, ZcTruncToInt32(static_cast<double>(light->GetFixedIntensity()) * d));
    }
    if (acc < 0) return 0;
    return acc >= kZcFullShade ? kZcFullShade : acc;
}

int32_t ZcLight3::CompareMembers(const ZcLight3& other) const {
    return this < &other ? -1 : (this > &other ? 1 : 0);
}

int32_t ZcLight3::IsEqual(const ZcObject* other) const {
    return EqualByMembers(*this, other);
}
int32_t ZcLight3::Compare(const ZcObject* other) const {
    return CompareByMembers(*this, other);
}

ZcObject* ZcLight3::Clone() const {
    return ZcCloneChecked<ZcLight3>([this](ZcLight3& c) { return c = *this; });
}

ZcObject* ZcLight3::NewInstance() const {
    return new (std::nothrow) ZcLight3;
}

// Stored form: the light array as an object, ambient and edge intensities, the edge flag (16 bits),
// then the ZcObject level. Intensities read back are clamped again.
int32_t ZcLight3::WriteBody(ZcArchive& ar) {
    ar.WriteObject(&lights_);
    ar.Write4(ambient_).Write4(edge_).WriteInt16(edgeOn_);
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

int32_t ZcLight3::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) ar >> lights_;
    float ambient = ambient_, edge = edge_;
    int32_t on = edgeOn_;
    ZcReadField(ar, ambient);
    ZcReadField(ar, edge);
    ZcReadField16(ar, on);
    SetAmbient(ambient);
    SetEdge(edge, on);
    // Only lights belong in the array; anything else read from a file is dropped.
    for (int32_t i = lights_.GetSize() - 1; i >= 0; --i) {
        ZcObject* item = lights_.GetAtIndex(i);
        if (!item || !item->IsKindOf(&ZcInfLight3::ClassInfo)) {
            ZcObject* removed = nullptr;
            ZcWaive(lights_.RemoveAtIndex(i, &removed),
                    "the light is known to exist; removing it only shrinks");
            if (removed) removed->Release();
        }
    }
    ZcWaive(lights_.SetSize(lights_.GetCount()), "the array only shrinks");
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcLight3::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcLight3::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
