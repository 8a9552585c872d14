/*
 * Turns the drawing calls made on a metafile DC into 16-bit word records and packs them into
 * Windows metafile bytes. Record takes each call, writes its parameters into a Words list, mostly
 * last argument first, and passes them to Emit, which appends to records_. Pens, brushes, fonts
 * and palettes go through Realize, which finds or creates a numbered slot for them, so a create
 * record comes before the select record that names its slot. CloseMetaFile calls Finish once,
 * after the last call, to add the end record and the header, then saves the bytes if a file was
 * named and returns a handle to them.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/dib/dib_encode.h"
#include "platform/fonts/font_data.h"
#include "platform/fonts/font_metrics.h"
#include "platform/gdi/gdi_object.h"
#include "platform/metafile/code_pages_p.h"
#include "platform/metafile/metafile_store_p.h"
#include "platform/metafile/recorder_p.h"
#include "support/boundary.h"
#include "support/constants.h"
#include "support/dib_layout.h"
#include "support/sat_math.h"
#include "zcwin/font.h"

namespace pl::metafile {
namespace {

using pl::gdi::Op;

// A metafile keeps at most this many objects; older unselected ones are deleted to make room.
constexpr std::size_t kMaxSlots = 256;

// Indexes into values_, which keeps the value last recorded for each setting. The setters return
// the old value from there, and Text reads the alignment from there, since a record stream cannot
// be asked for its current state.
enum StateValue { kBkColor, kTextColor, kBkMode, kRop2, kFillMode, kTextAlign, kMapMode };

Words Params(std::initializer_list<int32_t> words) {
    Words w;
    for (int32_t v : words) w.Add(v);
    return w;
}

// The parameters in the record's order: the call's arguments reversed.
Words Reversed(std::span<const int32_t> args) {
    // Walks from the last argument to the first, so a rectangle given as left, top, right, bottom
    // is recorded as bottom, right, top, left. An empty list gives a record without parameters.
    Words w;
    for (std::size_t i = args.size(); i-- > 0;) w.AddCoord(args[i]);
    return w;
}

// Points are the exception to the reversed order: x comes before y, and the points keep their
// sequence.
void AddPoints(Words& w, std::span<const POINT> points) {
    for (const POINT& p : points) w.AddCoord(p.x), w.AddCoord(p.y);
}

// A brush pattern as a packed DIB: the 8 x 8 monochrome rows, or the colour pattern's pixels.
std::vector<uint8_t> PatternDib(const pl::gdi::BrushData& b) {
    if (!b.color_pattern) {
        // Bottom-up rows, as readers of metafiles expect them.
        std::vector<uint8_t> dib(40 + 8 + 8 * 4, 0);
        // The layout is a 40-byte header, two 4-byte colour entries and eight rows of 4 bytes, 80
        // bytes in all. Each row has one byte of pattern and three of padding, because DIB rows
        // are aligned to 4 bytes.
        const BITMAPINFOHEADER h{40, 8, 8, 1, 1, BI_RGB, 32, 0, 0, 2, 0};
        std::memcpy(dib.data(), &h, sizeof h);
        std::memset(dib.data() + 44, 0xFF, 3);  // entry 1 white: 1 bits are the background colour
        // Row 0 of the pattern lands at byte 76 and row 7 at byte 48, which turns the top-down
        // rows into bottom-up ones.
        for (int y = 0; y < 8; ++y) dib[48 + 4 * (7 - y)] = b.rows[std::size_t(y)];
        return dib;
    }
    cairo_surface_t* s = b.color_pattern.get();
    // Pending cairo drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    // The rows are copied one by one because the surface's stride may be wider than w * 4 bytes,
    // while px holds them with no gap. A negative size counts as zero.
    std::vector<uint32_t> px(std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0)));
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[std::size_t(y) * w], data + std::ptrdiff_t(y) * stride, std::size_t(w) * 4);
    return pl::dib::PackDib(24, w, h, px.data());
}

// The parameters of a font record.
Words FontWords(const LOGFONTA& lf) {
    // Five numbers, eight single-byte fields and a 32-byte face name. Realize compares these words
    // to find an equal font, so everything that tells two fonts apart has to be in them.
    Words w;
    for (LONG v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight}) w.AddCoord(v);
    const uint8_t bytes[8] = {lf.lfItalic,       lf.lfUnderline,     lf.lfStrikeOut, lf.lfCharSet,
                              lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,   lf.lfPitchAndFamily};
    w.AddBytes(bytes, 8);
    // The name is cut at 31 bytes and the rest stays zero, so it is always terminated.
    char face[32] = {};
    std::memcpy(face, lf.lfFaceName, std::min<std::size_t>(sizeof face - 1, sizeof lf.lfFaceName));
    face[31] = 0;
    w.AddBytes(face, 32);
    return w;
}

// The advance of UTF-8 text in the font (logical units); the stock font's without one.
int64_t Advance(HGDIOBJ font, const std::string& utf8) {
    const pl::gdi::GdiObject* o = pl::gdi::GetObject(font, pl::gdi::ObjectKind::Font);
    pl::FontData* data = o && o->font ? o->font.get() : pl::fonts::StockFont().get();
    // Without font data the advance is 0, and Text then puts the next run at the same point.
    return data ? pl::fonts::TextAdvance(*data, utf8.data(), utf8.size()) : 0;
}

}  // namespace

// Makes the font in the recording use the given charset by selecting a copy of the current font
// that differs only in lfCharSet. Only selected_ changes, not current_, so the caller of
// SelectObject never gets to see the substitute. Nothing is recorded when the charset is already
// in force.
void MetafileRecorder::SelectCharset(uint8_t charset) {
    if (recordCharset_ == charset) return;
    // With no font selected yet, the substitute is built from the stock font, so that the height
    // and face are those the text would otherwise have.
    if (!fontSelected_ && pl::fonts::StockFont()) font_ = pl::fonts::StockFont()->logfont;
    LOGFONTA lf = font_;
    lf.lfCharSet = charset;
    const int32_t slot = Realize(kFont, kCreateFontIndirect, FontWords(lf));
    if (slot < 0) return;
    Emit(kSelectObject, Params({slot}));
    selected_[kFont] = slot;
    // Set only after the select record is out. When no slot could be had, the old charset stays
    // noted and the next run tries again.
    recordCharset_ = charset;
}

// Writes one run of encoded bytes as a single record, in the shorter text form when there is no
// spacing. If spacing is given, it must hold at least one entry for each byte written.
void MetafileRecorder::EmitText(int32_t x, int32_t y, const std::string& bytes,
                                const std::vector<int32_t>& spacing) {
    // The count is stored as a signed word, so bytes past 32767 are dropped.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 0x7FFF);
    Words w;
    // The two records differ in order: this one has the count and the bytes before the position,
    // the spaced one has the position first.
    if (spacing.empty()) {
        w.Add(static_cast<int32_t>(n));
        w.AddBytes(bytes.data(), n);
        w.AddCoord(y);
        w.AddCoord(x);
        Emit(kTextOut, w);
        return;
    }
    w.AddCoord(y);
    w.AddCoord(x);
    w.Add(static_cast<int32_t>(n));
    w.Add(0);  // no options, so no box
    w.AddBytes(bytes.data(), n);
    for (std::size_t i = 0; i < n; ++i) w.AddCoord(spacing[i]);
    Emit(kExtTextOut, w);
}

// Splits the text into runs that each fit one charset and records them one after the other. A
// single run keeps the caller's position and alignment, and playback does the aligning; several
// runs have to be placed here, because each record would otherwise be aligned on its own.
int64_t MetafileRecorder::Text(const pl::gdi::RecordedCall& c) {
    const int32_t x = c.args.size() > 0 ? c.args[0] : 0, y = c.args.size() > 1 ? c.args[1] : 0;
    // Spacing is used only if it covers every byte of the text; a shorter list is ignored as a
    // whole.
    const bool spaced = !c.spacing.empty() && c.spacing.size() >= c.bytes.size();
    const std::vector<CodePageRun> runs = EncodeText(c.bytes, spaced ? c.spacing.data() : nullptr);
    if (runs.size() == 1) {
        // An ASCII run is recorded under whichever charset is in force, which saves a font change.
        if (!runs[0].ascii) SelectCharset(runs[0].charset);
        EmitText(x, y, runs[0].bytes, runs[0].spacing);
        return TRUE;
    }
    // Each run starts where the one before it ends, along the baseline; the whole is placed as one
    // text would be, from its left end.
    std::vector<int64_t> advances;
    int64_t total = 0;
    for (const CodePageRun& run : runs) {
        int64_t a = 0;
        if (spaced)
            for (int32_t v : run.spacing) a += v;
        else
            a = Advance(current_[kFont], run.utf8);
        advances.push_back(a);
        total += a;
    }
    const uint32_t align = static_cast<uint32_t>(values_[kTextAlign]);
    const bool placed = (align & (TA_CENTER | TA_RIGHT | TA_UPDATECP)) != 0;
    // The horizontal alignment and the current-position flag are switched off while the runs are
    // written, so that playback takes each x as a left edge and uses the recorded positions. The
    // vertical bits stay, and values_ is left alone because the setting returns below.
    if (placed)
        Emit(kSetTextAlign, Params({static_cast<int32_t>(align & ~(TA_CENTER | TA_RIGHT | TA_UPDATECP))}));
    // lfEscapement is in tenths of a degree, so 900 stands for a quarter turn.
    const double angle = (fontSelected_ ? font_.lfEscapement : 0) / 10.0 * kZcRadiansPerDegree;
    const double cos = std::cos(angle), sin = std::sin(angle);
    // TA_CENTER includes the bit of TA_RIGHT, so the centre test has to compare the full mask and
    // come first. For a total of 300, centred text starts at -150 and right-aligned text at -300.
    double along = (align & TA_CENTER) == TA_CENTER ? -static_cast<double>(total / 2)
                   : (align & TA_RIGHT)             ? -static_cast<double>(total)
                                                    : 0.0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].ascii) SelectCharset(runs[i].charset);
        // The angle runs counterclockwise while y grows downwards, hence the minus. At 900 the
        // cosine is about 0 and the sine 1, so each run starts above the one before it. Rounding
        // is applied to each position and not to along, so errors do not add up.
        EmitText(ZcRoundToInt32(x + along * cos), ZcRoundToInt32(y - along * sin), runs[i].bytes,
                 runs[i].spacing);
        along += static_cast<double>(advances[i]);
    }
    // Puts the caller's alignment back for the text records that follow.
    if (placed) Emit(kSetTextAlign, Params({static_cast<int32_t>(align)}));
    return TRUE;
}

// Appends one record: its size in words as two words, low one first, then the function number and
// the parameters. The size counts these three leading words too, so selecting an object, with its
// one parameter, has size 4.
void MetafileRecorder::Emit(uint16_t func, const Words& params) {
    const uint32_t size = static_cast<uint32_t>(3 + params.Size());
    records_.push_back(static_cast<uint16_t>(size & 0xFFFF));
    records_.push_back(static_cast<uint16_t>(size >> 16));
    records_.push_back(func);
    records_.insert(records_.end(), params.Get().begin(), params.Get().end());
    // The header states the size of the largest record, so readers can allocate one buffer for
    // all.
    max_record_ = std::max(max_record_, size);
}

// Adds the end record and returns the header and records as bytes. It changes records_, so a
// second call would add a second end record.
std::vector<uint8_t> MetafileRecorder::Finish() {
    Emit(kEof, Words{});
    const uint32_t total = static_cast<uint32_t>(kHeaderWords + records_.size());
    Words h;
    // The fields written to h must add up to kHeaderWords, because out is sized from that constant
    // and filled without a check.
    h.Add(1);
    h.Add(kHeaderWords);
    h.Add(0x0300);
    h.AddDWord(total);
    // slots_ never shrinks, so its size is the highest number of objects that exist at once during
    // playback, which is the size of the handle table a reader needs.
    h.Add(static_cast<int32_t>(slots_.size()));
    h.AddDWord(max_record_);
    h.Add(0);
    std::vector<uint8_t> out(std::size_t(total) * 2);
    uint8_t* p = out.data();
    // Low byte first whatever the host's byte order, as the format requires.
    for (uint16_t w : h.Get()) *p++ = w & 0xFF, *p++ = w >> 8;
    for (uint16_t w : records_) *p++ = w & 0xFF, *p++ = w >> 8;
    return out;
}

// Finds a slot number for a new object. Playback gives a created object the lowest free number, so
// the first unused slot must be taken here too, or later select records would name the wrong
// object. The slot is not marked as used; that is left to the caller.
int32_t MetafileRecorder::FreeSlot() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used) return static_cast<int32_t>(i);
    if (slots_.size() < kMaxSlots) {
        slots_.push_back(Slot{});
        return static_cast<int32_t>(slots_.size() - 1);
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Slots that the recording has selected are passed over, since the object in them is still
        // being drawn with.
        if (std::find(std::begin(selected_), std::end(selected_), int32_t(i)) != std::end(selected_))
            continue;
        // The delete record goes out before the caller's create record, so that the number is free
        // again when playback reaches the new object.
        Emit(kDeleteObject, Params({int32_t(i)}));
        slots_[i] = Slot{};
        return static_cast<int32_t>(i);
    }
    return -1;
}

// Returns the slot of an object with these parameters, creating it if there is none, or -1 if no
// slot can be had. Objects are matched by content and not by handle, so selecting equal pens in
// turn yields one create record.
int32_t MetafileRecorder::Realize(Kind kind, uint16_t func, const Words& params) {
    // The function number is part of the key, so two kinds of object with the same parameter words
    // stay apart.
    std::vector<uint16_t> key{func};
    key.insert(key.end(), params.Get().begin(), params.Get().end());
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used && slots_[i].key == key) return static_cast<int32_t>(i);
    // FreeSlot may record a deletion, so it has to run before the create record is written.
    const int32_t slot = FreeSlot();
    if (slot < 0) return -1;
    Emit(func, params);
    slots_[std::size_t(slot)] = Slot{true, std::move(key)};
    (void)kind;
    return slot;
}

// Records the selection of a pen, brush or font and returns the handle selected before it, as
// SelectObject does. Regions are handed to SelectClip; what cannot be recorded returns 0.
int64_t MetafileRecorder::Select(HGDIOBJ object) {
    const pl::gdi::GdiObject* o = pl::gdi::GetObject(object);
    if (!o) return 0;
    Kind kind;
    uint16_t func;
    Words w;
    switch (o->kind) {
        case pl::gdi::ObjectKind::Pen:
            kind = kPen, func = kCreatePenIndirect;
            w.Add(static_cast<int32_t>(o->pen.style));
            w.AddCoord(o->pen.width);
            // The width is stored as a point, of which only x has a meaning.
            w.Add(0);
            w.AddDWord(o->pen.color);
            break;
        case pl::gdi::ObjectKind::Brush:
            kind = kBrush;
            if (o->brush.style == BS_PATTERN) {
                func = kDibCreatePatternBrush;
                const std::vector<uint8_t> dib = PatternDib(o->brush);
                if (dib.empty()) return 0;
                w.Add(o->brush.color_pattern ? kBrushDibPattern : kBrushPattern);
                w.Add(DIB_RGB_COLORS);
                w.AddBytes(dib.data(), dib.size());
            } else {
                func = kCreateBrushIndirect;
                w.Add(static_cast<int32_t>(o->brush.style));
                w.AddDWord(o->brush.color);
                w.Add(o->brush.hatch);
            }
            break;
        case pl::gdi::ObjectKind::Font: {
            LOGFONTA lf{};
            if (GetObjectA(object, sizeof lf, &lf) != sizeof lf) return 0;
            kind = kFont, func = kCreateFontIndirect;
            w = FontWords(lf);
            font_ = lf;
            fontSelected_ = true;
            // The substitute that SelectCharset may have put in place is replaced by this font, so
            // the noted charset has to follow.
            recordCharset_ = lf.lfCharSet;
            break;
        }
        case pl::gdi::ObjectKind::Region:
            return SelectClip(object);
        default:
            return 0;  // bitmaps cannot be selected into a metafile; palettes go through SelectPalette
    }
    const int32_t slot = Realize(kind, func, w);
    if (slot < 0) return 0;
    Emit(kSelectObject, Params({slot}));
    // selected_ holds slot numbers within the recording, current_ the caller's own handles;
    // FreeSlot relies on the first and the return value on the second.
    selected_[kind] = slot;
    HGDIOBJ previous = current_[kind];
    current_[kind] = object;
    if (!previous) {
        // Before the first selection a DC holds the stock objects, so one of these is the answer.
        // The table is indexed by Kind and must keep the order pen, brush, font; palettes do not
        // get here.
        static const int kStock[] = {BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT};
        previous = GetStockObject(kStock[kind]);
    }
    return Value(previous);
}

int64_t MetafileRecorder::SelectPalette(HGDIOBJ palette) {
    const pl::gdi::GdiObject* o = pl::gdi::GetObject(palette, pl::gdi::ObjectKind::Palette);
    if (!o) return 0;
    Words w;
    // The palette version, then the number of entries, then four bytes for each. The count is one
    // word, so entries past 65535 are left out.
    w.Add(0x0300);
    w.Add(static_cast<int32_t>(std::min<std::size_t>(o->palette.entries.size(), 0xFFFF)));
    for (std::size_t i = 0; i < std::min<std::size_t>(o->palette.entries.size(), 0xFFFF); ++i)
        w.AddBytes(&o->palette.entries[i], 4);
    const int32_t slot = Realize(kPalette, kCreatePalette, w);
    if (slot < 0) return 0;
    Emit(kSelectPalette, Params({slot}));
    selected_[kPalette] = slot;
    HGDIOBJ previous = current_[kPalette] ? current_[kPalette] : GetStockObject(DEFAULT_PALETTE);
    current_[kPalette] = palette;
    return Value(previous);
}

// A rectangular region as a one-scan region object, selected and deleted at once. Selecting no region
// has no record of its own and is not recorded.
int64_t MetafileRecorder::SelectClip(HGDIOBJ region) {
    const pl::gdi::GdiObject* o = pl::gdi::GetObject(region, pl::gdi::ObjectKind::Region);
    if (!o) return SIMPLEREGION;
    const RECT r = o->region.rect;
    // The slot is taken without being marked as used, because the object is deleted again three
    // records later. The next object can then get the same number, both here and in playback.
    const int32_t slot = FreeSlot();
    if (slot < 0) return ERROR;
    Words w;
    for (int32_t v : {0, 6}) w.Add(v);
    w.AddDWord(0);
    for (int32_t v : {22 + 10, 1, 10}) w.Add(v);  // region bytes, scan count, largest scan
    for (LONG v : {r.left, r.top, r.right, r.bottom}) w.AddCoord(v);
    w.Add(2);
    // The single scan gives its top and bottom before its left and right, and its count of x
    // values, 2, stands both before and after them.
    for (LONG v : {r.top, r.bottom, r.left, r.right}) w.AddCoord(v);
    w.Add(2);
    Emit(kCreateRegion, w);
    Emit(kSelectClipRegion, Params({slot}));
    Emit(kDeleteObject, Params({slot}));
    // The answer comes from the rectangle alone: a width or height of zero or less makes the
    // region empty.
    return (r.right <= r.left || r.bottom <= r.top) ? NULLREGION : SIMPLEREGION;
}

// The source pixels go into the record as a DIB of exactly the copied block.
int64_t MetafileRecorder::BitBlt(const pl::gdi::RecordedCall& c) {
    const pl::gdi::Dc* s = pl::gdi::GetDc(static_cast<HDC>(c.object));
    // Seven arguments are needed: target x, y, width and height, source x and y, and the raster
    // operation. The source must also have a surface to read from.
    if (c.args.size() < 7 || !s || !s->surface) return FALSE;
    const int32_t w = c.args[2], h = c.args[3];
    if (w <= 0 || h <= 0) return TRUE;
    const POINT from = pl::gdi::ToDevice(*s, c.args[4], c.args[5]);
    const SIZE size = pl::gdi::SurfaceSize(*s);
    // Tested in 64 bits before the allocation, so a huge block neither overflows the product nor
    // takes the memory.
    if (int64_t(w) * h > kZcDibMaxPixels) return FALSE;
    cairo_surface_flush(s->surface);
    const uint8_t* data = cairo_image_surface_get_data(s->surface);
    const int stride = cairo_image_surface_get_stride(s->surface);
    // Pixels that lie outside the source surface stay white. With from.x at -2 and a width of 4,
    // columns 0 and 1 are white and columns 2 and 3 take source pixels 0 and 1.
    std::vector<uint32_t> px(std::size_t(w) * std::size_t(h), 0xFFFFFF);
    for (int32_t y = 0; y < h; ++y) {
        const int64_t sy = int64_t(from.y) + y;
        if (sy < 0 || sy >= size.cy) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::ptrdiff_t(sy) * stride);
        for (int32_t x = 0; x < w; ++x) {
            const int64_t sx = int64_t(from.x) + x;
            if (sx >= 0 && sx < size.cx) px[std::size_t(y) * w + x] = row[sx] & 0xFFFFFF;
        }
    }
    const std::vector<uint8_t> dib = pl::dib::PackDib(24, w, h, px.data());
    if (dib.empty()) return FALSE;
    Words words;
    words.AddDWord(uint32_t(c.args[6]));
    // The two zeros are the source y and x: the DIB holds just the copied block, so playback
    // starts at its corner.
    for (int32_t v : {0, 0, h, w, c.args[1], c.args[0]}) words.AddCoord(v);
    words.AddBytes(dib.data(), dib.size());
    Emit(kDibBitBlt, words);
    return TRUE;
}

// Entry point for every recorded call: writes the matching record and returns what the GDI
// function would. A state setter returns the previous value, taken from values_.
int64_t MetafileRecorder::Record(const pl::gdi::RecordedCall& c) {
    // A missing argument reads as 0, so a short argument list is never read past its end.
    auto arg = [&](std::size_t i) { return i < c.args.size() ? c.args[i] : 0; };
    auto swap = [&](StateValue v, int32_t next) {
        const int32_t old = values_[v];
        values_[v] = next;
        return old;
    };
    switch (c.op) {
        case Op::SaveDC:
            Emit(kSaveDC, {});
            return ++depth_;
        case Op::RestoreDC: {
            const int32_t n = arg(0);
            // Positive n names a saved level and negative n counts back from the newest. At depth
            // 3, RestoreDC(2) leaves depth 1 and RestoreDC(-1) leaves depth 2. Zero or a level
            // that was never saved fails and records nothing.
            if (n == 0 || (n > 0 && n > depth_) || (n < 0 && -n > depth_)) return FALSE;
            Emit(kRestoreDC, Params({n}));
            depth_ = n > 0 ? n - 1 : depth_ + n;
            return TRUE;
        }
        case Op::SelectObject:
            return Select(c.object);
        case Op::DeleteObject:
            // No record is needed: slots are matched by content, and FreeSlot deletes them when it
            // runs out of room.
            return TRUE;
        case Op::SelectPalette:
            return SelectPalette(c.object);
        case Op::RealizePalette:
            Emit(kRealizePalette, {});
            return 0;
        case Op::SelectClipRgn:
            return c.object ? SelectClip(c.object) : SIMPLEREGION;
        case Op::SetBkColor: {
            Words w;
            w.AddDWord(uint32_t(arg(0)));
            Emit(kSetBkColor, w);
            // Passing through uint32_t keeps a colour with its top bit set from turning negative
            // when widened to 64 bits.
            return uint32_t(swap(kBkColor, arg(0)));
        }
        case Op::SetTextColor: {
            Words w;
            w.AddDWord(uint32_t(arg(0)));
            Emit(kSetTextColor, w);
            return uint32_t(swap(kTextColor, arg(0)));
        }
        case Op::SetBkMode:
            Emit(kSetBkMode, Params({arg(0)}));
            return swap(kBkMode, arg(0));
        case Op::SetROP2:
            Emit(kSetROP2, Params({arg(0)}));
            return swap(kRop2, arg(0));
        case Op::SetPolyFillMode:
            Emit(kSetPolyFillMode, Params({arg(0)}));
            return swap(kFillMode, arg(0));
        case Op::SetTextAlign:
            Emit(kSetTextAlign, Params({arg(0)}));
            return uint32_t(swap(kTextAlign, arg(0)));
        case Op::SetBrushOrgEx:
            return TRUE;  // no record carries a brush origin
        case Op::SetMapMode:
            Emit(kSetMapMode, Params({arg(0)}));
            return swap(kMapMode, arg(0));
        case Op::SetWindowOrgEx:
            Emit(kSetWindowOrg, Reversed(c.args));
            return TRUE;
        case Op::SetWindowExtEx:
            Emit(kSetWindowExt, Reversed(c.args));
            return TRUE;
        case Op::SetViewportOrgEx:
            Emit(kSetViewportOrg, Reversed(c.args));
            return TRUE;
        case Op::SetViewportExtEx:
            Emit(kSetViewportExt, Reversed(c.args));
            return TRUE;
        case Op::OffsetViewportOrgEx:
            Emit(kOffsetViewportOrg, Reversed(c.args));
            return TRUE;
        case Op::IntersectClipRect:
            Emit(kIntersectClipRect, Reversed(c.args));
            return SIMPLEREGION;
        case Op::MoveToEx:
            Emit(kMoveTo, Reversed(c.args));
            return TRUE;
        case Op::LineTo:
            Emit(kLineTo, Reversed(c.args));
            return TRUE;
        case Op::SetPixel: {
            Words w;
            w.AddDWord(uint32_t(arg(2)));
            w.AddCoord(arg(1));
            w.AddCoord(arg(0));
            Emit(kSetPixel, w);
            return uint32_t(arg(2));
        }
        case Op::Rectangle:
            Emit(kRectangle, Reversed(c.args));
            return TRUE;
        case Op::Ellipse:
            Emit(kEllipse, Reversed(c.args));
            return TRUE;
        case Op::Arc:
            Emit(kArc, Reversed(c.args));
            return TRUE;
        case Op::Chord:
            Emit(kChord, Reversed(c.args));
            return TRUE;
        case Op::Pie:
            Emit(kPie, Reversed(c.args));
            return TRUE;
        case Op::Polygon:
        case Op::Polyline: {
            constexpr std::size_t kMax = 32767;  // the record's point count is a signed word
            // A polygon cannot be split, since each part would be closed and filled on its own.
            if (c.op == Op::Polygon && c.points.size() > kMax) return FALSE;
            // A long polyline goes as several that share their joining points.
            for (std::size_t at = 0; at + 1 < c.points.size() || at == 0; at += kMax - 1) {
                // Each part begins at the last point of the one before: 40000 points give points 0
                // to 32766, then 7234 points from 32766 on. A remainder of one point gets no part
                // of its own, as it was already the end of the last one. An empty list still gives
                // one record with count 0.
                const auto part = c.points.subspan(at, std::min(kMax, c.points.size() - at));
                Words w;
                w.Add(static_cast<int32_t>(part.size()));
                AddPoints(w, part);
                Emit(c.op == Op::Polygon ? kPolygon : kPolyline, w);
                if (part.size() < kMax) break;
            }
            return TRUE;
        }
        case Op::PolyPolygon: {
            // Both totals are held to what a signed word can count.
            if (c.counts.size() > 0x7FFF || c.points.size() > 0x7FFF) return FALSE;
            Words w;
            w.Add(static_cast<int32_t>(c.counts.size()));
            for (INT n : c.counts) w.Add(n);
            AddPoints(w, c.points);
            Emit(kPolyPolygon, w);
            return TRUE;
        }
        case Op::PatBlt: {
            Words w;
            w.AddDWord(uint32_t(arg(4)));
            // The raster operation comes first, then height, width, y and x.
            for (std::size_t i = 4; i-- > 0;) w.AddCoord(arg(i));
            Emit(kPatBlt, w);
            return TRUE;
        }
        case Op::BitBlt:
            return BitBlt(c);
        case Op::Escape: {
            Words w;
            w.Add(arg(0));
            // The byte count is a single word, so longer data is cut at 65535 bytes, in the count
            // and in the copy alike.
            w.Add(static_cast<int32_t>(std::min<std::size_t>(c.bytes.size(), 0xFFFF)));
            w.AddBytes(c.bytes.data(), std::min<std::size_t>(c.bytes.size(), 0xFFFF));
            Emit(kEscape, w);
            return 1;
        }
        case Op::TextOut:
        case Op::ExtTextOut:
            return Text(c);
    }
    return 0;
}

// Records the stretch with its own copy of the DIB, so the caller's memory is not needed
// afterwards. dib must be readable for bits_offset bytes and bits for image_bytes.
int MetafileRecorder::RecordStretchDib(const pl::gdi::StretchArgs& a, const uint8_t* dib,
                                       const ZcDibLayout& l, const uint8_t* bits) {
    Words w;
    w.AddDWord(SRCCOPY);
    w.Add(DIB_RGB_COLORS);
    for (int32_t v : {a.sheight, a.swidth, a.sy, a.sx, a.height, a.width, a.y, a.x}) w.AddCoord(v);
    // The caller may keep header and pixels in separate places, but the record needs them in one
    // block, with the pixels right after the colour table.
    std::vector<uint8_t> packed(l.bits_offset + l.image_bytes);
    std::memcpy(packed.data(), dib, l.bits_offset);
    std::memcpy(packed.data() + l.bits_offset, bits, l.image_bytes);
    w.AddBytes(packed.data(), packed.size());
    Emit(kStretchDib, w);
    // A negative source height means a mirrored copy; the number of lines is returned without the
    // sign.
    return a.sheight < 0 ? -a.sheight : a.sheight;
}

}  // namespace pl::metafile

extern "C" {

// A null name is stored as an empty one, which CloseMetaFile takes to mean that the metafile stays
// in memory only.
HDC WINAPI CreateMetaFileA(LPCSTR file) {
    return ZcGuard<HDC>(nullptr, [&]() -> HDC {
        return pl::gdi::CreateDcOfKind(pl::gdi::DcKind::Metafile,
                                       std::make_unique<pl::metafile::MetafileRecorder>(file ? file : ""));
    });
}

// Ends the recording and exchanges the DC for a metafile handle. A DC of another kind is refused
// and left as it is; for a metafile's own DC the handle is gone afterwards, even if the result is
// null.
HMETAFILE WINAPI CloseMetaFile(HDC dc) {
    return ZcGuard<HMETAFILE>(nullptr, [&]() -> HMETAFILE {
        pl::gdi::Dc* d = pl::gdi::GetDc(dc);
        if (!d || d->kind != pl::gdi::DcKind::Metafile) return nullptr;
        auto* rec = dynamic_cast<pl::metafile::MetafileRecorder*>(d->recorder.get());
        if (!rec) return nullptr;
        std::vector<uint8_t> bits;
        std::string file;
        // The DC goes whatever ending the recording costs.
        const bool finished = ZcGuard(false, [&] {
            // The recorder belongs to the DC, so the bytes and the file name have to be taken out
            // before DeleteDC.
            bits = rec->Finish();
            file = rec->File();
            return true;
        });
        DeleteDC(dc);
        if (!finished) return nullptr;
        // A named file that cannot be written fails the whole call, and no handle is made for the
        // bits.
        if (!file.empty() && !pl::metafile::WriteBitsFile(file.c_str(), bits)) return nullptr;
        return pl::metafile::AddMetafile(std::move(bits));
    });
}

}  // extern "C"
