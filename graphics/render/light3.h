// The lighting model of 3D faces: directional lights (ZcInfLight3), an ambient intensity and an edge
// intensity with an on/off flag (ZcLight3). Intensities are held as floats and in 16.16 fixed point.
#pragma once

#include "framework/objects/array.h"
#include "graphics/geometry/point3d_list.h"
#include "support/constants.h"

// Full intensity in 16.16 fixed point.
inline constexpr int32_t kZcFullShade = 65536;

// [-1, 1]; a value that is not a number becomes 1 or -1 by its sign.
float ZcClampIntensity(float v);
// [0, 1].
float ZcClampEdgeIntensity(float v);
// trunc(v * 65536).
[[nodiscard]] int32_t ZcToFixed16(float v);

class ZcInfLight3 : public ZcObject {
    ZC_DECLARE_CLASS(ZcInfLight3)

  public:
    ZcInfLight3() : ZcInfLight3(ZcVector3D(0, 0, 1), 1.0f) {}
    ZcInfLight3(const ZcVector3D& direction, float intensity);

    void SetDirection(const ZcVector3D& direction);
    // Copies the unit direction and the intensity; the raw direction follows the unit direction.
    [[nodiscard]] int32_t AssignMembers(const ZcInfLight3& other);

    const ZcVector3D& GetRawDirection() const { return raw_; }
    const ZcVector3D& GetDirection() const { return unit_; }
    // The unit vector a stored direction stands for.
    static ZcVector3D StoredUnit(const ZcVector3D& v);
    float GetIntensity() const { return intensity_; }
    [[nodiscard]] int32_t GetFixedIntensity() const { return fixed_; }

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

    // 17: 0 when unit directions and intensities are equal, else 1.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcInfLight3& other) const;

  private:
    void SetIntensity(float v);

    ZcVector3D raw_;
    ZcVector3D unit_;
    float intensity_ = 1.0f;
    int32_t fixed_ = kZcFullShade;
};

class ZcLight3 : public ZcObject {
    ZC_DECLARE_CLASS(ZcLight3)

  public:
    ZcLight3() : ZcLight3(0.15f, 0.5f, -1) {}
    ZcLight3(float ambient, float edge, int32_t edgeOn);
    ZcLight3(const ZcLight3&) = delete;
    // Shares the other model's light objects; 0 or the light array's error.
    int32_t operator=(const ZcLight3& other);

    [[nodiscard]] int32_t AddLight(const ZcVector3D& direction, float intensity);
    // The first light of that intensity whose direction is within a cosine of 0.999 takes the last
    // light's members, and the last slot is dropped; ZC_E_NOTFOUND when none matches.
    [[nodiscard]] int32_t RemoveLight(const ZcVector3D& direction, float intensity);
    [[nodiscard]] int32_t RemoveLightAt(int32_t slot);

    [[nodiscard]] int32_t GetLightCount() const { return lights_.GetSize(); }
    ZcInfLight3* GetLight(int32_t slot) const { return static_cast<ZcInfLight3*>(lights_.GetAtIndex(slot)); }
    float GetAmbient() const { return ambient_; }
    [[nodiscard]] int32_t GetAmbientFixed() const { return ambientFixed_; }
    void SetAmbientFixed(int32_t fixed) { ambientFixed_ = fixed; }
    float GetEdge() const { return edge_; }
    [[nodiscard]] int32_t GetEdgeFixed() const { return edgeFixed_; }
    [[nodiscard]] int32_t IsEdgeOn() const { return edgeOn_; }
    void SetAmbient(float ambient);
    void SetEdge(float edge, int32_t on);

    // Shade of a face whose unit normal (turned by the view's orientation only) is n: 0..65536.
    [[nodiscard]] int32_t ComputeShade(const ZcVector3D& n) const;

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

    // 17: by address: two models are equal only when they are the same object.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcLight3& other) const;

  private:
    ZcArray lights_;
    float ambient_ = 1.0f;
    int32_t ambientFixed_ = kZcFullShade;
    float edge_ = 0.0f;
    int32_t edgeFixed_ = -1;
    int32_t edgeOn_ = 0;
};
