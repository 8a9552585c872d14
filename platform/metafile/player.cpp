// PlayMetaFile: walks the records, checking each one's length, counts and object indices against the
// bytes present, and replays them through the public GDI calls on the target DC.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dib/dib_rows.h"
#include "platform/fonts/spaced_text.h"
#include "platform/metafile/code_pages_p.h"
#include "platform/metafile/metafile_store_p.h"
#include "platform/metafile/wmf_records_p.h"
#include "support/boundary.h"
#include "support/dib_layout.h"
#include "zcwin/dib.h"
#include "zcwin/font.h"
#include "zcwin/metafile.h"

namespace pl::metafile {
namespace {

// Records name objects by a 16-bit index, so each slot of a table this size can be reached.
constexpr std::size_t kMaxObjects = 0xFFFF;

// The parameter words of one record.
struct Params {
    // The first parameter, just after the 6-byte record head; words leaves out the three words of
    // that head.
    const uint8_t* p;
    std::size_t words;
    // The readers below do not check their index, so Has must come first. D takes two words: D(3)
    // needs Has(5).
    bool Has(std::size_t n) const { return n <= words; }
    int32_t S(std::size_t i) const { return Short(p + 2 * i); }
    uint32_t U(std::size_t i) const { return Word(p + 2 * i); }
    uint32_t D(std::size_t i) const { return DWord(p + 2 * i); }
    const uint8_t* At(std::size_t i) const { return p + 2 * i; }
    // Gives 0 for a start past the end, where the unsigned subtraction would wrap to a huge
    // length.
    std::size_t BytesFrom(std::size_t i) const { return i <= words ? 2 * (words - i) : 0; }
};

// One slot of the object table. A slot with a null handle is still in use: it holds its number, so
// that the objects made after it keep the indices the metafile expects.
struct Object {
    bool used = false;
    HGDIOBJ handle = nullptr;  // null for kinds that are not replayed
    bool region = false;
    RECT rect{};  // a region's bounding box, logical units
    bool font = false;
    uint8_t charset = 0;  // a font's, which gives the code page of the texts drawn with it
};

// The state of one playback. Play saves the DC, passes each record to Step and restores the DC;
// Step draws, or fills and empties slots in objects_. What the DC does not keep itself, such as
// the charset of the selected font and the number of saves the metafile has made, is followed here
// and must change together with the DC.
class Player {
  public:
    explicit Player(HDC dc) : dc_(dc) {}
    // Runs after Play has restored the DC, so none of these objects is still selected by the
    // playback and they can be deleted.
    ~Player() {
        for (const Object& o : objects_)
            if (o.handle) DeleteObject(o.handle);
        for (HGDIOBJ h : deferred_) DeleteObject(h);
    }
    bool Play(const uint8_t* bits, std::size_t size);

  private:
    bool Step(uint16_t func, const Params& a);
    bool SpacedText(const Params& a);
    bool Add(HGDIOBJ handle, bool region = false, RECT rect = {}) {
        return Put(handle, region, rect) != nullptr;
    }
    // The slot the object went into; null when the table is full (the object is deleted).
    Object* Put(HGDIOBJ handle, bool region, RECT rect);
    bool AddFont(HGDIOBJ handle, uint8_t charset);
    void Text(int32_t x, int32_t y, const uint8_t* bytes, int32_t n, const int32_t* spacing);
    // Null for an index past the table and for an empty slot alike; Step takes both as a record to
    // skip.
    Object* Slot(uint32_t index) {
        return index < objects_.size() && objects_[index].used ? &objects_[index] : nullptr;
    }
    HBRUSH PatternBrush(const Params& a);
    // On success the offsets in l count from the DIB's header at word from, not from the start of
    // the record.
    bool Dib(const Params& a, std::size_t from, ZcDibLayout& l) const {
        return ZcParseDib(a.At(from), a.BytesFrom(from), true, l);
    }
    void Restore(int32_t n);
    void SelectRegion(const Object& o);

    HDC dc_;
    std::vector<Object> objects_;
    std::vector<HGDIOBJ> deferred_;       // deleted while selected: freed once the DC state is restored
    int32_t base_ = 0;                    // the DC's save level before playback
    int32_t depth_ = 0;                   // saves the metafile made itself
    uint8_t charset_ = 0;                 // the selected font's
    std::vector<uint8_t> savedCharsets_;  // at each of the metafile's saves
    RECT base_clip_{};                    // device units
};

Object* Player::Put(HGDIOBJ handle, bool region, RECT rect) {
    // Metafiles number their objects by lowest free slot. After creating A and B and deleting A, a
    // new C must go into slot 0, or later records would select the wrong object.
    auto it = std::find_if(objects_.begin(), objects_.end(), [](const Object& o) { return !o.used; });
    if (it == objects_.end()) {
        if (objects_.size() >= kMaxObjects) {
            if (handle) DeleteObject(handle);
            return nullptr;
        }
        it = objects_.insert(objects_.end(), Object{});
    }
    *it = Object{true, handle, region, rect, false, 0};
    return &*it;
}

bool Player::AddFont(HGDIOBJ handle, uint8_t charset) {
    Object* o = Put(handle, false, {});
    if (!o) return false;
    o->font = true;
    o->charset = charset;
    return true;
}

// The text's bytes are in the code page of the selected font's charset; the DC draws UTF-8.
void Player::Text(int32_t x, int32_t y, const uint8_t* bytes, int32_t n, const int32_t* spacing) {
    // The spacing has one entry for each source byte, while the decoded UTF-8 can differ in
    // length, so the drawing call gets the list DecodeText fills rather than the original.
    std::vector<int32_t> advances;
    const std::string text = DecodeText(
        charset_,
        std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(std::max(n, 0))),
        spacing, &advances);
    pl::fonts::SpacedTextOut(dc_, x, y, text.data(), static_cast<int>(text.size()),
                             spacing ? advances.data() : nullptr);
}

// Unbalanced restores are kept inside the metafile's own saves.
void Player::Restore(int32_t n) {
    // Relative restore: with three saves made, -2 leaves one. Anything deeper would reach the
    // playback's own save or the caller's, and is ignored.
    if (n < 0 && -n <= depth_) {
        if (RestoreDC(dc_, n)) depth_ += n;
    } else if (n > base_ && n <= base_ + depth_) {
        // Absolute restore: with base_ 2 and three saves, the metafile's levels are 3, 4 and 5.
        // Restoring level 4 removes 4 and 5 and leaves 4 - 2 - 1 = 1 save.
        if (RestoreDC(dc_, n)) depth_ = n - base_ - 1;
    }
    // There is one saved charset for each save. After a restore to depth 1, entry 1 holds the
    // charset in force when the second save was made. When the restore was ignored the sizes agree
    // and nothing changes.
    if (static_cast<std::size_t>(depth_) < savedCharsets_.size()) {
        charset_ = savedCharsets_[static_cast<std::size_t>(depth_)];
        savedCharsets_.resize(static_cast<std::size_t>(depth_));
    }
}

// The region replaces the clip, within the clip the playback started with.
void Player::SelectRegion(const Object& o) {
    // Only the bounding box is kept for a region, so a region of another shape clips as its box.
    POINT pts[2] = {{o.rect.left, o.rect.top}, {o.rect.right, o.rect.bottom}};
    // Converted with the mapping in force now. A mapping with y upwards swaps top and bottom,
    // which is why the corners are sorted below.
    LPtoDP(dc_, pts, 2);
    const RECT r{std::max({std::min(pts[0].x, pts[1].x), base_clip_.left}),
                 std::max({std::min(pts[0].y, pts[1].y), base_clip_.top}),
                 std::min({std::max(pts[0].x, pts[1].x), base_clip_.right}),
                 std::min({std::max(pts[0].y, pts[1].y), base_clip_.bottom})};
    // A region wholly outside the starting clip must give an empty clip. With a box of 50 to 60
    // and a clip ending at 40, r runs from 50 to 40; the max makes it 50 to 50 instead of a
    // reversed rectangle with an area.
    HRGN rgn = CreateRectRgn(r.left, r.top, std::max(r.left, r.right), std::max(r.top, r.bottom));
    if (!rgn) return;
    // SelectClipRgn works on a copy, so the region can be deleted at once.
    SelectClipRgn(dc_, rgn);
    DeleteObject(rgn);
}

HBRUSH Player::PatternBrush(const Params& a) {
    ZcDibLayout l;
    // Two words, style and usage, come before the DIB. A null result still takes a slot through
    // Add, so a bad bitmap does not shift later indices or stop playback.
    if (!a.Has(2) || !Dib(a, 2, l)) return nullptr;
    pl::dib::DibRows rows;
    const uint8_t* dib = a.At(2);
    rows.Init(dib, l, dib + l.bits_offset);
    // A mono brush stays a one-bit bitmap, so that it takes its colours from the DC when it draws.
    const bool mono = a.U(0) == kBrushPattern || l.bit_count == 1;
    std::vector<uint32_t> line(std::size_t(l.width));
    // CreateBitmap wants rows padded to 16 bits: 17 mono pixels take 4 bytes. Rows of 32-bit
    // pixels fit that without padding.
    const std::size_t stride = mono ? std::size_t((l.width + 15) / 16) * 2 : std::size_t(l.width) * 4;
    std::vector<uint8_t> out(stride * std::size_t(l.height), 0);
    for (int32_t y = 0; y < l.height; ++y) {
        rows.Row(y, line.data());
        uint8_t* o = out.data() + stride * std::size_t(y);
        for (int32_t x = 0; x < l.width; ++x) {
            const uint32_t v = line[std::size_t(x)];
            if (mono) {
                // The weights add up to 100, so comparing with 128 * 100 saves a division. Full
                // green gives 15045 and sets the bit; full red gives 7650 and does not.
                const uint32_t lum = (v >> 16 & 255) * 30 + (v >> 8 & 255) * 59 + (v & 255) * 11;
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                if (lum >= 128 * 100) o[x >> 3] |= uint8_t(0x80 >> (x & 7));
            } else {
                // Stored as blue, green, red; the fourth byte stays zero from the vector's fill.
                o[4 * x] = v & 255, o[4 * x + 1] = v >> 8 & 255, o[4 * x + 2] = v >> 16 & 255;
            }
        }
    }
    HBITMAP bm = CreateBitmap(l.width, l.height, 1, mono ? 1 : 32, out.data());
    if (!bm) return nullptr;
    HBRUSH brush = CreatePatternBrush(bm);
    // The brush does not depend on the bitmap once it is made.
    DeleteObject(bm);
    return brush;
}

// Text with an optional box (filled first, or clipping the text) and optional advances for each byte.
bool Player::SpacedText(const Params& a) {
    if (!a.Has(4)) return false;
    const int32_t y = a.S(0), x = a.S(1), n = a.S(2);
    const uint32_t options = a.U(3);
    const bool boxed = (options & (kEtoOpaque | kEtoClipped)) != 0;
    // The text starts at word 4, or at word 8 after a box, and its bytes are rounded up to whole
    // words. Three bytes in a box take words 8 and 9, and any advances start at word 10.
    const std::size_t text = boxed ? 8 : 4, words = (std::size_t(std::max(n, 0)) + 1) / 2;
    if (n < 0 || !a.Has(text + words)) return false;
    const RECT box = boxed ? RECT{std::min(a.S(4), a.S(6)), std::min(a.S(5), a.S(7)),
                                  std::max(a.S(4), a.S(6)), std::max(a.S(5), a.S(7))}
                           : RECT{};
    // The advances are there only when the record holds one for every byte.
    std::vector<int32_t> spacing;
    if (a.Has(text + words + std::size_t(n)))
        for (int32_t i = 0; i < n; ++i) spacing.push_back(a.S(text + words + std::size_t(i)));
    if (boxed && (options & kEtoOpaque)) {
        // The box is filled with the background colour whatever the background mode is, and before
        // the text so as not to cover it.
        HBRUSH back = CreateSolidBrush(GetBkColor(dc_));
        FillRect(dc_, &box, back);
        DeleteObject(back);
    }
    // This save is undone a few lines below and so is not counted in depth_. If it fails, the text
    // is drawn without the clip, because there would be no way to take the clip off again.
    const bool clipped = boxed && (options & kEtoClipped) && SaveDC(dc_) != 0;
    if (clipped) IntersectClipRect(dc_, box.left, box.top, box.right, box.bottom);
    Text(x, y, a.At(text), n, spacing.empty() ? nullptr : spacing.data());
    if (clipped) RestoreDC(dc_, -1);
    return true;
}

// One case per record kind. Each checks the parameter words it reads against the record; false means
// the record is too damaged to go on from, and the walk ends there. A record naming an object that does
// not exist (never made, or deleted) is skipped, so that files whose writers leave such references still
// draw whole.
bool Player::Step(uint16_t func, const Params& a) {
    switch (func) {
        case kSaveDC:
            // The charset is not part of the DC's state, so it is stacked beside each save. Both
            // counters move only when the save succeeds, or Restore would work with wrong levels.
            if (SaveDC(dc_)) {
                ++depth_;
                savedCharsets_.push_back(charset_);
            }
            return true;
        case kRestoreDC:
            if (!a.Has(1)) return false;
            Restore(a.S(0));
            return true;
        case kSetBkColor:
            if (!a.Has(2)) return false;
            SetBkColor(dc_, a.D(0));
            return true;
        case kSetTextColor:
            if (!a.Has(2)) return false;
            SetTextColor(dc_, a.D(0));
            return true;
        case kSetBkMode:
        case kSetMapMode:
        case kSetROP2:
        case kSetPolyFillMode:
        case kSetTextAlign: {
            if (!a.Has(1)) return false;
            const int32_t v = static_cast<int32_t>(a.U(0));
            if (func == kSetBkMode) SetBkMode(dc_, v);
            if (func == kSetMapMode) SetMapMode(dc_, v);
            if (func == kSetROP2) SetROP2(dc_, v);
            if (func == kSetPolyFillMode) SetPolyFillMode(dc_, v);
            if (func == kSetTextAlign) SetTextAlign(dc_, static_cast<UINT>(v));
            return true;
        }
        case kSetWindowOrg:
        case kSetWindowExt:
        case kSetViewportOrg:
        case kSetViewportExt:
        case kOffsetViewportOrg:
        case kOffsetWindowOrg: {
            if (!a.Has(2)) return false;
            // Records store their parameters in the reverse order of the call's arguments, so y
            // comes before x here and in the cases below.
            const int32_t y = a.S(0), x = a.S(1);
            if (func == kSetWindowOrg) SetWindowOrgEx(dc_, x, y, nullptr);
            if (func == kSetWindowExt) SetWindowExtEx(dc_, x, y, nullptr);
            if (func == kSetViewportOrg) SetViewportOrgEx(dc_, x, y, nullptr);
            if (func == kSetViewportExt) SetViewportExtEx(dc_, x, y, nullptr);
            if (func == kOffsetViewportOrg) OffsetViewportOrgEx(dc_, x, y, nullptr);
            if (func == kOffsetWindowOrg) {
                // The offset is made by reading the origin and setting it again, in logical units.
                POINT o{};
                GetWindowOrgEx(dc_, &o);
                SetWindowOrgEx(dc_, o.x + x, o.y + y, nullptr);
            }
            return true;
        }
        case kScaleWindowExt:
        case kScaleViewportExt: {
            if (!a.Has(4)) return false;
            const int32_t yd = a.S(0), yn = a.S(1), xd = a.S(2), xn = a.S(3);
            // A zero divisor makes the record meaningless but not its length, so it is skipped and
            // the walk goes on.
            if (xd == 0 || yd == 0) return true;
            SIZE e{};
            if (func == kScaleWindowExt) {
                GetWindowExtEx(dc_, &e);
                // The product is taken in 64 bits, and multiplying before dividing keeps the
                // fraction: 200 * 3 / 2 = 300.
                SetWindowExtEx(dc_, int32_t(int64_t(e.cx) * xn / xd), int32_t(int64_t(e.cy) * yn / yd),
                               nullptr);
            } else {
                GetViewportExtEx(dc_, &e);
                SetViewportExtEx(dc_, int32_t(int64_t(e.cx) * xn / xd), int32_t(int64_t(e.cy) * yn / yd),
                                 nullptr);
            }
            return true;
        }
        case kIntersectClipRect:
            if (!a.Has(4)) return false;
            // Stored as bottom, right, top, left, so the words are read backwards.
            IntersectClipRect(dc_, a.S(3), a.S(2), a.S(1), a.S(0));
            return true;
        case kMoveTo:
        case kLineTo:
            if (!a.Has(2)) return false;
            if (func == kMoveTo)
                MoveToEx(dc_, a.S(1), a.S(0), nullptr);
            else
                LineTo(dc_, a.S(1), a.S(0));
            return true;
        case kSetPixel:
            if (!a.Has(4)) return false;
            // The colour takes the first two words, then y and x.
            SetPixel(dc_, a.S(3), a.S(2), a.D(0));
            return true;
        case kRectangle:
        case kEllipse:
            if (!a.Has(4)) return false;
            if (func == kRectangle)
                Rectangle(dc_, a.S(3), a.S(2), a.S(1), a.S(0));
            else
                Ellipse(dc_, a.S(3), a.S(2), a.S(1), a.S(0));
            return true;
        case kRoundRect:  // drawn with square corners
            if (!a.Has(6)) return false;
            // Words 0 and 1 hold the size of the corner ellipse and are not used.
            Rectangle(dc_, a.S(5), a.S(4), a.S(3), a.S(2));
            return true;
        case kArc:
        case kChord:
        case kPie: {
            if (!a.Has(8)) return false;
            auto f = func == kArc ? &Arc : func == kChord ? &Chord : &Pie;
            f(dc_, a.S(7), a.S(6), a.S(5), a.S(4), a.S(3), a.S(2), a.S(1), a.S(0));
            return true;
        }
        case kPolygon:
        case kPolyline: {
            if (!a.Has(1)) return false;
            const int32_t n = a.S(0);
            // A point takes two words after the count, so a triangle needs 1 + 6 = 7.
            if (n < 0 || !a.Has(1 + 2 * std::size_t(n))) return false;
            std::vector<POINT> pts(static_cast<std::size_t>(n));
            for (int32_t i = 0; i < n; ++i) pts[std::size_t(i)] = POINT{a.S(1 + 2 * i), a.S(2 + 2 * i)};
            // Fewer than two points is a whole record with nothing to draw, not a damaged one.
            if (n >= 2) (func == kPolygon ? Polygon : Polyline)(dc_, pts.data(), n);
            return true;
        }
        case kPolyPolygon: {
            if (!a.Has(1)) return false;
            const int32_t polys = a.S(0);
            if (polys < 0 || !a.Has(1 + std::size_t(polys))) return false;
            std::vector<INT> counts;
            std::vector<POINT> pts;
            // All the counts come first, then all the points, so at is the word of the first
            // point. Two triangles give at = 3 and total = 6, needing 15 words.
            std::size_t at = 1 + std::size_t(polys), total = 0;
            for (int32_t i = 0; i < polys; ++i) {
                const int32_t n = a.S(1 + std::size_t(i));
                if (n < 0) return false;
                total += std::size_t(n);
            }
            // The total is checked before any point is read, so the loop below can read without
            // further checks.
            if (!a.Has(at + 2 * total)) return false;
            for (int32_t i = 0; i < polys; ++i) {
                const int32_t n = a.S(1 + std::size_t(i));
                // Our GDI refuses a figure of fewer than two points; such figures draw nothing anyway.
                if (n >= 2) {
                    counts.push_back(n);
                    for (int32_t k = 0; k < n; ++k)
                        pts.push_back(POINT{a.S(at + 2 * k), a.S(at + 2 * k + 1)});
                }
                // Moves past the points of skipped figures too; otherwise the next figure would
                // start in the wrong place.
                at += 2 * std::size_t(n);
            }
            if (!counts.empty()) PolyPolygon(dc_, pts.data(), counts.data(), static_cast<int>(counts.size()));
            return true;
        }
        case kPatBlt:
            if (!a.Has(6)) return false;
            // The raster code takes words 0 and 1; height, width, y and x follow.
            PatBlt(dc_, a.S(5), a.S(4), a.S(3), a.S(2), a.D(0));
            return true;
        case kTextOut: {
            if (!a.Has(1)) return false;
            const int32_t n = a.S(0);
            // The bytes are padded to whole words and the position follows them: for 5 bytes the
            // text is in words 1 to 3, y in word 4 and x in word 5.
            const std::size_t words = (std::size_t(std::max(n, 0)) + 1) / 2;
            if (n < 0 || !a.Has(1 + words + 2)) return false;
            Text(a.S(2 + words), a.S(1 + words), a.At(1), n, nullptr);
            return true;
        }
        case kExtTextOut:
            return SpacedText(a);
        case kSelectObject: {
            if (!a.Has(1)) return false;
            Object* o = Slot(a.U(0));
            if (!o) return true;
            // A region has no handle and becomes the clip instead. Other slots without a handle
            // leave the current selection as it is.
            if (o->region)
                SelectRegion(*o);
            else if (o->handle)
                SelectObject(dc_, o->handle);
            // Later text is decoded with this charset until another font is selected or a restore
            // brings back an earlier one.
            if (o->font) charset_ = o->charset;
            return true;
        }
        case kSelectClipRegion: {
            if (!a.Has(1)) return false;
            Object* o = Slot(a.U(0));
            if (!o) return true;
            // Unlike the plain select, this record does nothing for an object that is not a
            // region.
            if (o->region) SelectRegion(*o);
            return true;
        }
        case kDeleteObject: {
            if (!a.Has(1)) return false;
            Object* o = Slot(a.U(0));
            if (!o) return true;
            // The delete fails while the object is selected, so the handle is kept for the
            // destructor. The slot is emptied either way, since the metafile's next object expects
            // to find it free.
            if (o->handle && !DeleteObject(o->handle)) deferred_.push_back(o->handle);
            *o = Object{};
            return true;
        }
        case kSelectPalette: {
            if (!a.Has(1)) return false;
            Object* o = Slot(a.U(0));
            if (!o) return true;
            if (o->handle) SelectPalette(dc_, static_cast<HPALETTE>(o->handle), FALSE);
            return true;
        }
        case kRealizePalette:
            RealizePalette(dc_);
            return true;
        case kCreatePenIndirect:
            if (!a.Has(5)) return false;
            // The width is a point of two words, of which only x counts; the colour therefore
            // starts at word 3.
            return Add(CreatePen(static_cast<int>(a.U(0) & PS_STYLE_MASK), a.S(1), a.D(3)));
        case kCreateBrushIndirect: {
            if (!a.Has(4)) return false;
            const uint32_t style = a.U(0);
            LOGBRUSH lb{style, a.D(1), a.U(3)};
            // Other styles get a slot without a handle, and selecting one keeps the brush already
            // in use.
            return Add(style == BS_SOLID || style == BS_NULL || style == BS_HATCHED ? CreateBrushIndirect(&lb)
                                                                                    : nullptr);
        }
        case kCreateFontIndirect: {
            if (!a.Has(9)) return false;
            LOGFONTA lf{};
            // Five 16-bit values come first, then eight single bytes in words 5 to 8, and the face
            // name from word 9.
            lf.lfHeight = a.S(0), lf.lfWidth = a.S(1), lf.lfEscapement = a.S(2), lf.lfOrientation = a.S(3);
            lf.lfWeight = a.S(4);
            const uint8_t* b = a.At(5);
            lf.lfItalic = b[0], lf.lfUnderline = b[1], lf.lfStrikeOut = b[2], lf.lfCharSet = b[3];
            lf.lfOutPrecision = b[4], lf.lfClipPrecision = b[5], lf.lfQuality = b[6],
            lf.lfPitchAndFamily = b[7];
            // The name may be cut short by the end of the record or fill its field without a
            // terminator, so the length is limited to what is present and fits, and a zero is
            // added after it.
            const std::size_t face = std::min<std::size_t>({a.BytesFrom(9), 32, sizeof lf.lfFaceName - 1});
            std::memcpy(lf.lfFaceName, a.At(9), face);
            lf.lfFaceName[face] = 0;
            return AddFont(CreateFontIndirectA(&lf), lf.lfCharSet);
        }
        case kCreatePalette: {
            if (!a.Has(2)) return false;
            const uint32_t n = a.U(1);
            // Each entry is 4 bytes, so two words: three entries need 2 + 6 = 8 words.
            if (!a.Has(2 + 2 * std::size_t(n))) return false;
            // Room for at least one entry, because LOGPALETTE itself declares one; the count of 0
            // then just takes an empty slot.
            std::vector<uint8_t> buf(4 + 4 * std::size_t(std::max<uint32_t>(n, 1)), 0);
            auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
            lp->palVersion = 0x300;
            lp->palNumEntries = static_cast<WORD>(n);
            std::memcpy(lp->palPalEntry, a.At(2), 4 * std::size_t(n));
            return Add(n ? CreatePalette(lp) : nullptr);
        }
        case kDibCreatePatternBrush:
            return Add(PatternBrush(a));
        case kCreatePatternBrush:
            // Not replayed, but the slot must be taken to keep the numbering.
            return Add(nullptr);
        case kCreateRegion: {
            if (!a.Has(11)) return false;
            // Each scan: its coordinate count, top, bottom, the coordinates, the count again.
            std::size_t at = 11;
            for (uint32_t scan = 0, scans = a.U(5); scan < scans; ++scan) {
                // The scans are walked only to check that they fit. The count is itself checked
                // before it is read; a scan of 2 coordinates takes 6 words and moves at from 11 to
                // 17.
                if (!a.Has(at + 1) || !a.Has(at + 4 + a.U(at))) return false;
                at += 4 + a.U(at);
            }
            return Add(nullptr, true, RECT{a.S(7), a.S(8), a.S(9), a.S(10)});
        }
        case kStretchDib:
        case kDibStretchBlt:
        case kDibBitBlt: {
            // Words before the bitmap: the raster code takes two, the coordinates eight, or six
            // where source and target share one size, and kStretchDib has one more for the colour
            // usage.
            const std::size_t dib = func == kStretchDib ? 11 : func == kDibStretchBlt ? 10 : 8;
            if (!a.Has(dib)) return false;
            const uint32_t rop = a.D(0);
            int32_t dx, dy, dw, dh, sx, sy, sw, sh;
            if (func == kDibBitBlt) {
                sy = a.S(2), sx = a.S(3), dh = sh = a.S(4), dw = sw = a.S(5), dy = a.S(6), dx = a.S(7);
            } else {
                // Skips the raster code, and for kStretchDib the usage word as well; from there
                // both kinds have the same eight words.
                const std::size_t k = func == kStretchDib ? 3 : 2;
                sh = a.S(k), sw = a.S(k + 1), sy = a.S(k + 2), sx = a.S(k + 3);
                dh = a.S(k + 4), dw = a.S(k + 5), dy = a.S(k + 6), dx = a.S(k + 7);
            }
            ZcDibLayout l;
            if (!Dib(a, dib, l)) {
                // The blits without a bitmap are pattern operations.
                if (func != kStretchDib) PatBlt(dc_, dx, dy, dw, dh, rop);
                return true;
            }
            const uint8_t* p = a.At(dib);
            StretchDIBits(dc_, dx, dy, dw, dh, sx, sy, sw, sh, p + l.bits_offset,
                          reinterpret_cast<const BITMAPINFO*>(p), DIB_RGB_COLORS, rop);
            return true;
        }
        default:
            return true;  // records without an effect here (palette animation, escapes, comments)
    }
}

bool Player::Play(const uint8_t* bits, std::size_t size) {
    // With no save there would be no way to give the DC back as it was, so nothing is played.
    base_ = SaveDC(dc_);
    if (base_ == 0) return false;
    RECT clip{};
    // The box comes back in logical units and is turned into device units, so that it stays right
    // when the metafile changes the mapping.
    GetClipBox(dc_, &clip);
    POINT pts[2] = {{clip.left, clip.top}, {clip.right, clip.bottom}};
    LPtoDP(dc_, pts, 2);
    base_clip_ = RECT{std::min(pts[0].x, pts[1].x), std::min(pts[0].y, pts[1].y),
                      std::max(pts[0].x, pts[1].x), std::max(pts[0].y, pts[1].y)};
    bool ok = true;
    // Records start after the header, whose size is in words: 9 gives byte 18.
    std::size_t at = std::size_t(Word(bits + 2)) * 2;
    while (ok) {
        // The subtraction cannot wrap, because each step below is checked to end within size.
        // Running out of bytes before an end record counts as damage.
        if (size - at < 6) {
            ok = false;
            break;
        }
        const uint64_t words = DWord(bits + at);
        const uint16_t func = Word(bits + at + 4);
        // A record shorter than its own three-word head would let the walk stand still or read the
        // same bytes again. The 64-bit count keeps the doubling from wrapping.
        if (words < 3 || words * 2 > size - at) {
            ok = false;
            break;
        }
        // The end record is the one way out of the loop that leaves ok true.
        if (func == kEof) break;
        ok = Step(func, Params{bits + at + 6, std::size_t(words - 3)});
        at += std::size_t(words) * 2;
    }
    // Restoring by level also removes any saves the metafile left open, on damaged bits as well.
    // It must come before the destructor, which deletes the objects the metafile had selected.
    RestoreDC(dc_, base_);
    return ok;
}

}  // namespace
}  // namespace pl::metafile

extern "C" {

BOOL WINAPI PlayMetaFile(HDC dc, HMETAFILE metafile) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const std::vector<uint8_t>* bits = pl::metafile::MetafileBits(metafile);
        if (!bits || !dc) return FALSE;
        // The bits were checked when the metafile was made; a copy keeps them whole while records play.
        const std::vector<uint8_t> copy = *bits;
        pl::metafile::Player player(dc);
        return player.Play(copy.data(), copy.size()) ? TRUE : FALSE;
    });
}

}  // extern "C"
