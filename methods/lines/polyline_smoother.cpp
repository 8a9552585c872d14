#include "methods/lines/polyline_smoother.h"

#include <cmath>
#include <new>

#include "graphics/geometry/angle.h"
#include "zcchart/zc_status.h"

namespace {

struct Vec {
    double x = 0.0, y = 0.0;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
Vec Of(const ZcPointF& p) {
    return {p.x, p.y};
}
Vec Mid(Vec a, Vec b) {
    return (a + b) * 0.5;
}

bool IsVertex(const ZcPathPoint& p) {
    return (p.flags & ZcPathPoint::kKeep) != 0;
}

class Builder {
  public:
    Builder(std::vector<ZcPathPoint>& out, int32_t steps) : out_(out), h_(1.0 / steps), n_(steps) {}

    bool Add(Vec p, uint16_t flags) {
        try {
            out_.push_back(
                ZcPathPoint::WithFlags(ZcPointF(static_cast<float>(p.x), static_cast<float>(p.y)), flags));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // B(t) = S + 2t(C - S) + t^2 (S - 2C + E) at t = j/n, j = 1..n.
    bool Quadratic(Vec s, Vec c, Vec e) {
        const Vec a = s - c * 2.0 + e;
        Vec d1 = a * (h_ * h_) + (c - s) * (2.0 * h_);
        const Vec d2 = a * (2.0 * h_ * h_);
        Vec p = s;
        for (int32_t j = 0; j < n_; ++j) {
            p = p + d1;
            d1 = d1 + d2;
            if (!Add(p, 0)) return false;
        }
        return true;
    }
    // The uniform cubic B-spline of the window at t = j/n, j = 1..n.
    bool BSpline(const Vec q[4]) {
        const Vec a = (q[0] * -1.0 + q[1] * 3.0 - q[2] * 3.0 + q[3]) * (1.0 / 6.0);
        const Vec b = (q[0] * 3.0 - q[1] * 6.0 + q[2] * 3.0) * (1.0 / 6.0);
        const Vec c = (q[0] * -3.0 + q[2] * 3.0) * (1.0 / 6.0);
        Vec p = (q[0] + q[1] * 4.0 + q[2]) * (1.0 / 6.0);
        const double h2 = h_ * h_, h3 = h2 * h_;
        Vec d1 = c * h_ + b * h2 + a * h3;
        Vec d2 = b * (2.0 * h2) + a * (6.0 * h3);
        const Vec d3 = a * (6.0 * h3);
        for (int32_t j = 0; j < n_; ++j) {
            p = p + d1;
            d1 = d1 + d2;
            d2 = d2 + d3;
            if (!Add(p, 0)) return false;
        }
        return true;
    }
    // The open curve's last point becomes the last data point.
    bool EndAt(const ZcPathPoint& last) {
        if (!out_.empty()) out_.pop_back();
        return Add(Of(last), last.flags);
    }

  private:
    std::vector<ZcPathPoint>& out_;
    double h_;
    int32_t n_;
};

class Smoother {
  public:
    Smoother(const std::vector<ZcPathPoint>& in, std::vector<ZcPathPoint>& out, int32_t factor,
             int32_t angular)
        : in_(in), n_(static_cast<int32_t>(in.size())), b_(out, factor), angular_(angular) {}

    // Point k, its x brought next to `next` across the end of a closed curve.
    Vec Fixed(int32_t k, int32_t next) const {
        Vec a = Of(in_[static_cast<size_t>(k)]);
        if (!angular_) return a;
        const double bx = in_[static_cast<size_t>(next)].x;
        a.x = bx + (ZcNormalizeDegrees(static_cast<float>(a.x)) - ZcNormalizeDegrees(static_cast<float>(bx)));
        return a;
    }
    Vec P(int32_t k) const { return Of(in_[static_cast<size_t>(k)]); }

    bool QuadraticOpen() {
        if (!b_.Add(P(0), in_[0].flags)) return false;
        Vec s = P(0);
        for (int32_t k = 1; k <= n_ - 2; ++k) {
            const Vec e = k == n_ - 2 ? P(n_ - 1) : Mid(P(k), P(k + 1));
            if (!b_.Quadratic(s, P(k), e)) return false;
            s = e;
        }
        return b_.EndAt(in_[static_cast<size_t>(n_ - 1)]);
    }
    bool QuadraticClosed() {
        const Vec start = Mid(Fixed(n_ - 1, 0), P(0));
        Vec s = start;
        for (int32_t k = 0; k < n_; ++k) {
            const Vec e = k == n_ - 1 ? start : Mid(P(k), P(k + 1));
            if (!b_.Quadratic(s, P(k), e)) return false;
            s = e;
        }
        return true;
    }
    bool BSplineOpen() {
        if (!b_.Add(P(0), in_[0].flags)) return false;
        Vec q[4] = {P(0), P(0), P(0), P(0)};
        for (int32_t k = 1; k <= n_ + 1; ++k) {
            Shift(q, P(k < n_ - 1 ? k : n_ - 1));
            if (!b_.BSpline(q)) return false;
        }
        return b_.EndAt(in_[static_cast<size_t>(n_ - 1)]);
    }
    bool BSplineClosed() {
        Vec q[4] = {Fixed(n_ - 1, 0), P(0), P(1), P(2)};
        if (!b_.BSpline(q)) return false;
        for (int32_t k = 3; k <= n_ + 1; ++k) {
            const int32_t at = k % n_;
            Shift(q, at == k ? P(at) : Fixed(at, (k - 1) % n_));
            if (!b_.BSpline(q)) return false;
        }
        return true;
    }

  private:
    static void Shift(Vec q[4], Vec incoming) {
        q[0] = q[1];
        q[1] = q[2];
        q[2] = q[3];
        q[3] = incoming;
    }

    const std::vector<ZcPathPoint>& in_;
    int32_t n_;
    Builder b_;
    int32_t angular_;
};

void PostByIndex(const std::vector<ZcPathPoint>& in, std::vector<ZcPathPoint>& out, int32_t factor) {
    for (size_t k = 1; k + 2 <= in.size(); ++k) {
        const size_t at = k * static_cast<size_t>(factor);
        if (at + 1 < out.size()) out[at].flags = in[k].flags;
    }
}

// Each data point's flags go to the curve point at its x, inserted where the curve has none within 1.0.
// The curve follows the input, so the search for each point goes on from where the last one stopped; it
// takes the segment whose x range holds the point, whichever way x runs.
int32_t PostByX(const std::vector<ZcPathPoint>& in, std::vector<ZcPathPoint>& out) {
    std::vector<ZcPathPoint> merged;
    try {
        merged.reserve(out.size() + in.size());
    } catch (const std::bad_alloc&) {
        return ZC_E_NOMEMORY;
    }
    // out[seg] is the start of the segment searched and not yet in `merged`.
    size_t seg = 0;
    for (size_t m = 1; m < in.size() && !out.empty(); ++m) {
        const ZcPathPoint& p = in[m];
        for (; seg + 1 < out.size(); ++seg) {
            const float ax = out[seg].x, bx = out[seg + 1].x;
            if (p.x >= std::fmin(ax, bx) && p.x <= std::fmax(ax, bx)) break;
            merged.push_back(out[seg]);
        }
        if (seg + 1 >= out.size()) break;
        ZcPathPoint& a = out[seg];
        ZcPathPoint& b = out[seg + 1];
        // Within 1.0 of both ends (the tripled end of a spline), the nearer one takes them: one marker
        // per data point.
        const float da = std::fabs(p.x - a.x), db = std::fabs(p.x - b.x);
        if (da <= 1.0f && da <= db) {
            a.flags = p.flags;
        } else if (db <= 1.0f) {
            b.flags = p.flags;
        } else {
            // The new point starts the rest of the segment.
            const float y = a.y + (p.x - a.x) / (b.x - a.x) * (b.y - a.y);
            merged.push_back(a);
            a = ZcPathPoint::WithFlags(ZcPointF(p.x, y), p.flags);
        }
    }
    merged.insert(merged.end(), out.begin() + static_cast<std::ptrdiff_t>(seg), out.end());
    out.swap(merged);
    return ZC_OK;
}

// Neighbours closer than the tolerance on both axes merge; a data vertex outlives a curve point and two
// vertices both stay.
void RemoveNearDuplicates(std::vector<ZcPathPoint>& out, int32_t angular) {
    const float tx = angular ? 0.1f : 20.0f, ty = 20.0f;
    size_t kept = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const ZcPathPoint& p = out[i];
        if (kept > 0) {
            ZcPathPoint& last = out[kept - 1];
            if (std::fabs(p.x - last.x) < tx && std::fabs(p.y - last.y) < ty) {
                if (!IsVertex(p)) continue;
                if (!IsVertex(last)) {
                    last = p;
                    continue;
                }
            }
        }
        out[kept++] = p;
    }
    out.resize(kept);
}

}  // namespace

int32_t ZcSmoothPolyline(const std::vector<ZcPathPoint>& in, std::vector<ZcPathPoint>& out, int32_t type,
                         int32_t factor, int32_t postPass, int32_t closed, int32_t angular) {
    out.clear();
    const bool curve = in.size() >= 3 && factor > 0 && (type == ZcSmoothQuadratic || type == ZcSmoothBSpline);
    if (!curve) {
        try {
            out = in;
        } catch (const std::bad_alloc&) {
            return ZC_E_NOMEMORY;
        }
        return ZC_OK;
    }
    Smoother s(in, out, factor, angular);
    bool built = false;
    if (type == ZcSmoothQuadratic)
        built = closed ? s.QuadraticClosed() : s.QuadraticOpen();
    else
        built = closed ? s.BSplineClosed() : s.BSplineOpen();
    if (!built) return ZC_E_NOMEMORY;
    int32_t status = ZC_OK;
    if (postPass == ZcSmoothPostByIndex)
        PostByIndex(in, out, factor);
    else if (postPass == ZcSmoothPostByX)
        status = PostByX(in, out);
    RemoveNearDuplicates(out, angular);
    return status;
}
