/*
 * Turns a value into the text of a text block when the block is measured, not when the value or
 * format changes. Changed marks both text and layout as stale; Paint then finds the layout invalid
 * and calls Measure, which formats while textValid_ is 0 and lets the base class lay the result
 * out. The formatted string is shared with the base class, which is why it is edited in place and
 * then invalidated. Clones and archives carry the finished text together with its validity flag,
 * so a valid text is not formatted again there.
 */
#include "model/axis/value_block.h"

#include <algorithm>
#include <new>
#include <string>

#include "framework/format/text_format.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/value.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "model/scale/compare_to.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcValueBlock, 1, &ZcMakeDefault<ZcValueBlock>, &ZcObject::ClassInfo)

namespace {

ZcFormatColor ToFormatColor(const ZcColor& c) {
    return {c.red, c.green, c.blue, c.fourth};
}
// Reads the fourth component back from flags, so a font colour that the format code leaves alone
// survives the trip through ToFormatColor unchanged.
ZcColor FromFormatColor(const ZcFormatColor& c) {
    return {c.red, c.green, c.blue, c.flags};
}

// Inserts count fill characters at pos (which may be the end); false when the text cannot take them.
bool InsertFill(ZcString& text, int32_t pos, char c, int64_t count) {
    const int32_t length = text.GetLength();
    // Clamped to the room left: a request too large still fills the string to kMaxLength, and the
    // next call finds count 0 and returns false, which ends the loop in FillWidth.
    count = std::min<int64_t>(count, ZcString::kMaxLength - length);
    if (count <= 0 || pos < 0 || pos > length) return false;
    std::string s(text.CStr(), static_cast<size_t>(length));
    s.insert(static_cast<size_t>(pos), static_cast<size_t>(count), c);
    return text.Assign(s.c_str(), static_cast<int32_t>(s.size())) == ZC_OK;
}

}  // namespace

ZcValueBlock::~ZcValueBlock() {
    ZcReleaseAndNull(formatted_);
    ZcReleaseAndNull(value_);
    ZcReleaseAndNull(format_);
}

// Both marks are needed: Paint measures only when the layout is invalid, and Measure formats only
// when textValid_ is 0. Dependents are told last, so one that asks at once already finds the block
// stale.
void ZcValueBlock::Changed() {
    Invalidate();
    textValid_ = 0;
    NotifyDependents(0, 0);
}

void ZcValueBlock::SetValue(ZcValue* value) {
    ZcReplaceRef(value_, value);
    Changed();
}

ZcString* ZcValueBlock::GetFormatCode() const {
    return format_ ? format_->GetCode() : nullptr;
}

int32_t ZcValueBlock::SetFormatCode(ZcString* code, int32_t* errorPosition) {
    if (!format_ && !(format_ = new (std::nothrow) ZcTextFormat())) return ZcError(ZC_E_NOMEMORY);
    const int32_t status = format_->SetFormat(code, errorPosition);
    // Runs for a refused code as well, so the next measure formats again with whatever code the
    // format then holds.
    Changed();
    return status;
}

void ZcValueBlock::ReleaseFormat() {
    ZcReleaseAndNull(format_);
    Changed();
}

// The member initialiser already tries to make the string; this tries again if that ran out of
// memory.
bool ZcValueBlock::HaveFormatted() {
    if (!formatted_) formatted_ = new (std::nothrow) ZcString();
    return formatted_ != nullptr;
}

void ZcValueBlock::ShowFormatted() {
    // Calls the base class by name because this class's own SetText would take the string as a new
    // value.
    ZcTextBlock::SetText(formatted_);
}

// Repeats the fill character until the text is at least as wide as the fixed rectangle.
void ZcValueBlock::FillWidth(ZcGraphicsDriver& driver) {
    const int64_t width = static_cast<int64_t>(GetRect().p2.x) - GetRect().p1.x;
    // The base measure is named on purpose: textValid_ is still 0 here, so this class's Measure
    // would format again and come back to FillWidth without end.
    ZcWaive(ZcTextBlock::Measure(driver), "drawing goes on past a piece that failed");
    int64_t measured = GetTextSize().x;
    int64_t count = 1;
    while (width > measured) {
        if (!InsertFill(*formatted_, fillPos_, static_cast<char>(fillChar_), count)) return;
        const int64_t before = measured;
        Invalidate();
        ZcWaive(ZcTextBlock::Measure(driver), "drawing goes on past a piece that failed");
        measured = GetTextSize().x;
        const int64_t grew = measured - before;
        // Example with characters 10 wide, width 2000 and text "$42": one fill gives 40, so count
        // becomes 1960 * 1 / 10 - 1 = 195. Those bring the text to 1990, the estimate drops to 0
        // and is raised to 1, and the last fill reaches 2000. Holding one back keeps a rounded
        // estimate from overshooting.
        if (grew <= 0) return;  // a character 0 wide would never fill the block
        // Far from full, take at once all but the last of the characters the growth says are missing.
        count = std::max<int64_t>(1, (width - measured) * count / grew - 1);
    }
}

int32_t ZcValueBlock::FormatValue(ZcGraphicsDriver& driver) {
    // The font's colour is the starting point, so it stays in force unless the code names another.
    textColor_ = Font().GetColor();
    if (!HaveFormatted()) return ZcError(ZC_E_NOMEMORY);
    // textValid_ stays 0 on this path, so a block without a value comes through here at each
    // measure.
    if (!value_) {
        formatted_->Empty();
        ShowFormatted();
        return ZC_OK;
    }
    if (!format_) {
        ZcString text;
        int32_t status = value_->ToString(text);
        if (status == ZC_OK) status = formatted_->Assign(text);
        if (status == ZC_OK) textValid_ = kZcTrue;
        ShowFormatted();
        return status;
    }
    ZcFormatColor colour = ToFormatColor(textColor_);
    std::string out;
    char fill = 0;
    // Stays -1 unless the format reports a fill position; 0 is a real position, before the first
    // character.
    int32_t fillPos = -1;
    int32_t status = format_->Format(value_, out, &colour, &fill, &fillPos);
    if (status == ZC_OK) status = formatted_->Assign(out.c_str(), static_cast<int32_t>(out.size()));
    if (status != ZC_OK) return status;  // the text keeps what it had
    textColor_ = FromFormatColor(colour);
    fillChar_ = static_cast<uint8_t>(fill);
    fillPos_ = fillPos;
    ShowFormatted();
    if (fillPos_ >= 0 && GetAutoSize() == 0) FillWidth(driver);
    // Set only after filling, so that a failure above leaves the flag at 0 and the next measure
    // tries again.
    textValid_ = kZcTrue;
    return ZC_OK;
}

int32_t ZcValueBlock::Measure(ZcGraphicsDriver& driver) {
    const int32_t formatted = textValid_ ? ZC_OK : FormatValue(driver);
    // Laid out even when formatting failed, so the block still has a size; the formatting error is
    // the one reported.
    const int32_t measured = ZcTextBlock::Measure(driver);
    return formatted != ZC_OK ? formatted : measured;
}

int32_t ZcValueBlock::Paint(ZcGraphicsDriver& driver) {
    if (!IsLayoutValid()) {
        if (const int32_t status = Measure(driver); status != ZC_OK) return status;
    }
    if (GetBackdrop()) {
        if (const int32_t status = GetBackdrop()->Draw(driver, GetRect()); status != ZC_OK) return status;
    }
    // The code's colour stands in for the font's during this drawing only.
    const ZcColor fontColor = Font().GetColor();
    Font().SetColor(textColor_);
    const int32_t status = Draw(driver);
    // Put back before the status is looked at, so a failed Draw does not leave the code's colour
    // in the font.
    Font().SetColor(fontColor);
    return status;
}

// Copies the derived part first and the base part through Assign after it. An error can leave the
// copy half filled, so the caller must not use it unless ZC_OK comes back.
int32_t ZcValueBlock::CopyInto(ZcValueBlock& copy) const {
    ZcReplaceRef(copy.value_, value_);
    if (format_) {
        // A format of its own: the text would share it, so one block's format change reached the other.
        auto* format = static_cast<ZcTextFormat*>(format_->Clone());
        if (!format) return ZcError(ZC_E_NOMEMORY);
        ZcReleaseAndNull(copy.format_);
        copy.format_ = format;
    }
    copy.textValid_ = textValid_;
    copy.fillChar_ = fillChar_;
    copy.fillPos_ = fillPos_;
    copy.textColor_ = textColor_;
    if (formatted_) {
        if (!copy.HaveFormatted()) return ZcError(ZC_E_NOMEMORY);
        if (const int32_t status = copy.formatted_->Assign(*formatted_); status != ZC_OK) return status;
    }
    if (const int32_t status = copy.Assign(*this); status != ZC_OK) return status;
    // Must follow Assign, which sets the base part from the source. When the source shows its own
    // formatted string, the copy is pointed at its own string, so later formatting of one does not
    // alter the other's text.
    if (formatted_ && GetText() == formatted_) copy.ShowFormatted();
    return ZC_OK;
}

ZcObject* ZcValueBlock::Clone() const {
    return ZcCloneChecked<ZcValueBlock>([this](ZcValueBlock& c) { return CopyInto(c); });
}

ZcObject* ZcValueBlock::NewInstance() const {
    return new (std::nothrow) ZcValueBlock();
}

// Value, format and text take no part in the comparison at this level; a derived class that needs
// an order has to supply its own.
int32_t ZcValueBlock::CompareTo(const ZcValueBlock&) const {
    return 0;
}

int32_t ZcValueBlock::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcValueBlock::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

// The order here is the stored layout and must match ReadBody step by step. The string is made if
// absent because ReadBody rejects a null text.
int32_t ZcValueBlock::WriteBody(ZcArchive& ar) {
    ar.WriteObject(value_);
    ar.WriteObject(format_);
    ar.WriteInt16(textValid_);
    if (!HaveFormatted()) ar.SetError(ZC_E_NOMEMORY);
    ar.WriteObject(formatted_);
    ar.WriteByte(fillChar_);
    ar.WriteInt16(fillPos_);
    if (ar.IsHealthy()) ZcTextBlock::Write(ar);
    return ar.GetResult();
}

// Each step runs only while the archive is healthy, so the first error is the one returned. A
// stored textValid_ of -1 lets Measure use the text as read, without formatting, until the next
// change.
int32_t ZcValueBlock::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) ar >> value_;
    if (ar.IsHealthy()) ar >> format_;
    ZcReadField16(ar, textValid_);
    if (ar.IsHealthy()) {
        ar >> formatted_;
        if (ar.IsHealthy() && !formatted_) ar.SetError(ZC_E_BADREFERENCE);  // the text is always stored
    }
    ZcReadField(ar, fillChar_);
    ZcReadField16(ar, fillPos_);
    if (ar.IsHealthy()) ZcTextBlock::Read(ar);
    return ar.GetResult();
}

int32_t ZcValueBlock::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcValueBlock::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
