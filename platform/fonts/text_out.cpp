#include <cmath>
#include <numbers>
#include <vector>

#include "platform/fonts/font_metrics.h"
#include "platform/fonts/text_out_p.h"
#include "support/constants.h"
#include "zcwin/gdi.h"

namespace pl::fonts {
namespace {

void SetPixelSource(cairo_t* cr, uint32_t pixel) {
    cairo_set_source_rgb(cr, ((pixel >> 16) & 0xFF) / 255.0, ((pixel >> 8) & 0xFF) / 255.0,
                         (pixel & 0xFF) / 255.0);
}

// A band (underline, strikeout) whose top lies `position` design units above the baseline.
void Band(cairo_t* cr, FontData& font, double left, double width, double baseline, int32_t position,
          int32_t size) {
    const double thickness = std::max(1, font.Scale(size));
    cairo_rectangle(cr, left, baseline - font.Scale(position), width, thickness);
    cairo_fill(cr);
}

// FreeType takes an em of at most 0xFFFF pixels, and the drawing layer loses memory on a font it cannot
// scale; a run whose glyphs would be larger than this (or flat) draws nothing anyway on any real surface.
bool DrawableScale(cairo_t* cr, const cairo_matrix_t& font_matrix) {
    constexpr double kLargestEm = 32767.0;
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    cairo_matrix_multiply(&device, &font_matrix, &device);
    const double x_scale = std::hypot(device.xx, device.yx);
    const double area = std::fabs(device.xx * device.yy - device.xy * device.yx);
    if (!std::isfinite(x_scale) || !std::isfinite(area) || x_scale == 0.0 || area == 0.0) return false;
    return x_scale <= kLargestEm && area / x_scale <= kLargestEm;
}

}  // namespace

double AlignOffset(UINT align, int64_t advance) {
    if ((align & TA_CENTER) == TA_CENTER) return -static_cast<double>(advance / 2);
    if (align & TA_RIGHT) return -static_cast<double>(advance);
    return 0;
}

int64_t DrawTextRun(cairo_t* cr, FontData& font, const char* text, std::size_t bytes,
                    const TextPlacement& at) {
    const FaceTables& t = font.face->Tables();
    // Glyphs in runs of one font each: characters the face lacks come from their fallback faces.
    struct Run {
        FontData* font;
        std::size_t first;  // into glyphs
    };
    std::vector<cairo_glyph_t> glyphs;
    std::vector<Run> runs;
    int64_t advance = 0;
    ForEachCharacter(text, bytes, [&](uint32_t cp, std::size_t first, std::size_t n) {
        uint32_t glyph = 0;
        FontData* drawn = &font.ForChar(cp, glyph);
        if (runs.empty() || runs.back().font != drawn) runs.push_back(Run{drawn, glyphs.size()});
        glyphs.push_back(cairo_glyph_t{glyph, static_cast<double>(advance), 0});
        if (!at.spacing) {
            advance += CharAdvance(font, cp);
            return;
        }
        for (std::size_t k = first; k < first + n; ++k) advance += at.spacing[k];
    });

    const int32_t ascent = font.Scale(t.win_ascent), descent = font.Scale(t.win_descent);
    const double left = AlignOffset(at.align, advance);
    double baseline = 0;
    if ((at.align & TA_BASELINE) == TA_BASELINE)
        baseline = 0;
    else if (at.align & TA_BOTTOM)
        baseline = -descent;
    else
        baseline = ascent;

    cairo_save(cr);
    // Logical units along the baseline, y down; the escapement turns the run counter-clockwise.
    cairo_translate(cr, at.x, at.y);
    if (font.logfont.lfEscapement % 3600 != 0)
        cairo_rotate(cr, -font.logfont.lfEscapement / 10.0 * kZcRadiansPerDegree);
    cairo_scale(cr, at.scale_x, at.scale_y);

    if (at.opaque && advance > 0) {
        SetPixelSource(cr, at.back_pixel);
        cairo_rectangle(cr, left, baseline - ascent, static_cast<double>(advance), ascent + descent);
        cairo_fill(cr);
    }
    SetPixelSource(cr, at.text_pixel);
    for (cairo_glyph_t& g : glyphs) {
        g.x += left;
        g.y = baseline;
    }
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, font.antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        FontData& drawn = *runs[r].font;
        cairo_font_face_t* cf = drawn.face->CairoFace(drawn.synth & 1);
        if (!cf) continue;
        cairo_set_font_face(cr, cf);
        // Synthesised italics slant the glyphs by the shear the outlines use (y grows downwards here).
        const double shear = (drawn.synth & 2) ? -Face::kItalicShear * drawn.em : 0.0;
        cairo_matrix_t m;
        cairo_matrix_init(&m, drawn.em, 0, shear, drawn.em, 0, 0);
        if (!DrawableScale(cr, m)) continue;
        cairo_set_font_matrix(cr, &m);
        const std::size_t end = r + 1 < runs.size() ? runs[r + 1].first : glyphs.size();
        cairo_show_glyphs(cr, glyphs.data() + runs[r].first, static_cast<int>(end - runs[r].first));
    }
    if (font.logfont.lfUnderline)
        Band(cr, font, left, static_cast<double>(advance), baseline, t.underline_position,
             t.underline_thickness);
    if (font.logfont.lfStrikeOut)
        Band(cr, font, left, static_cast<double>(advance), baseline, t.strikeout_position, t.strikeout_size);
    cairo_restore(cr);
    return advance;
}

}  // namespace pl::fonts
