// For the font tests: logical fonts made and selected for the length of a scope, and the fixture faces.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fonts/font_testhooks.h"
#include "platform/gdi/test_canvas.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

namespace pl::fonts::testing {

using pl::gdi::testing::TestCanvas;

inline LOGFONTA Logical(const char* face, LONG height, LONG weight = FW_NORMAL, bool italic = false) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// A font made from a LOGFONTA and selected into a DC until the end of the scope.
class ScopedFont {
  public:
    ScopedFont(HDC dc, const LOGFONTA& lf) : dc_(dc), font_(CreateFontIndirectA(&lf)) {
        if (font_) old_ = SelectObject(dc_, font_);
    }
    ~ScopedFont() {
        if (!font_) return;
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

    HFONT get() const { return font_; }
    std::string Face() const {
        char face[LF_FACESIZE] = {};
        GetTextFaceA(dc_, LF_FACESIZE, face);
        return face;
    }

  private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_ = nullptr;
};

// The fixture faces: "ZcTest Regular Only" (TrueType, regular member only), "ZcTest Cubic" (CFF) and
// "ZcTest Bitmap" (BDF), added to fontconfig once.
inline void AddFixtureFaces() {
    static const bool added = [] {
        const std::string dir = ZC_TESTDATA_DIR "/testdata/fonts/";
        const bool a = AddFontFile(dir + "ZcTestRegularOnly.ttf", "ZcTest Regular Only");
        const bool b = AddFontFile(dir + "ZcTestCubic.otf", "ZcTest Cubic");
        const bool c = AddFontFile(dir + "ZcTestBitmap.bdf", "ZcTest Bitmap");
        return a && b && c;
    }();
    ASSERT_TRUE(added);
}

// "ZcTest Kerned" (TrueType, 1000 units): U+E500 (advance 700) and U+E501 (800), which no installed face
// has, and A (1000); its pairs U+E500 U+E501 -120, A U+E500 -80 and U+E500 A -60. Added once.
inline void AddKernedFace() {
    static const bool added =
        AddFontFile(ZC_TESTDATA_DIR "/testdata/fonts/ZcTestKerned.ttf", "ZcTest Kerned");
    ASSERT_TRUE(added);
}

}  // namespace pl::fonts::testing
