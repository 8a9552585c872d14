/*
 * Loads font files into FreeType faces and answers questions about their metrics, outlines and
 * kerning in design units. Get keeps faces by file and index while FromBytes does not; both rely
 * on Load, which must succeed before a face is used. Glyphs are then measured on demand: Advance
 * asks GlyphIndex and Box, and Box measures what Outline loads into the face's single glyph slot,
 * so one outline replaces the last. Nothing here locks, so calls on a face must not overlap.
 * CairoFace opens further FreeType faces over the same bytes, which keeps Cairo's size changes
 * away from the measurements.
 */
#include "platform/fonts/face.h"

#include <cairo-ft.h>
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include FT_FONT_FORMATS_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "platform/fonts/fallback_faces_p.h"
#include "platform/fonts/font_match_p.h"
#include "platform/fonts/font_testhooks.h"
#include "platform/fonts/kern_table.h"

namespace pl::fonts {
namespace {

// Without scaling or hinting the coordinates are font units, so no size has to be set and a cached
// measurement holds for every size.
constexpr FT_Int32 kDesignLoad =
    FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;

// Refuses empty files and those of 1 GiB or more. After a short read `out` holds partial data, so
// its content counts only when the result is true.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size > 0 && size < (1L << 30) && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    return ok;
}

// Fixed pitch wins over any classification. Otherwise the high byte of sFamilyClass decides
// (0x0802 gives 8, so FF_SWISS), and PANOSE is asked when that class settles nothing.
uint8_t FamilyBits(const TT_OS2* os2, bool fixed_pitch) {
    if (fixed_pitch) return FF_MODERN;
    if (!os2) return FF_DONTCARE;
    const int cls = (os2->sFamilyClass >> 8) & 0xFF;
    if (cls >= 1 && cls <= 7) return FF_ROMAN;
    if (cls == 8) return FF_SWISS;
    if (cls == 10) return FF_SCRIPT;
    if (cls == 12) return FF_DECORATIVE;
    switch (os2->panose[0]) {
        case 2:
            return (os2->panose[1] >= 11 && os2->panose[1] <= 13) ? FF_SWISS : FF_ROMAN;
        case 3:
            return FF_SCRIPT;
        case 4:
            return FF_DECORATIVE;
        default:
            return FF_DONTCARE;
    }
}

// FreeType reads a memory face from the caller's buffer without copying it, so the bytes must live
// as long as the face. This pair is tied to the Cairo face and may outlive the Face that made it.
struct CairoFaceOwner {
    FT_Face face;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

void DestroyCairoFaceOwner(void* p) {
    auto* owner = static_cast<CairoFaceOwner*>(p);
    // The FreeType face goes first, while the bytes it reads are still held; deleting the owner
    // then releases them.
    FT_Done_Face(owner->face);
    delete owner;
}

// Cairo identifies user data by the address of its key, so the value does not matter.
const cairo_user_data_key_t kOwnerKey{};

using FaceKey = std::pair<std::string, int>;

std::map<FaceKey, std::shared_ptr<Face>>& Faces() {
    static std::map<FaceKey, std::shared_ptr<Face>> faces;
    return faces;
}

}  // namespace

FT_Library Library() {
    // Never freed: faces held by objects that outlive static destruction still need it.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
    }();
    return library;
}

std::shared_ptr<Face> Face::Get(const std::string& file, int index) {
    auto& faces = Faces();
    // Two indices of one collection file are separate entries, each with its own copy of the
    // file's bytes.
    const FaceKey key{file, index};
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    std::shared_ptr<Face> face = ReadFile(file, *bytes) ? FromBytes(bytes, index) : nullptr;
    faces.emplace(key, face);  // a failure is remembered too: the disk is asked once
    return face;
}

std::shared_ptr<Face> Face::FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, int index) {
    // The constructor is private, which rules out make_shared. When Load fails, the reset runs the
    // destructor, which frees whatever had been opened.
    std::shared_ptr<Face> face(new Face());
    if (!bytes || !face->Load(std::move(bytes), index)) face.reset();
    return face;
}

Face::~Face() {
    // This gives up only the Face's own reference; a Cairo face still in use elsewhere lives on
    // with its own FreeType face and bytes.
    for (cairo_font_face_t* c : cairo_)
        if (c) cairo_font_face_destroy(c);
    if (face_) FT_Done_Face(face_);
}

bool Face::Load(std::shared_ptr<const std::vector<uint8_t>> bytes, int index) {
    FT_Library lib = Library();
    if (!lib || index < 0 || bytes->empty()) return false;
    // A zero would pass for a measured advance, so the table is set to -1 before the Advance call
    // at the end of Load.
    for (auto& a : advances_) a.fill(-1);
    bytes_ = std::move(bytes);
    index_ = index;
    if (FT_New_Memory_Face(lib, bytes_->data(), static_cast<FT_Long>(bytes_->size()), index, &face_) != 0) {
        face_ = nullptr;
        return false;
    }
    // Bitmap-only fonts are turned away here. face_ stays set and is freed by the destructor.
    if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) return false;
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);

    const char* format = FT_Get_Font_Format(face_);
    cubic_ = format && std::strcmp(format, "TrueType") != 0;
    family_ = face_->family_name ? face_->family_name : "";
    style_ = face_->style_name ? face_->style_name : "";
    full_name_ = (style_.empty() || style_ == "Regular") ? family_ : family_ + " " + style_;

    // These general FreeType values come first as defaults for formats without sfnt tables, such
    // as Type 1; the tables read below then overwrite what they provide.
    FaceTables& t = tables_;
    t.units_per_em = face_->units_per_EM;
    t.hhea_ascent = face_->ascender;
    t.hhea_descent = face_->descender;
    // The height is the distance between baselines and the descender is negative: 2500 - (1900 +
    // 500) leaves a gap of 100.
    t.hhea_line_gap = std::max(0, face_->height - (face_->ascender - face_->descender));
    t.win_ascent = face_->ascender;
    t.win_descent = -face_->descender;
    t.typo_ascent = face_->ascender;
    t.typo_descent = face_->descender;
    t.max_advance = face_->max_advance_width;
    t.underline_position = face_->underline_position;
    t.underline_thickness = face_->underline_thickness;
    t.bbox_x_min = face_->bbox.xMin;
    t.bbox_y_min = face_->bbox.yMin;
    t.bbox_x_max = face_->bbox.xMax;
    t.bbox_y_max = face_->bbox.yMax;
    t.italic = (face_->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    t.weight = (face_->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL;
    t.fixed_pitch = FT_IS_FIXED_WIDTH(face_);
    t.strikeout_size = t.underline_thickness;
    t.strikeout_position = t.units_per_em / 4;

    if (const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA))) {
        t.hhea_ascent = hhea->Ascender;
        t.hhea_descent = hhea->Descender;
        t.hhea_line_gap = hhea->Line_Gap;
        t.caret_rise = hhea->caret_Slope_Rise;
        t.caret_run = hhea->caret_Slope_Run;
        t.max_advance = hhea->advance_Width_Max;
    }
    // The angle is 16.16 fixed point: -12 degrees is stored as -786432 and becomes -120 tenths.
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face_, FT_SFNT_POST)))
        t.italic_angle_tenths = static_cast<int32_t>(std::lround(post->italicAngle / 65536.0 * 10.0));
    if (const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HEAD)))
        t.lowest_rec_ppem = head->Lowest_Rec_PPEM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF) {
        t.win_ascent = os2->usWinAscent;
        t.win_descent = os2->usWinDescent;
        t.typo_ascent = os2->sTypoAscender;
        t.typo_descent = os2->sTypoDescender;
        t.typo_line_gap = os2->sTypoLineGap;
        t.avg_char_width = os2->xAvgCharWidth;
        t.strikeout_position = os2->yStrikeoutPosition;
        t.strikeout_size = os2->yStrikeoutSize;
        t.sub_x = os2->ySubscriptXSize;
        t.sub_y = os2->ySubscriptYSize;
        t.sub_off_x = os2->ySubscriptXOffset;
        t.sub_off_y = os2->ySubscriptYOffset;
        t.sup_x = os2->ySuperscriptXSize;
        t.sup_y = os2->ySuperscriptYSize;
        t.sup_off_x = os2->ySuperscriptXOffset;
        t.sup_off_y = os2->ySuperscriptYOffset;
        t.fs_selection = os2->fsSelection;
        t.fs_type = os2->fsType;
        // A weight outside 1 to 1000 is ignored, which keeps the one derived from the bold style
        // flag.
        if (os2->usWeightClass >= 1 && os2->usWeightClass <= 1000) t.weight = os2->usWeightClass;
        t.italic = t.italic || (os2->fsSelection & 0x1);
        // Older versions of the table lack these two fields, so both heights stay 0 for them.
        if (os2->version >= 2) {
            t.cap_height = os2->sCapHeight;
            t.x_height = os2->sxHeight;
        }
        t.first_char = os2->usFirstCharIndex;
        t.last_char = os2->usLastCharIndex;
        std::copy(std::begin(os2->panose), std::end(os2->panose), t.panose.begin());
    }
    t.family_bits = FamilyBits(os2, t.fixed_pitch);
    // Without usable Windows metrics the em is split four to one: 2048 units give an ascent of
    // 1638 and a descent of 410.
    if (t.win_ascent + t.win_descent <= 0) {
        t.win_ascent = t.units_per_em * 4 / 5;
        t.win_descent = t.units_per_em - t.win_ascent;
    }
    // This has to come last, because measuring needs the charmap, the emptied advance cache and
    // the opened face. A face without an x gives the advance of glyph 0.
    if (t.avg_char_width <= 0) t.avg_char_width = Advance('x', 0);
    return true;
}

uint32_t Face::GlyphIndex(uint32_t code_point) {
    if (auto it = glyph_index_.find(code_point); it != glyph_index_.end()) return it->second;
    const uint32_t glyph = FT_Get_Char_Index(face_, code_point);
    glyph_index_.emplace(code_point, glyph);
    return glyph;
}

const FT_Outline* Face::Outline(uint32_t glyph, unsigned synth) {
    // The glyph is loaded afresh on each call because the synthesis below alters the slot's
    // outline in place; reusing it would embolden or slant it twice.
    if (!face_ || FT_Load_Glyph(face_, glyph, kDesignLoad) != 0) return nullptr;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    FT_Outline* outline = &slot->outline;
    if ((synth & 1) && outline->n_points > 0) {
        // Widen by the strength, keeping the left edge where it was.
        FT_BBox before, after;
        FT_Outline_Get_CBox(outline, &before);
        // The vertical strength of 0 leaves heights alone. At 2048 units per em the horizontal
        // strength is 2048 / 24 = 85.
        FT_Outline_EmboldenXY(outline, BoldStrength(), 0);
        FT_Outline_Get_CBox(outline, &after);
        FT_Outline_Translate(outline, before.xMin - after.xMin, 0);
    }
    if ((synth & 2) && outline->n_points > 0) {
        // Each point moves right by 0.2126 of its height, so (100, 1000) lands near (313, 1000)
        // while points on the baseline stay put. Slanting after emboldening keeps the widening
        // horizontal.
        FT_Matrix shear{0x10000, static_cast<FT_Fixed>(std::lround(kItalicShear * 65536.0)), 0, 0x10000};
        FT_Outline_Transform(outline, &shear);
    }
    return outline;
}

const GlyphBox& Face::Box(uint32_t glyph, unsigned synth) {
    synth &= 3;
    auto& boxes = boxes_[synth];
    if (auto it = boxes.find(glyph); it != boxes.end()) return it->second;
    GlyphBox box;
    if (const FT_Outline* outline = Outline(glyph, synth)) {
        // Changing the outline does not touch the slot's advance, so the bold strength is added by
        // hand: 1000 becomes 1085 at 2048 units per em.
        box.advance =
            static_cast<int32_t>(face_->glyph->metrics.horiAdvance) + ((synth & 1) ? BoldStrength() : 0);
        // A space has an advance but no contours; it keeps zero bounds and stays marked empty.
        if (outline->n_contours > 0 && outline->n_points > 0) {
            FT_BBox cbox;
            // The control box also covers off-curve points, so it can be larger than the drawn
            // shape.
            FT_Outline_Get_CBox(outline, &cbox);
            box.x_min = static_cast<int32_t>(cbox.xMin);
            box.x_max = static_cast<int32_t>(cbox.xMax);
            box.y_min = static_cast<int32_t>(cbox.yMin);
            box.y_max = static_cast<int32_t>(cbox.yMax);
            box.empty = false;
        }
    }
    // A glyph that fails to load is cached as well, with advance 0. The returned reference
    // survives later insertions, since an unordered_map does not move its elements when it grows.
    return boxes.emplace(glyph, box).first->second;
}

int32_t Face::Advance(uint32_t code_point, unsigned synth) {
    synth &= 3;
    if (code_point < 256) {
        int32_t& cached = advances_[synth][code_point];
        if (cached < 0) cached = Box(GlyphIndex(code_point), synth).advance;
        return cached;
    }
    return Box(GlyphIndex(code_point), synth).advance;
}

const std::vector<GlyphKernPair>& Face::GlyphKerning() {
    if (glyph_kerning_loaded_) return glyph_kerning_;
    // Set before reading, so a missing or unreadable table is not tried again.
    glyph_kerning_loaded_ = true;
    FT_ULong length = 0;
    // The first call passes no buffer and a length of 0, which makes FreeType report the table's
    // size; the second call fetches the data.
    if (!face_ || FT_Load_Sfnt_Table(face_, TTAG_kern, 0, nullptr, &length) != 0 || length == 0)
        return glyph_kerning_;
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face_, TTAG_kern, 0, table.data(), &length) != 0 ||
        !ParseKernTable(table.data(), table.size(), glyph_kerning_))
        glyph_kerning_.clear();
    return glyph_kerning_;
}

int32_t Face::Kerning(uint32_t left, uint32_t right) {
    const std::vector<GlyphKernPair>& pairs = GlyphKerning();
    if (pairs.empty() || left > 0xFFFF || right > 0xFFFF) return 0;
    // The binary search depends on the pairs being sorted by left, then right glyph. It stops at
    // the first pair not below the key, so the match still has to be checked.
    const auto it =
        std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(left, right),
                         [](const GlyphKernPair& p, const std::pair<uint32_t, uint32_t>& key) {
                             return p.left != key.first ? p.left < key.first : p.right < key.second;
                         });
    return (it != pairs.end() && it->left == left && it->right == right) ? it->amount : 0;
}

const std::vector<KERNINGPAIR>& Face::KerningPairs() {
    if (kerning_loaded_) return kerning_;
    kerning_loaded_ = true;
    const std::vector<GlyphKernPair>& pairs = GlyphKerning();
    if (pairs.empty()) return kerning_;
    // Glyphs back to the code points that map to them.
    std::multimap<uint32_t, uint16_t> chars;
    FT_UInt glyph = 0;
    // FreeType signals the end of the charmap with glyph 0. Code points above 0xFFFF are skipped
    // because a KERNINGPAIR holds 16-bit characters.
    for (FT_ULong c = FT_Get_First_Char(face_, &glyph); glyph != 0; c = FT_Get_Next_Char(face_, c, &glyph))
        if (c <= 0xFFFF) chars.emplace(glyph, static_cast<uint16_t>(c));
    // Each glyph pair becomes every combination of the characters mapped to its glyphs: two on the
    // left and three on the right give six entries.
    for (const GlyphKernPair& p : pairs) {
        auto [l0, l1] = chars.equal_range(p.left);
        for (auto l = l0; l != l1; ++l) {
            auto [r0, r1] = chars.equal_range(p.right);
            for (auto r = r0; r != r1; ++r) kerning_.push_back(KERNINGPAIR{l->second, r->second, p.amount});
        }
    }
    // The pairs were built in glyph order, which need not follow the order of the code points.
    std::sort(kerning_.begin(), kerning_.end(), [](const KERNINGPAIR& a, const KERNINGPAIR& b) {
        return a.wFirst != b.wFirst ? a.wFirst < b.wFirst : a.wSecond < b.wSecond;
    });
    return kerning_;
}

cairo_font_face_t* Face::CairoFace(bool bold) {
    cairo_font_face_t*& slot = cairo_[bold ? 1 : 0];
    // The pointer carries no new reference: the Face owns it, and a caller that keeps it longer
    // must take its own. A failure is not remembered, so the next call tries again.
    if (slot) return slot;
    FT_Face ft = nullptr;
    if (!bytes_ ||
        FT_New_Memory_Face(Library(), bytes_->data(), static_cast<FT_Long>(bytes_->size()), index_, &ft) != 0)
        return nullptr;
    FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_BITMAP);
    auto* owner = new CairoFaceOwner{ft, bytes_};
    // Until the user data is attached Cairo knows nothing of the owner, so a failure here must
    // free it by hand, after the Cairo face. Once attached, Cairo frees it along with its face.
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face, &kOwnerKey, owner, DestroyCairoFaceOwner) !=
            CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        DestroyCairoFaceOwner(owner);
        return nullptr;
    }
    // The plain and the bold slot have separate FreeType faces, so this setting does not reach the
    // plain one.
    if (bold) cairo_ft_font_face_set_synthesize(face, CAIRO_FT_SYNTHESIZE_BOLD);
    slot = face;
    return slot;
}

namespace testing {

// The fallback lists hold faces too, so they are cleared along with the main cache. A face still
// held elsewhere stays valid, but the next Get loads a second one for the same file.
void ClearCaches() {
    ClearMatchCaches();
    ClearFallbackFaces();
    Faces().clear();
}
}  // namespace testing

}  // namespace pl::fonts
