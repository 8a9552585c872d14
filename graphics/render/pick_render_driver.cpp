/*
 * Replaces what has no outline to hit-test by a filled shape: a picture by its target rectangle, a
 * 3D string by its text cell. Both shapes go through the inherited drawing operations, so they are
 * projected like other primitives before they reach the embedded pick driver. Fonts are set on the
 * text driver alone.
 */
#include "graphics/render/pick_render_driver.h"

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/point_list.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZcPickRenderDriver::ZcPickRenderDriver(ZcTextDriver* textDriver, ZcGraphicsDriver* display)
    : PickDriverHolder(textDriver, display), ZcRenderDriver(textDriver, &pick) {}

const ZcFont& ZcPickRenderDriver::GetFont() {
    return GetTextDriver()->GetFont();
}

int32_t ZcPickRenderDriver::SetFont(const ZcFont& font) {
    return GetTextDriver()->SetFont(font);
}

int32_t ZcPickRenderDriver::DrawPicture(ZcPict*, int32_t, const ZcRect& target) {
    return DrawRectangle(target.ToRectF(), ZcBrush(ZcColor()), ZcDefaultPen);
}

int32_t ZcPickRenderDriver::DrawString3D(const char* text) {
    if (!pick.GetTagObject() || !text) return -1;
    float scale = GetOutlineScale();
    if (scale == 0.0f) scale = 1.0f;
    const ZcTextMetrics& m = GetTextMetrics();
    const float w = static_cast<float>(MeasureText(text, 0)) / scale;
    const float a = static_cast<float>(m.ascent) / scale;
    const float d = static_cast<float>(m.descent) / scale;
    // The cell starts at the baseline's left end, with the descent below zero. Width 200, ascent
    // 60 and descent 20 at scale 2 give x from 0 to 100 and y from -10 to 30.
    ZcPoint3DList cell;
    ZcPointFList scratch;
    if (cell.Add({0, -d, 0}) != ZC_OK || cell.Add({w, -d, 0}) != ZC_OK || cell.Add({w, a, 0}) != ZC_OK ||
        cell.Add({0, a, 0}) != ZC_OK) {
        SetError(ZC_E_NOMEMORY);
        return 0;
    }
    ZcWaive(DrawPolygon3D(cell, ZcBrush(ZcColor()), ZcDefaultPen, 1, scratch),
            "a pick keeps its hit in the driver");
    return -1;
}
