// The recorder behind a metafile DC: turns each GDI call into metafile records and keeps the metafile's
// object table (objects are created on first selection and reused while their contents are the same).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/metafile/wmf_records_p.h"
#include "zcwin/font.h"

namespace pl::metafile {

class MetafileRecorder : public pl::gdi::DcRecorder {
  public:
    explicit MetafileRecorder(std::string file) : file_(std::move(file)) {}
    int64_t Record(const pl::gdi::RecordedCall& call) override;
    int RecordStretchDib(const pl::gdi::StretchArgs& a, const uint8_t* dib, const ZcDibLayout& layout,
                         const uint8_t* bits) override;

    // One record of the function with the parameter words.
    void Emit(uint16_t func, const Words& params);
    // The whole metafile: header, records, end record.
    std::vector<uint8_t> Finish();
    const std::string& File() const { return file_; }

  private:
    enum Kind { kPen, kBrush, kFont, kPalette, kKinds };
    struct Slot {
        bool used = false;
        std::vector<uint16_t> key;  // the creating record's function and parameters
    };

    int64_t Select(HGDIOBJ object);
    int64_t SelectPalette(HGDIOBJ palette);
    int64_t SelectClip(HGDIOBJ region);
    int64_t BitBlt(const pl::gdi::RecordedCall& call);
    // Text in the code page of its charset, in runs with a font record of their own where it needs several.
    int64_t Text(const pl::gdi::RecordedCall& call);
    void EmitText(int32_t x, int32_t y, const std::string& bytes, const std::vector<int32_t>& spacing);
    // Selects a record of the current font in that charset, unless the selected one has it.
    void SelectCharset(uint8_t charset);
    void SelectFontRecord(const LOGFONTA& lf);
    // Slot of an object made by the record (func, params): an existing one with the same contents, or a
    // new one (recording the creation); -1 when none can be had.
    int32_t Realize(Kind kind, uint16_t func, const Words& params);
    int32_t FreeSlot();
    static int64_t Value(HGDIOBJ h) { return static_cast<int64_t>(reinterpret_cast<uintptr_t>(h)); }

    std::string file_;
    std::vector<uint16_t> records_;
    uint32_t max_record_ = 0;
    std::vector<Slot> slots_;
    int32_t selected_[kKinds] = {-1, -1, -1, -1};
    HGDIOBJ current_[kKinds] = {};
    int32_t depth_ = 0;
    LOGFONTA font_{};  // the font last selected (the stock font's until one is)
    bool fontSelected_ = false;
    uint8_t recordCharset_ = 0;  // the charset of the font record selected
    // Answers of the state setters: what was set before.
    int32_t values_[8] = {0xFFFFFF, 0, OPAQUE, R2_COPYPEN, ALTERNATE, 0, MM_TEXT, 0};
};

}  // namespace pl::metafile
