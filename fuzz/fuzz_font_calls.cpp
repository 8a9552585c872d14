// Caller texts and face names reaching the font calls: a LOGFONT whose fields and 32-byte face (not
// always terminated) come from the input, the rest of the input as the text measured, drawn and outlined,
// face lookups and enumeration by that name, and a host font record through the text driver. Every call
// answers within the buffers it was given, nothing reads past a text, nothing leaks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "graphics/attributes/font.h"
#include "graphics/text/tx_gdi2.h"
#include "zcchart/zc_records.h"
#include "zcchart/zc_status.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

namespace {

// Turns the input into a LOGFONT (16 bytes of fields, then a 32-byte face) and selects the font
// into a small memory DC, where FaceOf, Measures and TextCalls query and draw with it. Family
// enumeration and HostFont follow even when no font could be created. The bytes after the face
// serve twice: as the text, and as a reader that Measures and then HostFont draw from, so the
// order of those calls decides which bytes each one sees.
int CALLBACK CountFamily(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM data) {
    if (!logFont || std::memchr(logFont->lfFaceName, 0, LF_FACESIZE) == nullptr) std::abort();
    // A nonzero return keeps the enumeration going, so the 40th family ends it.
    return ++*reinterpret_cast<int*>(data) < 40;
}

// The face text of the selected font fits every buffer it is asked into, terminated.
void FaceOf(HDC dc) {
    // With no buffer the call answers the length including the terminator, which is why a copied
    // length must stay below it.
    const int needed = GetTextFaceA(dc, 0, nullptr);
    for (const int count : {1, 4, 32, 200}) {
        char buffer[200];
        // The filler makes a missing terminator visible, as stack memory might happen to hold a
        // zero there.
        std::memset(buffer, 'x', sizeof buffer);
        const int n = GetTextFaceA(dc, count, buffer);
        if (needed == 0) continue;
        // The copied length leaves out the terminator: with a count of 4, n is at most 3 and
        // buffer[n] must be zero.
        if (n < 0 || n >= count || buffer[n] != 0 || n >= needed) std::abort();
    }
}

// Asks for each variable-sized record twice, first for its size and then with a buffer of that
// size. The upper limits keep an absurd answer from turning into a huge allocation.
void Measures(HDC dc, ByteReader& in) {
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    const UINT otmSize = GetOutlineTextMetricsA(dc, 0, nullptr);
    if (otmSize > 0 && otmSize < 65536) {
        std::vector<uint8_t> otm(otmSize);
        GetOutlineTextMetricsA(dc, otmSize, reinterpret_cast<LPOUTLINETEXTMETRICA>(otm.data()));
        // A buffer too short for the record is refused, never overrun.
        GetOutlineTextMetricsA(dc, otmSize / 2, reinterpret_cast<LPOUTLINETEXTMETRICA>(otm.data()));
    }
    const UINT first = in.U16();
    // The range includes both ends and spans 1 to 32 characters, hence the + 1 in the size of
    // widths.
    const UINT last = first + in.U8() % 32;
    std::vector<ABC> widths(last - first + 1);
    GetCharABCWidthsA(dc, first, last, widths.data());
    const DWORD pairs = GetKerningPairsA(dc, 0, nullptr);
    if (pairs > 0 && pairs < 1000000) {
        std::vector<KERNINGPAIR> list(pairs);
        GetKerningPairsA(dc, pairs, list.data());
        GetKerningPairsA(dc, pairs / 2, list.data());
    }
}

void TextCalls(HDC dc, const std::string& text) {
    // The cap bounds the work on long inputs; an empty text gives n = 0 and skips the loop below.
    const int n = static_cast<int>(std::min<size_t>(text.size(), 4096));
    SIZE extent;
    GetTextExtentPoint32A(dc, text.c_str(), n, &extent);
    TextOutA(dc, 2, 2, text.c_str(), n);
    // FIXED stores the fraction before the whole part, so {0, 1} is 1.0 and the diagonal holds
    // ones.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < std::min(n, 8); ++i) {
        // Odd positions move out of the single-byte range: 'A' (0x41) at index 1 becomes 0x2041.
        const UINT ch = static_cast<unsigned char>(text[static_cast<size_t>(i)]) | (i & 1 ? 0x2000u : 0u);
        GLYPHMETRICS gm;
        const DWORD size = GetGlyphOutlineA(dc, ch, GGO_NATIVE, &gm, 0, nullptr, &identity);
        // GDI_ERROR is the largest DWORD, so it is ruled out by name; zero means there is no
        // outline to fetch, as for a space.
        if (size != GDI_ERROR && size > 0 && size < (1u << 20)) {
            std::vector<uint8_t> outline(size);
            GetGlyphOutlineA(dc, ch, GGO_NATIVE, &gm, size, outline.data(), &identity);
        }
        GetGlyphOutlineA(dc, ch, GGO_METRICS, &gm, 0, nullptr, &identity);
        // The index wraps, so the last character pairs with the first. The modulo cannot divide by
        // zero, because the loop runs only for a text that is not empty.
        ZcWinGetCharKerning(dc, ch,
                            static_cast<unsigned char>(text[static_cast<size_t>(i + 1) % text.size()]));
    }
}

// A host font record (its face not always terminated) through the text driver.
void HostFont(HDC dc, const uint8_t* face, ByteReader& in, const std::string& text) {
    ZcChFont record{};
    std::memcpy(record.faceName, face, LF_FACESIZE);
    // The text goes on straight after the face, so a face without a terminator runs into it. The
    // copy is cut to the room left in faceName, and a shorter text leaves the zeros from the
    // initialiser behind it.
    std::memcpy(record.faceName + LF_FACESIZE, text.data(),
                std::min(text.size(), sizeof record.faceName - LF_FACESIZE));
    const uint32_t sizeBits = in.U32();
    // Copies the bits instead of converting the number, so unusual bit patterns reach the size
    // field too.
    std::memcpy(&record.size, &sizeBits, sizeof record.size);
    record.style = in.U8();
    record.effects = in.U16();
    ZcFont font;
    if (font.SetExported(record) != ZC_OK) return;
    ZcChFont back;
    ZcWaive(font.GetExported(&back), "a damaged input may be refused");
    // The name handed back must end inside its array even if the one handed in did not.
    if (back.faceName[ZC_CH_FACE_SIZE - 1] != 0) std::abort();
    ZcTxGdi2 driver;
    if (driver.SetHDC(dc) != ZC_OK) return;
    if (driver.SetFont(font) == ZC_OK) {
        ZcWaive(driver.MeasureText(text.c_str(), static_cast<int32_t>(text.size())),
                "a damaged input may be refused");
        // Written as i + 1 so that an empty text does not wrap below zero; at most five pairs are
        // tried.
        for (size_t i = 0; i + 1 < std::min<size_t>(text.size(), 6); ++i) {
            ZcWaive(driver.GetKerning(static_cast<unsigned char>(text[i]),
                                      static_cast<unsigned char>(text[i + 1])),
                    "a damaged input may be refused");
            driver.GetGlyphOutline(static_cast<unsigned char>(text[i]));
        }
    }
    // Reached whether or not SetFont succeeded, since the caller goes on using the DC and deletes
    // it itself.
    driver.ReleaseHDC();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fields below consume 12 of these 16 bytes; the face starts at offset 16 regardless, so
    // the shortest input that runs is 48 bytes.
    constexpr size_t kFields = 16;
    if (size < kFields + LF_FACESIZE) return 0;
    ByteReader in(data, kFields);
    LOGFONTA lf{};
    // The signed cast lets heights go negative (0xFFF4 becomes -12), which GDI takes as character
    // height rather than cell height.
    lf.lfHeight = static_cast<int16_t>(in.U16());
    lf.lfWidth = static_cast<int8_t>(in.U8());
    lf.lfEscapement = static_cast<int16_t>(in.U16());
    // GDI's compatible graphics mode expects both angles to be equal.
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = in.U16() % 1001;
    lf.lfItalic = in.U8();
    lf.lfUnderline = in.U8() & 1;
    lf.lfStrikeOut = in.U8() & 1;
    lf.lfCharSet = in.U8();
    lf.lfPitchAndFamily = in.U8();
    const uint8_t* face = data + kFields;
    std::memcpy(lf.lfFaceName, face, LF_FACESIZE);
    const std::string text(reinterpret_cast<const char*>(data + kFields + LF_FACESIZE),
                           size - kFields - LF_FACESIZE);
    ByteReader more(data + kFields + LF_FACESIZE, size - kFields - LF_FACESIZE);

    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    if (HFONT font = CreateFontIndirectA(&lf)) {
        HGDIOBJ oldFont = SelectObject(dc, font);
        FaceOf(dc);
        Measures(dc, more);
        TextCalls(dc, text);
        // A font must be out of the DC before it is deleted; the bitmap below follows the same
        // order.
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    // strnlen stops at 32 bytes, as the face may hold no zero; the string then adds its own
    // terminator.
    const std::string family(reinterpret_cast<const char*>(face),
                             strnlen(reinterpret_cast<const char*>(face), LF_FACESIZE));
    int families = 0;
    EnumFontFamiliesA(dc, family.c_str(), CountFamily, reinterpret_cast<LPARAM>(&families));
    HostFont(dc, face, more, text);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    return 0;
}
