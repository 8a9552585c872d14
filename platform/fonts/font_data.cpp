#include "platform/fonts/font_data.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font_match_p.h"

namespace pl {

int32_t FontData::Scale(double design) const {
    return ZcTruncToInt32(std::round(design * scale));
}

namespace fonts {
namespace {

// Larger heights would overflow the 16-bit integer part of outline coordinates.
constexpr int32_t kMaxHeight = 0x7FFF;
// The height of a logical font that names none: 12 points at 96 dots per inch.
constexpr int32_t kDefaultEm = 16;

std::string FaceNameOf(const LOGFONTA& lf) {
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

}  // namespace

std::shared_ptr<FontData> Realise(const LOGFONTA& lf) {
    if (lf.lfHeight < -kMaxHeight || lf.lfHeight > kMaxHeight) return nullptr;
    const int32_t wanted_weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int32_t>(lf.lfWeight, 1000);
    const bool wanted_italic = lf.lfItalic != 0;
    FaceMember member;
    if (!MatchFace(FaceNameOf(lf), wanted_weight, wanted_italic, lf.lfPitchAndFamily, member)) return nullptr;
    std::shared_ptr<Face> face = Face::Get(member.file, member.index);
    if (!face) return nullptr;

    auto font = std::make_shared<FontData>();
    font->logfont = lf;
    font->face = face;
    const FaceTables& t = face->Tables();
    if (lf.lfHeight < 0)
        font->em = -static_cast<double>(lf.lfHeight);
    else if (lf.lfHeight > 0)
        font->em = static_cast<double>(lf.lfHeight) * t.units_per_em / (t.win_ascent + t.win_descent);
    else
        font->em = kDefaultEm;
    font->scale = font->em / t.units_per_em;
    // Synthesis where the matched member lacks what was asked: bold from 600 up on a face below 550.
    const bool bold = wanted_weight >= FW_SEMIBOLD && t.weight < 550;
    const bool oblique = wanted_italic && !t.italic;
    font->synth = (bold ? 1u : 0u) | (oblique ? 2u : 0u);
    font->weight = bold ? FW_BOLD : t.weight;
    font->italic = wanted_italic || t.italic;
    font->antialias = lf.lfQuality == ANTIALIASED_QUALITY || lf.lfQuality == CLEARTYPE_QUALITY;
    return font;
}

const std::shared_ptr<FontData>& StockFont() {
    static const std::shared_ptr<FontData> font = [] {
        LOGFONTA lf{};
        lf.lfHeight = -kDefaultEm;
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, "Arial");
        return Realise(lf);
    }();
    return font;
}

}  // namespace fonts
}  // namespace pl
