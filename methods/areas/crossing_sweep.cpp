// ZcSweepCrossings: the pair scan's crossings without testing every pair. Each original edge keeps the
// points it was split at, ordered by where they lie along it; a grid of the original edges' boxes gives
// the edges near a piece, and within an edge only the pieces that reach the piece's box are tested. The
// pieces are tested in outline order, so the first crossing found is the pair scan's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

#include "methods/areas/area_outline.h"

namespace {

// More than the box slack of the crossing test plus the rounding of a computed crossing.
constexpr float kReach = 2.0f;
// An edge over more cells than this is tested from every piece instead of being put in the grid.
constexpr int64_t kMaxCellsPerEdge = 64;

bool Same(const ZcPointF& a, const ZcPointF& b) {
    return a.x == b.x && a.y == b.y;
}

struct Box {
    float x0, y0, x1, y1;
    Box(const ZcPointF& a, const ZcPointF& b, float grow)
        : x0(std::min(a.x, b.x) - grow),
          y0(std::min(a.y, b.y) - grow),
          x1(std::max(a.x, b.x) + grow),
          y1(std::max(a.y, b.y) + grow) {}
};

class Sweep {
  public:
    Sweep(const std::vector<ZcPathPoint>& v) : v_(v), splits_(v.size()), seen_(v.size(), -1) { BuildGrid(); }

    void Run(bool closed, std::vector<ZcPointF>& crossings) {
        const auto last = static_cast<int32_t>(v_.size()) - 1;
        Piece cur{1, splits_[1].begin()};
        if (closed) cur = Next(cur);
        for (int64_t query = 0; !(cur.edge == last && cur.end == splits_[last].end()); ++query) {
            const Piece next = Next(cur);
            const ZcPointF a = Start(cur), b = End(cur);
            Piece hit{};
            ZcPointF x;
            if (!FindFirst(cur, next, a, b, query, hit, x)) {
                cur = next;
                continue;
            }
            if (!Same(x, Start(hit)) && !Same(x, End(hit))) Split(hit, x);
            crossings.push_back(x);
            // The rest of the piece is scanned next; a crossing at either end leaves it whole.
            if (Same(x, a) || Same(x, b) || !Split(cur, x)) cur = next;
        }
    }

    void Collect(std::vector<ZcPathPoint>& out) const {
        out.push_back(v_[0]);
        for (size_t k = 1; k < v_.size(); ++k) {
            for (const auto& s : splits_[k]) out.push_back(s.second);
            out.push_back(v_[k]);
        }
    }

  private:
    // The place along the edge (0 at its start, 1 at its end), then, among points that rounding put at
    // or beyond a neighbour's place, their order there. The edge's ends stand at (0, 0) and (1, 0).
    struct Key {
        double t = 0.0, sub = 0.0;
        bool operator<(const Key& o) const { return t != o.t ? t < o.t : sub < o.sub; }
        bool operator>(const Key& o) const { return o < *this; }
    };
    using Splits = std::map<Key, ZcPathPoint>;
    // The piece of edge `edge` (from v[edge - 1] to v[edge]) that ends at split `end`, or at v[edge].
    struct Piece {
        int32_t edge = 0;
        Splits::iterator end;
    };

    ZcPointF Start(const Piece& p) const {
        return p.end == splits_[p.edge].begin() ? v_[p.edge - 1] : std::prev(p.end)->second;
    }
    ZcPointF End(const Piece& p) const { return p.end == splits_[p.edge].end() ? v_[p.edge] : p.end->second; }
    Key EndKey(const Piece& p) const { return p.end == splits_[p.edge].end() ? Key{1.0, 0.0} : p.end->first; }
    Key StartKey(const Piece& p) const {
        return p.end == splits_[p.edge].begin() ? Key{0.0, 0.0} : std::prev(p.end)->first;
    }
    Piece Next(const Piece& p) {
        if (p.end != splits_[p.edge].end()) return {p.edge, std::next(p.end)};
        return {p.edge + 1, splits_[p.edge + 1].begin()};
    }
    bool After(const Piece& p, const Piece& q) const {
        return p.edge != q.edge ? p.edge > q.edge : EndKey(p) > EndKey(q);
    }

    // x onto the piece, keeping the keys in outline order; false when there is no room between them.
    bool Split(const Piece& p, const ZcPointF& x) {
        const ZcPointF a = v_[p.edge - 1], d = v_[p.edge] - a;
        const double len = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y;
        const Key lo = StartKey(p), hi = EndKey(p);
        Key k{len > 0.0
                  ? ((static_cast<double>(x.x) - a.x) * d.x + (static_cast<double>(x.y) - a.y) * d.y) / len
                  : lo.t,
              0.0};
        // A crossing that rounding puts at or beyond an end of its piece takes that end's place, ordered
        // next to it.
        const bool shared = lo.t == hi.t;
        if (k.t <= lo.t) {
            k.t = lo.t;
            k.sub = shared ? lo.sub + (hi.sub - lo.sub) / 2.0 : lo.sub + 1.0;
        } else if (k.t >= hi.t) {
            k.t = hi.t;
            k.sub = shared ? lo.sub + (hi.sub - lo.sub) / 2.0 : hi.sub - 1.0;
        }
        if (!(lo < k && k < hi)) return false;
        splits_[p.edge].emplace_hint(p.end, k, ZcPathPoint(x, 1));
        return true;
    }

    // The first piece after `next` that the piece ab crosses.
    bool FindFirst(const Piece& cur, const Piece& next, const ZcPointF& a, const ZcPointF& b, int64_t query,
                   Piece& hit, ZcPointF& x) {
        const Box reach(a, b, kReach);
        Candidates(reach, cur.edge, query);
        for (const int32_t k : candidates_) {
            if (k < next.edge) continue;
            double t0 = 0.0, t1 = 1.0;
            if (!Clip(k, reach, t0, t1)) continue;
            Splits& s = splits_[k];
            Piece c{k, s.lower_bound(Key{t0, -std::numeric_limits<double>::infinity()})};
            for (;; c.end = std::next(c.end)) {
                if (After(c, next)) {
                    const ZcPointF c0 = Start(c), c1 = End(c);
                    if (ZcEdgesCross(a, b, c0, c1, x)) {
                        hit = c;
                        return true;
                    }
                }
                if (c.end == s.end() || c.end->first.t > t1) break;
            }
        }
        return false;
    }

    // The edges from `first` on whose boxes may reach the box, in outline order.
    void Candidates(const Box& r, int32_t first, int64_t query) {
        candidates_.clear();
        const int64_t cx0 = Cell(r.x0, x0_, cw_, nx_), cx1 = Cell(r.x1, x0_, cw_, nx_);
        const int64_t cy0 = Cell(r.y0, y0_, ch_, ny_), cy1 = Cell(r.y1, y0_, ch_, ny_);
        const auto edges = static_cast<int64_t>(v_.size()) - 1;
        if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > edges) {
            for (int32_t k = first; k <= edges; ++k) candidates_.push_back(k);
            return;
        }
        for (int64_t cy = cy0; cy <= cy1; ++cy)
            for (int64_t cx = cx0; cx <= cx1; ++cx)
                for (const int32_t k : grid_[static_cast<size_t>(cy * nx_ + cx)]) Take(k, first, query);
        for (const int32_t k : wide_) Take(k, first, query);
        std::sort(candidates_.begin(), candidates_.end());
    }
    void Take(int32_t k, int32_t first, int64_t query) {
        if (k < first || seen_[static_cast<size_t>(k)] == query) return;
        seen_[static_cast<size_t>(k)] = query;
        candidates_.push_back(k);
    }

    // The stretch [t0, t1] of edge k's line inside the box; false when it misses it.
    bool Clip(int32_t k, const Box& r, double& t0, double& t1) const {
        const ZcPointF a = v_[k - 1], d = v_[k] - a;
        const auto axis = [&](double p, double dp, double lo, double hi) {
            if (dp == 0.0) return p >= lo && p <= hi;
            double u0 = (lo - p) / dp, u1 = (hi - p) / dp;
            if (u0 > u1) std::swap(u0, u1);
            t0 = std::max(t0, u0);
            t1 = std::min(t1, u1);
            return t0 <= t1;
        };
        if (d.x == 0.0f && d.y == 0.0f) return true;
        if (!axis(a.x, d.x, r.x0, r.x1) || !axis(a.y, d.y, r.y0, r.y1)) return false;
        constexpr double kSlack = 1e-9;  // the keys are rounded places
        t0 -= kSlack;
        t1 += kSlack;
        return true;
    }

    static int64_t Cell(float v, float origin, float size, int64_t count) {
        const double c = std::floor((static_cast<double>(v) - origin) / size);
        return std::clamp(static_cast<int64_t>(std::clamp(c, -1.0, static_cast<double>(count))), int64_t{0},
                          count - 1);
    }

    // Cells about as many as the edges, about square.
    void BuildGrid() {
        float x1 = v_[0].x, y1 = v_[0].y;
        x0_ = x1;
        y0_ = y1;
        for (const ZcPathPoint& p : v_) {
            x0_ = std::min(x0_, p.x);
            y0_ = std::min(y0_, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        x0_ -= kReach;
        y0_ -= kReach;
        const double w = static_cast<double>(x1) + kReach - x0_, h = static_cast<double>(y1) + kReach - y0_;
        const double n = static_cast<double>(v_.size());
        const double side = std::max(std::sqrt(w * h / n), 1e-3);
        nx_ = std::clamp(static_cast<int64_t>(std::ceil(w / side)), int64_t{1},
                         static_cast<int64_t>(v_.size()));
        ny_ = std::clamp(static_cast<int64_t>(std::ceil(h / side)), int64_t{1},
                         static_cast<int64_t>(v_.size()));
        cw_ = static_cast<float>(w / static_cast<double>(nx_));
        ch_ = static_cast<float>(h / static_cast<double>(ny_));
        grid_.resize(static_cast<size_t>(nx_ * ny_));
        for (size_t k = 1; k < v_.size(); ++k) {
            const Box b(v_[k - 1], v_[k], kReach);
            const int64_t cx0 = Cell(b.x0, x0_, cw_, nx_), cx1 = Cell(b.x1, x0_, cw_, nx_);
            const int64_t cy0 = Cell(b.y0, y0_, ch_, ny_), cy1 = Cell(b.y1, y0_, ch_, ny_);
            if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCellsPerEdge) {
                wide_.push_back(static_cast<int32_t>(k));
                continue;
            }
            for (int64_t cy = cy0; cy <= cy1; ++cy)
                for (int64_t cx = cx0; cx <= cx1; ++cx)
                    grid_[static_cast<size_t>(cy * nx_ + cx)].push_back(static_cast<int32_t>(k));
        }
    }

    const std::vector<ZcPathPoint>& v_;
    std::vector<Splits> splits_;  // per edge; entry 0 unused
    std::vector<std::vector<int32_t>> grid_;
    std::vector<int32_t> wide_;
    std::vector<int64_t> seen_;
    std::vector<int32_t> candidates_;
    float x0_ = 0.0f, y0_ = 0.0f, cw_ = 1.0f, ch_ = 1.0f;
    int64_t nx_ = 1, ny_ = 1;
};

}  // namespace

void ZcSweepCrossings(std::vector<ZcPathPoint>& outline, bool closed, std::vector<ZcPointF>& crossings) {
    if (outline.size() < 3) return;
    Sweep sweep(outline);
    std::vector<ZcPointF> found;
    sweep.Run(closed, found);
    std::vector<ZcPathPoint> out;
    out.reserve(outline.size() + found.size() * 2);
    sweep.Collect(out);
    outline.swap(out);
    crossings.insert(crossings.end(), found.begin(), found.end());
}
