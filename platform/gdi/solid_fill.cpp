#include <algorithm>
#include <array>
#include <limits>

#include "platform/gdi/solid_fill_p.h"

namespace pl::gdi {
namespace {

// Cairo's coordinates are 24.8 fixed point. Its unantialiased fill samples each pixel row just above
// its middle and sets, between the edges the fill rule puts it inside, the pixels from the one that
// holds the left crossing (rounded half down) up to the one before that of the right crossing.
constexpr int64_t kOne = 256;
constexpr int64_t kHalfDown = kOne / 2 - 1;
constexpr std::size_t kMaxEdges = 16;
// Beyond this many pixels in its box a figure is left to Cairo, whose fill of long rows is the faster.
constexpr int64_t kMaxBoxPixels = 4096;

struct Edge {
    int64_t x, y;    // the upper end, in fixed point
    int64_t dx, dy;  // to the lower end; dy > 0
    int32_t top, bottom;
    int32_t direction;  // +1 downwards, -1 upwards
};

struct Crossing {
    int64_t x;
    int32_t direction;
};

int64_t FloorDivide(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t Column(int64_t x) {
    return static_cast<int32_t>((x + kHalfDown) >> 8);
}

bool WholePixel(double v, LONG low, LONG high) {
    return v >= low && v <= high && v == static_cast<double>(static_cast<int32_t>(v));
}

}  // namespace

bool FillSolidPolygon(const Canvas& canvas, const std::vector<PointD>& polygon, bool winding,
                      uint32_t pixel) {
    const std::size_t n = polygon.size();
    if (!canvas.data || n < 3 || n > kMaxEdges) return false;
    double left = polygon[0].x, right = left, high = polygon[0].y, low = high;
    for (const PointD& p : polygon) {
        if (!WholePixel(p.x, canvas.clip.left, canvas.clip.right) ||
            !WholePixel(p.y, canvas.clip.top, canvas.clip.bottom))
            return false;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        high = std::min(high, p.y);
        low = std::max(low, p.y);
    }
    if ((right - left) * (low - high) > kMaxBoxPixels) return false;
    std::array<Edge, kMaxEdges> edges;
    std::size_t count = 0;
    bool rectilinear = true;
    int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
    for (std::size_t i = 0; i < n; ++i) {
        PointD a = polygon[i], b = polygon[(i + 1) % n];
        if (a.x != b.x && a.y != b.y) rectilinear = false;
        if (a.y == b.y) continue;
        int32_t direction = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            direction = -1;
        }
        const auto ax = static_cast<int64_t>(a.x), ay = static_cast<int64_t>(a.y);
        const auto bx = static_cast<int64_t>(b.x), by = static_cast<int64_t>(b.y);
        Edge& e = edges[count++];
        e = {ax * kOne, ay * kOne, (bx - ax) * kOne, (by - ay) * kOne, 0, 0, direction};
        e.top = static_cast<int32_t>(ay);
        e.bottom = static_cast<int32_t>(by);
        top = std::min(top, static_cast<int32_t>(ay));
        bottom = std::max(bottom, static_cast<int32_t>(by));
    }
    const int32_t mask = winding ? ~0 : 1;
    std::array<Crossing, kMaxEdges> row;
    for (int32_t y = top; y < bottom; ++y) {
        const int64_t sample = int64_t{y} * kOne + kHalfDown;
        std::size_t m = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Edge& e = edges[i];
            if (y < e.top || y >= e.bottom) continue;
            row[m++] = {e.x + (e.dx == 0 ? 0 : FloorDivide((sample - e.y) * e.dx, e.dy)), e.direction};
        }
        // Rows cross few edges: an insertion sort.
        for (std::size_t i = 1; i < m; ++i)
            for (std::size_t j = i; j > 0 && row[j].x < row[j - 1].x; --j) std::swap(row[j], row[j - 1]);
        // A gap of one pixel between two spans of a row is filled too, except in a figure of only
        // horizontal and vertical edges, which Cairo fills as boxes.
        int32_t inside = 0;
        int32_t start = std::numeric_limits<int32_t>::min();
        for (std::size_t i = 0; i < m; ++i) {
            const int32_t end = Column(row[i].x);
            inside += row[i].direction;
            if ((inside & mask) == 0) {
                if (!rectilinear && i + 1 < m && Column(row[i + 1].x) <= end + 1) continue;
                if (end > start) std::fill_n(&canvas.At(start, y), end - start, pixel);
                start = std::numeric_limits<int32_t>::min();
            } else if (start == std::numeric_limits<int32_t>::min()) {
                start = end;
            }
        }
    }
    return true;
}

}  // namespace pl::gdi
