/*
 * Turns a FreeType outline into the byte records that GGO_NATIVE callers read, together with the
 * glyph's cell metrics. GlyphOutline answers from the font's cache or calls MakeOutline, which
 * runs FT_Outline_Decompose with kFuncs forwarding each segment to a NativeBuilder. The builder
 * appends to one byte vector, patches sizes and counts in place and widens its bounds with each
 * point. Finish has to run after the last segment, because a contour's size is known only then.
 * Cubic points are mapped before they are split, so the tolerance holds in logical units.
 */
#include "platform/fonts/glyph_outline.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pl::fonts {
namespace {

// A record's point count is 16 bits.
constexpr WORD kMaxPoints = 0xFFFF;

// Cubic segments are converted within this many logical units.
constexpr double kCubicTolerance = 0.1;

double FixedToDouble(const FIXED& f) {
    return f.value + f.fract / 65536.0;
}

// Rounds to the nearest 1/65536 and saturates at the 32-bit limits. Only the high half is signed,
// so -0.5 becomes bits 0xFFFF8000: value -1 plus fract 0x8000.
FIXED ToFixed(double v) {
    const double scaled = std::clamp(std::round(v * 65536.0), -2147483648.0, 2147483647.0);
    const auto bits = static_cast<uint32_t>(static_cast<int32_t>(scaled));
    return FIXED{static_cast<WORD>(bits & 0xFFFF), static_cast<SHORT>(static_cast<int16_t>(bits >> 16))};
}

// Positions are kept as offsets into bytes_, not pointers, because growing the vector can move its
// storage. last_ and last_control_ stay in unmapped font units, where ConicTo compares whole
// numbers.
class NativeBuilder {
  public:
    NativeBuilder(double scale, const MAT2& m)
        : scale_(scale),
          m11_(FixedToDouble(m.eM11)),
          m12_(FixedToDouble(m.eM12)),
          m21_(FixedToDouble(m.eM21)),
          m22_(FixedToDouble(m.eM22)) {}

    std::vector<uint8_t>& Bytes() { return bytes_; }
    bool Empty() const { return !any_point_; }
    double MinX() const { return min_x_; }
    double MaxX() const { return max_x_; }
    double MinY() const { return min_y_; }
    double MaxY() const { return max_y_; }
    // Scales first, then multiplies the row vector (x, y) by the matrix, so eM21 feeds y into x
    // and eM12 feeds x into y.
    PointD Map(double x, double y) const {
        x *= scale_;
        y *= scale_;
        return PointD{x * m11_ + y * m21_, x * m12_ + y * m22_};
    }

    void MoveTo(const FT_Vector& v) {
        Finish();
        header_at_ = bytes_.size();
        bytes_.resize(bytes_.size() + sizeof(TTPOLYGONHEADER));
        TTPOLYGONHEADER header{0, TT_POLYGON_TYPE, Fx(Map(v.x, v.y))};
        std::memcpy(bytes_.data() + header_at_, &header, sizeof header);
        in_contour_ = true;
        last_ = v;
        last_was_conic_ = false;
    }
    void LineTo(const FT_Vector& v) {
        if (!in_contour_) return;
        // Consecutive lines share a record until its 16-bit count is full; one more point would
        // wrap the count to 0.
        if (!curve_open_ || curve_type_ != TT_PRIM_LINE || Count() == kMaxPoints) OpenCurve(TT_PRIM_LINE);
        AddPoint(Map(v.x, v.y));
        last_ = v;
        last_was_conic_ = false;
    }
    void ConicTo(const FT_Vector& c, const FT_Vector& v) {
        if (!in_contour_) return;
        // A spline record lists control points only; the on-curve point between two is their midpoint.
        const bool implied = last_was_conic_ && curve_open_ && curve_type_ == TT_PRIM_QSPLINE &&
                             Count() < kMaxPoints && std::abs(2 * last_.x - (last_control_.x + c.x)) <= 1 &&
                             std::abs(2 * last_.y - (last_control_.y + c.y)) <= 1;
        // The slack of 1 allows for a midpoint cut to a whole number: controls at x 3 and 4 give
        // 3, and 2 * 3 - 7 is -1. Dropping one point and adding two grows the count by one, so any
        // count below the limit has room.
        if (implied) {
            DropPoint();
        } else {
            OpenCurve(TT_PRIM_QSPLINE);
        }
        AddPoint(Map(c.x, c.y));
        AddPoint(Map(v.x, v.y));
        last_control_ = c;
        last_ = v;
        last_was_conic_ = true;
    }
    void CubicTo(const FT_Vector& c1, const FT_Vector& c2, const FT_Vector& v) {
        if (!in_contour_) return;
        std::vector<PointD> pieces;
        CubicToQuadratics(Map(last_.x, last_.y), Map(c1.x, c1.y), Map(c2.x, c2.y), Map(v.x, v.y),
                          kCubicTolerance, pieces);
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
            // Each piece gets its own record, because its end is generally not the midpoint of the
            // neighbouring controls, which a shared record would imply.
            OpenCurve(TT_PRIM_QSPLINE);
            AddPoint(pieces[i]);
            AddPoint(pieces[i + 1]);
        }
        last_ = v;
        // last_control_ is stale after a cubic, so a following conic must not join on it.
        last_was_conic_ = false;
    }
    // Writes the contour's size, header included, over the 0 that MoveTo left. A repeated call
    // does nothing.
    void Finish() {
        if (!in_contour_) return;
        curve_open_ = false;
        const auto cb = static_cast<DWORD>(bytes_.size() - header_at_);
        std::memcpy(bytes_.data() + header_at_ + offsetof(TTPOLYGONHEADER, cb), &cb, sizeof cb);
        in_contour_ = false;
    }

  private:
    POINTFX Fx(PointD p) {
        Extend(p);
        return POINTFX{ToFixed(p.x), ToFixed(p.y)};
    }
    // Bounds cover control points as well as curve ends. DropPoint undoes nothing here: the
    // dropped point lies at, or within half a font unit of, the midpoint of two counted controls.
    void Extend(PointD p) {
        min_x_ = any_point_ ? std::min(min_x_, p.x) : p.x;
        max_x_ = any_point_ ? std::max(max_x_, p.x) : p.x;
        min_y_ = any_point_ ? std::min(min_y_, p.y) : p.y;
        max_y_ = any_point_ ? std::max(max_y_, p.y) : p.y;
        any_point_ = true;
    }
    void OpenCurve(WORD type) {
        curve_at_ = bytes_.size();
        const WORD head[2] = {type, 0};
        bytes_.resize(bytes_.size() + sizeof head);
        std::memcpy(bytes_.data() + curve_at_, head, sizeof head);
        curve_open_ = true;
        curve_type_ = type;
    }
    void AddPoint(PointD p) {
        const POINTFX fx = Fx(p);
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof fx);
        std::memcpy(bytes_.data() + at, &fx, sizeof fx);
        SetCount(Count() + 1);
    }
    void DropPoint() {
        bytes_.resize(bytes_.size() - sizeof(POINTFX));
        SetCount(Count() - 1);
    }
    WORD Count() const {
        WORD n;
        std::memcpy(&n, bytes_.data() + curve_at_ + sizeof(WORD), sizeof n);
        return n;
    }
    void SetCount(WORD n) { std::memcpy(bytes_.data() + curve_at_ + sizeof(WORD), &n, sizeof n); }

    double scale_, m11_, m12_, m21_, m22_;
    std::vector<uint8_t> bytes_;
    std::size_t header_at_ = 0, curve_at_ = 0;
    bool in_contour_ = false, curve_open_ = false;
    WORD curve_type_ = 0;
    FT_Vector last_{}, last_control_{};
    bool last_was_conic_ = false;
    bool any_point_ = false;
    double min_x_ = 0, max_x_ = 0, min_y_ = 0, max_y_ = 0;
};

NativeBuilder& B(void* user) {
    return *static_cast<NativeBuilder*>(user);
}

// The comma operator makes each callback return 0; another value would stop the decomposition with
// an error. The closing zeros are shift and delta, so coordinates arrive unchanged.
const FT_Outline_Funcs kFuncs = {
    [](const FT_Vector* to, void* u) { return B(u).MoveTo(*to), 0; },
    [](const FT_Vector* to, void* u) { return B(u).LineTo(*to), 0; },
    [](const FT_Vector* c, const FT_Vector* to, void* u) { return B(u).ConicTo(*c, *to), 0; },
    [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
        return B(u).CubicTo(*c1, *c2, *to), 0;
    },
    0,
    0,
};

SHORT ClampShort(double v) {
    return static_cast<SHORT>(std::clamp(ZcTruncToInt32(std::round(v)), -32768, 32767));
}

}  // namespace

void CubicToQuadratics(PointD p0, PointD p1, PointD p2, PointD p3, double tolerance,
                       std::vector<PointD>& out) {
    // A quadratic through the ends with control (3(p1 + p2) - (p0 + p3)) / 4 is off by at most
    // sqrt(3) / 36 * |p3 - 3 p2 + 3 p1 - p0|; n pieces divide that by n cubed.
    const double dx = p3.x - 3 * p2.x + 3 * p1.x - p0.x, dy = p3.y - 3 * p2.y + 3 * p1.y - p0.y;
    const double err = std::sqrt(3.0) / 36.0 * std::hypot(dx, dy);
    const double ratio = tolerance > 0 ? err / tolerance : 1.0;
    // The error falls with the cube of n, hence the cube root. The S bend (0,0), (0,1000),
    // (1000,-1000), (1000,0) at tolerance 0.1 has err about 304, ratio about 3043 and n 15. A
    // straight, evenly spaced cubic has err 0 and still gets one piece.
    const int n =
        std::isfinite(ratio) ? std::clamp(static_cast<int>(std::ceil(std::cbrt(ratio))), 1, 64) : 64;
    auto at = [&](double t) {
        const double u = 1 - t;
        return PointD{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                      u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
    };
    auto slope = [&](double t) {
        const double u = 1 - t;
        return PointD{3 * (u * u * (p1.x - p0.x) + 2 * u * t * (p2.x - p1.x) + t * t * (p3.x - p2.x)),
                      3 * (u * u * (p1.y - p0.y) + 2 * u * t * (p2.y - p1.y) + t * t * (p3.y - p2.y))};
    };
    for (int i = 0; i < n; ++i) {
        const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n, h = (t1 - t0) / 3;
        // The outer ends are taken as given, not evaluated, so rounding cannot open a gap to the
        // next segment.
        const PointD q0 = i == 0 ? p0 : at(t0), q3 = i + 1 == n ? p3 : at(t1);
        const PointD d0 = slope(t0), d1 = slope(t1);
        // A third of the step times the slope gives the inner controls of the cubic over t0..t1.
        const PointD q1{q0.x + h * d0.x, q0.y + h * d0.y}, q2{q3.x - h * d1.x, q3.y - h * d1.y};
        out.push_back(
            PointD{(3 * (q1.x + q2.x) - (q0.x + q3.x)) / 4, (3 * (q1.y + q2.y) - (q0.y + q3.y)) / 4});
        out.push_back(q3);
    }
}

namespace {

bool IsIdentity(const MAT2& m) {
    return m.eM11.value == 1 && m.eM11.fract == 0 && m.eM12.value == 0 && m.eM12.fract == 0 &&
           m.eM21.value == 0 && m.eM21.fract == 0 && m.eM22.value == 1 && m.eM22.fract == 0;
}

// The glyph's metrics and native records under the matrix, from the fallback face where the font's own
// lacks the character, as text draws it; false when the face has no outline for it.
bool MakeOutline(FontData& font, uint32_t code_point, const MAT2& matrix, FontData::Outline& made) {
    uint32_t glyph = 0;
    FontData& drawn = font.ForChar(code_point, glyph);
    Face& face = *drawn.face;
    const int32_t advance = face.Box(glyph, drawn.synth).advance;  // before the outline: it reloads the glyph
    const FT_Outline* outline = face.Outline(glyph, drawn.synth);
    if (!outline) return false;
    NativeBuilder builder(drawn.scale, matrix);
    if (FT_Outline_Decompose(const_cast<FT_Outline*>(outline), &kFuncs, &builder) != 0) return false;
    builder.Finish();

    GLYPHMETRICS& metrics = made.metrics;
    metrics = GLYPHMETRICS{};
    if (!builder.Empty()) {
        // Rounded outwards to whole units: x from 10.2 to 20.1 gives left 10 and width 11.
        const double left = std::floor(builder.MinX()), top = std::ceil(builder.MaxY());
        metrics.gmBlackBoxX = static_cast<UINT>(ZcTruncToInt32(std::ceil(builder.MaxX()) - left));
        metrics.gmBlackBoxY = static_cast<UINT>(ZcTruncToInt32(top - std::floor(builder.MinY())));
        metrics.gmptGlyphOrigin = POINT{ZcTruncToInt32(left), ZcTruncToInt32(top)};
    }
    // Set even for a glyph without points, such as a space, whose box stays zero.
    const PointD inc = builder.Map(advance, 0);
    metrics.gmCellIncX = ClampShort(inc.x);
    metrics.gmCellIncY = ClampShort(inc.y);
    made.bytes = builder.Bytes();
    // The size is returned as a DWORD, whose largest value is GDI_ERROR.
    return made.bytes.size() <= std::numeric_limits<DWORD>::max() - 1;
}

}  // namespace

DWORD GlyphOutline(FontData& font, uint32_t code_point, UINT format, GLYPHMETRICS& metrics, DWORD bytes,
                   void* buffer, const MAT2& matrix) {
    if (format != GGO_METRICS && format != GGO_NATIVE) return GDI_ERROR;
    FontData::Outline made;
    const FontData::Outline* outline = &made;
    // Only identity outlines are kept, because the key is the code point alone; other matrices are
    // built anew on each call. The entry sits in the font asked for, even when a fallback face
    // drew it.
    if (IsIdentity(matrix)) {
        if (auto it = font.outlines.find(code_point); it != font.outlines.end()) {
            outline = &it->second;
        } else {
            if (!MakeOutline(font, code_point, matrix, made)) return GDI_ERROR;
            outline = &font.outlines.emplace(code_point, std::move(made)).first->second;
        }
    } else if (!MakeOutline(font, code_point, matrix, made)) {
        return GDI_ERROR;
    }
    // Written before the buffer is checked, so a size query or a buffer too small still fills the
    // metrics; a failed build leaves them alone.
    metrics = outline->metrics;
    if (format == GGO_METRICS) return 0;
    const std::vector<uint8_t>& out = outline->bytes;
    if (!buffer || bytes == 0) return static_cast<DWORD>(out.size());
    if (bytes < out.size()) return GDI_ERROR;
    std::memcpy(buffer, out.data(), out.size());
    return static_cast<DWORD>(out.size());
}

}  // namespace pl::fonts
