// 3D points (float, plot space).
#pragma once

#include "graphics/geometry/point.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"

// Also the base of ZcVector3D, which adds operations but no fields.
struct ZcPoint3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr ZcPoint3D() = default;
    constexpr ZcPoint3D(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Explicit so that a flat point gains its z of 0 only where the caller asks for it.
    constexpr explicit ZcPoint3D(const ZcPointF& p) : x(p.x), y(p.y), z(0.0f) {}
    // z is not listed, so its member initialiser sets it to 0; large int32 coordinates may round
    // as they become float.
    constexpr explicit ZcPoint3D(const ZcPoint& p) : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}

    constexpr ZcPoint3D operator+(const ZcPoint3D& p) const { return {x + p.x, y + p.y, z + p.z}; }
    constexpr ZcPoint3D operator-(const ZcPoint3D& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr ZcPoint3D operator+=(const ZcPoint3D& p) {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    constexpr ZcPoint3D operator-=(const ZcPoint3D& p) {
        x -= p.x;
        y -= p.y;
        z -= p.z;
        return *this;
    }
    constexpr ZcPoint3D operator*(float f) const { return {x * f, y * f, z * f}; }
    // f is not checked, so callers must rule out 0 if they need finite results.
    constexpr ZcPoint3D operator/(float f) const { return {x / f, y / f, z / f}; }

    // out must have room for three floats.
    void Get(float out[3]) const {
        out[0] = x;
        out[1] = y;
        out[2] = z;
    }
    void Set(const float in[3]) {
        x = in[0];
        y = in[1];
        z = in[2];
    }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

static_assert(sizeof(ZcPoint3D) == 12);
