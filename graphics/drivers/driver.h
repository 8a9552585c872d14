// Root of the drawing-driver tree: the error word and the text operations every driver has (slots 0-11).
// Drivers are plain polymorphic objects, not ZcObjects: whoever makes one deletes it.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"

class ZcFont;
class ZcString;

// Metrics of a driver's current font; the GDI text driver keeps them in twips.
struct ZcTextMetrics {
    int32_t ascent = 0;
    int32_t typoAscent = 0;  // the font's own ascent, or the first field when it gives none
    int32_t descent = 0;     // positive
    int32_t height = 0;      // ascent plus descent: the line height of every text extent
    int32_t lineGap = 0;
};

class ZcDriver {
  public:
    ZcDriver() = default;
    ZcDriver(const ZcDriver&) = delete;
    ZcDriver& operator=(const ZcDriver&) = delete;
    virtual ~ZcDriver();  // 0

    [[nodiscard]] virtual int32_t Query();           // 1: always 0
    virtual void ReleaseResources();                 // 2: GDI drivers drop their cached objects
    [[nodiscard]] virtual int32_t GetError() const;  // 3
    virtual void SetError(int32_t code);             // 4: nothing else ever clears the word

    virtual const ZcFont& GetFont() = 0;                            // 5
    [[nodiscard]] virtual int32_t SetFont(const ZcFont& font) = 0;  // 6: 0, ZC_E_FONT or ZC_E_DEFAULTFONT
    virtual const ZcTextMetrics& GetTextMetrics() = 0;              // 7
    [[nodiscard]] virtual int32_t MeasureString(const ZcString& text, int32_t length);  // 8
    // 9: the length is handed on unchanged; callers that mean the whole text pass 0.
    [[nodiscard]] virtual int32_t MeasureText(const char* text, int32_t length) = 0;
    virtual ZcPoint GetStringExtent(const ZcString& text, int32_t length);  // 10: (width, line height)
    virtual ZcPoint GetTextExtent(const char* text, int32_t length);        // 11

  private:
    int32_t error_ = 0;
};
