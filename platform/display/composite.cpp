// Compositing a window tree into one picture.
#include "platform/display/composite_p.h"
#include "platform/user/window.h"

namespace pl::display {
namespace {

// Draws `w` and its children with `w`'s client origin at the current origin, clipped to its client area.
void DrawTree(const user::Window& w, cairo_t* cr) {
    const SIZE size = user::ClientSize(w);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.cx, size.cy);
    cairo_clip(cr);
    cairo_set_source_surface(cr, w.surface.get(), 0, 0);
    cairo_paint(cr);
    // Back to front: the list holds the front first.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        const user::Window* c = user::Find(*it);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        cairo_save(cr);
        cairo_translate(cr, c->rect.left, c->rect.top);
        if (const int b = user::BorderWidth(*c)) {
            const double outer_w = c->rect.right - c->rect.left, outer_h = c->rect.bottom - c->rect.top;
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_rectangle(cr, 0, 0, outer_w, outer_h);
            cairo_rectangle(cr, b, b, outer_w - 2 * b, outer_h - 2 * b);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
            cairo_translate(cr, b, b);
        }
        DrawTree(*c, cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void Compose(HWND top, const cairo_rectangle_int_t& area, cairo_t* target) {
    const user::Window* w = user::Find(top);
    if (!w) return;
    cairo_save(target);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_set_antialias(target, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(target, 0, 0, area.width, area.height);
    cairo_clip(target);
    cairo_translate(target, -area.x, -area.y);
    DrawTree(*w, target);
    cairo_restore(target);
}

}  // namespace pl::display
