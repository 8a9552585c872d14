// ZcPointAttributes: the marker of a data point: shape, pen, fill colour, size, whether it is shown, and
// an optional picture drawn in the shape's place. A plain value class, copied by value.
#pragma once

#include "graphics/attributes/color.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point3d_list.h"
#include "graphics/geometry/store.h"
#include "graphics/pictures/picture.h"
#include "support/constants.h"
#include "zcchart/zc_records_marker.h"

class ZcGraphicsDriver;

enum ZcMarkerStyle : int32_t {
    ZcMarkerDash = 0,
    ZcMarkerPlus = 1,
    ZcMarkerX = 2,
    ZcMarkerStar = 3,
    ZcMarkerCircle = 4,
    ZcMarkerSquare = 5,
    ZcMarkerDiamond = 6,
    ZcMarkerUpTriangle = 7,
    ZcMarkerDownTriangle = 8,
    ZcMarkerFilledCircle = 9,
    ZcMarkerFilledSquare = 10,
    ZcMarkerFilledDiamond = 11,
    ZcMarkerFilledUpTriangle = 12,
    ZcMarkerFilledDownTriangle = 13,
    ZcMarkerBall = 14,
    ZcMarkerNone = 15,  // kept from the host's record, drawn as nothing
};

class ZcPointAttributes {
  public:
    static constexpr int32_t kVersion = 2;

    ZcPointAttributes();
    ZcPointAttributes(const ZcPointAttributes& other);
    ZcPointAttributes& operator=(const ZcPointAttributes& other);

    void SetDefaults();
    [[nodiscard]] int32_t GetDeviceRadius(float factor, int32_t resolution) const;
    // 0 drawn (or nothing to draw), ZC_E_DEVICE when the deciding operation failed.
    [[nodiscard]] int32_t DrawMarker(ZcGraphicsDriver* driver, const ZcPointF& point, int32_t force) const;
    [[nodiscard]] int32_t DrawMarker3D(ZcGraphicsDriver* driver, const ZcPoint3D& point, int32_t force) const;

    void GetExported(ZcChMarker* out) const;
    void GetExportedEx(ZcChMarkerEx* out);
    void SetExported(const ZcChMarker& in);
    [[nodiscard]] int32_t SetExportedEx(ZcChMarkerEx& in);

    [[nodiscard]] virtual int32_t IsStorable() const { return kZcTrue; }
    virtual int32_t ReadBody(ZcArchive& ar, int32_t version);
    virtual int32_t WriteBody(ZcArchive& ar) const;
    virtual int32_t Read(ZcArchive& ar);
    virtual int32_t Write(ZcArchive& ar) const;

    int32_t style = ZcMarkerX;
    ZcPen pen;
    float size = 200.0f;  // twips, the full width and height
    int32_t shown = 0;
    ZcColor fillColor;
    ZcPicture picture;

  private:
    [[nodiscard]] int32_t DrawShape(ZcGraphicsDriver& d, const ZcPoint& c) const;
    [[nodiscard]] int32_t DrawBall(ZcGraphicsDriver& d, const ZcPoint& c, const ZcPoint& r1) const;
};
