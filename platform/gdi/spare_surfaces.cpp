#include "platform/gdi/spare_surfaces.h"

#include <cstring>
#include <new>
#include <vector>

namespace pl::gdi {
namespace {

// At most four, holding 16 MB between them; the oldest go first. A surface without pixels is not kept.
constexpr std::size_t kSpareSurfaces = 4;
constexpr int64_t kMaxSparePixels = int64_t{4} << 20;

// Marks the surfaces made here, so that no surface over someone else's pixels is ever kept.
const cairo_user_data_key_t kOwnKey{};

int64_t PixelCount(cairo_surface_t* s) {
    return int64_t(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
}

// Never destroyed, so that surfaces released during exit still find it.
std::vector<cairo_surface_t*>& Spares() {
    static auto* spares = new std::vector<cairo_surface_t*>();
    return *spares;
}

}  // namespace

cairo_surface_t* NewImageSurface(int32_t width, int32_t height) {
    std::vector<cairo_surface_t*>& spares = Spares();
    for (auto it = spares.begin(); it != spares.end(); ++it) {
        cairo_surface_t* s = *it;
        if (cairo_image_surface_get_width(s) != width || cairo_image_surface_get_height(s) != height)
            continue;
        spares.erase(it);
        cairo_surface_flush(s);
        if (unsigned char* data = cairo_image_surface_get_data(s))
            std::memset(data, 0, std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(height));
        cairo_surface_mark_dirty(s);
        return s;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // A surface without the mark is still good; it is destroyed when released.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        static_cast<void>(cairo_surface_set_user_data(s, &kOwnKey, &spares, nullptr));
    return s;
}

void ReleaseSurface(cairo_surface_t* s) {
    if (!s) return;
    if (cairo_surface_get_reference_count(s) == 1 && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_user_data(s, &kOwnKey) && PixelCount(s) > 0 && PixelCount(s) <= kMaxSparePixels) {
        try {
            std::vector<cairo_surface_t*>& spares = Spares();
            spares.reserve(kSpareSurfaces);
            int64_t kept = PixelCount(s);
            for (cairo_surface_t* spare : spares) kept += PixelCount(spare);
            while (!spares.empty() && (spares.size() == kSpareSurfaces || kept > kMaxSparePixels)) {
                kept -= PixelCount(spares.front());
                cairo_surface_destroy(spares.front());
                spares.erase(spares.begin());
            }
            spares.push_back(s);
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    cairo_surface_destroy(s);
}

}  // namespace pl::gdi
