// Test double for the decorations and text blocks: a display driver that writes every primitive it is
// handed as a line of text ("rect 0 0 99 49 #000000", "text 10,20 a1 r90 ab"), with a chosen resolution,
// y direction, text measure and a call after which the device refuses.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/point_list.h"
#include "zcchart/zc_status.h"

namespace zc_test {

// Turns drawing calls into strings kept in calls, in the order they arrive, so that a test can set
// the public fields, run the drawing code and compare text. The drawing overrides format their
// arguments and pass the line to Record, which stores it and decides the result. Pens are left
// out, and arcs and polygons log only their name. Clips, font changes and measuring add no line,
// so they do not shift the indices that failFrom counts.
class FillRecorder : public ZcDisplayDriver {
  public:
    FillRecorder() : ZcDisplayDriver(&ZcTheNullTextDriver()) {}

    ZcPoint resolution{96, 96};
    bool yDown = true;
    int32_t charWidth = 10;  // every character measures this wide
    int32_t failFrom = -1;   // index of the first drawing call that fails; -1 never
    int32_t setFontStatus = ZC_OK;
    ZcTextMetrics metrics{80, 70, 20, 100, 10};
    std::vector<std::string> calls;
    int32_t measureCalls = 0;

    ZcPoint GetResolution() override { return resolution; }
    int32_t IsYDown() override { return yDown ? -1 : 0; }
    int32_t SetFont(const ZcFont&) override { return setFontStatus; }
    const ZcTextMetrics& GetTextMetrics() override { return metrics; }
    int32_t MeasureText(const char* text, int32_t) override {
        ++measureCalls;
        // Counts bytes: "abc" measures 30 at the default width, and a character encoded in several
        // bytes counts once for each.
        return static_cast<int32_t>(std::strlen(text)) * charWidth;
    }

    int32_t PushClipRect(const ZcRectF&) override { return ZC_OK; }
    void PopClip() override {}
    int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen&) override {
        return Record("rect " + Num(r.p1.x) + " " + Num(r.p1.y) + " " + Num(r.p2.x) + " " + Num(r.p2.y) +
                      " " + Hex(brush.fillColor));
    }
    int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen&) override {
        return Record("ellipse " + Num(e.centre.x) + "," + Num(e.centre.y) + " " + Num(e.radii.x) + "," +
                      Num(e.radii.y) + " " + Hex(brush.fillColor));
    }
    int32_t DrawText(const char* text, const ZcPointF& at, int32_t align, int32_t angle) override {
        return Record("text " + Num(at.x) + "," + Num(at.y) + " a" + std::to_string(align) + " r" +
                      std::to_string(angle) + " " + text);
    }
    int32_t DrawPicture(ZcPict*, int32_t option, const ZcRect& r) override {
        return Record("picture " + std::to_string(option) + " " + std::to_string(r.p1.x) + " " +
                      std::to_string(r.p1.y) + " " + std::to_string(r.p2.x) + " " + std::to_string(r.p2.y));
    }
    int32_t DrawArc(const ZcArcF&, int32_t, const ZcBrush&, const ZcPen&) override { return Record("arc"); }
    int32_t DrawPoly(const ZcPointFList&, const ZcBrush&, const ZcPen&, int32_t) override {
        return Record("poly");
    }

    // The calls that start with the prefix.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        // An empty prefix matches every call; a call shorter than the prefix compares unequal and
        // is skipped.
        for (const auto& c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
        return out;
    }

  private:
    int32_t Record(std::string line) {
        // Tested before the line is added, so failFrom = 2 accepts indices 0 and 1 and refuses
        // index 2 and all later ones. A refused call is still logged, and clearing calls restarts
        // the count.
        const bool fail = failFrom >= 0 && static_cast<int32_t>(calls.size()) >= failFrom;
        calls.push_back(std::move(line));
        // Drawing calls answer 1 or 0, whereas SetFont and PushClipRect answer a status such as
        // ZC_OK.
        return fail ? 0 : 1;
    }
    static std::string Num(float v) {
        char buf[32];
        // %g drops trailing zeros, so 99.0 is written as 99 and 0.5 as 0.5, but it keeps only six
        // significant digits.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }
    static std::string Hex(const ZcColor& c) {
        // Room for the hash sign, three channels of two digits and the terminating zero.
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.red, c.green, c.blue);
        return buf;
    }
};

}  // namespace zc_test
