#include "platform/fonts/font_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/fallback_faces_p.h"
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

int32_t WantedWeight(const LOGFONTA& lf) {
    return lf.lfWeight <= 0 ? FW_NORMAL : std::min<int32_t>(lf.lfWeight, 1000);
}

// The logical font on a face at an em height, with the synthesis the face needs for the style asked.
std::shared_ptr<FontData> OnFace(std::shared_ptr<Face> face, const LOGFONTA& lf, double em) {
    auto font = std::make_shared<FontData>();
    font->logfont = lf;
    font->face = std::move(face);
    const FaceTables& t = font->face->Tables();
    font->em = em;
    font->scale = em / t.units_per_em;
    // Synthesis where the matched member lacks what was asked: bold from 600 up on a face below 550.
    const int32_t wanted_weight = WantedWeight(lf);
    const bool wanted_italic = lf.lfItalic != 0;
    const bool bold = wanted_weight >= FW_SEMIBOLD && t.weight < 550;
    const bool oblique = wanted_italic && !t.italic;
    font->synth = (bold ? 1u : 0u) | (oblique ? 2u : 0u);
    font->weight = bold ? FW_BOLD : t.weight;
    font->italic = wanted_italic || t.italic;
    font->antialias = lf.lfQuality == ANTIALIASED_QUALITY || lf.lfQuality == CLEARTYPE_QUALITY;
    return font;
}

}  // namespace

std::shared_ptr<FontData> Realise(const LOGFONTA& lf) {
    if (lf.lfHeight < -kMaxHeight || lf.lfHeight > kMaxHeight) return nullptr;
    FaceMember member;
    if (!MatchFace(FaceNameOf(lf), WantedWeight(lf), lf.lfItalic != 0, lf.lfPitchAndFamily, member))
        return nullptr;
    std::shared_ptr<Face> face = Face::Get(member.file, member.index);
    if (!face) return nullptr;
    const FaceTables& t = face->Tables();
    double em = kDefaultEm;
    if (lf.lfHeight < 0)
        em = -static_cast<double>(lf.lfHeight);
    else if (lf.lfHeight > 0)
        em = static_cast<double>(lf.lfHeight) * t.units_per_em / (t.win_ascent + t.win_descent);
    return OnFace(std::move(face), lf, em);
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

FontData& FontData::ForChar(uint32_t code_point, uint32_t& glyph) {
    glyph = face->GlyphIndex(code_point);
    // Control characters have no glyph anywhere: they are not looked for.
    if (glyph != 0 || code_point < 0x20) return *this;
    auto [it, fresh] = fallback_of.emplace(code_point, -1);
    if (fresh) {
        if (std::shared_ptr<fonts::Face> other =
                fonts::FallbackFace(*face, fonts::WantedWeight(logfont), logfont.lfItalic != 0, code_point)) {
            std::size_t i = 0;
            while (i < fallbacks.size() && fallbacks[i]->face != other) ++i;
            if (i == fallbacks.size()) fallbacks.push_back(fonts::OnFace(other, logfont, em));
            it->second = static_cast<int32_t>(i);
        }
    }
    if (it->second < 0) return *this;
    FontData& fallback = *fallbacks[static_cast<std::size_t>(it->second)];
    glyph = fallback.face->GlyphIndex(code_point);
    return fallback;
}

}  // namespace pl
