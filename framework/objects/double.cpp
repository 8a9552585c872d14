#include "framework/objects/double.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "framework/objects/number_scan.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcDouble, 1, &ZcMakeDefault<ZcDouble>, &ZcValue::ClassInfo)

int32_t ZcDouble::SetFromText(const char* text) {
    if (!text) return 0;
    const char* pos = text;
    return ZcScanNumber(&pos, &value_) ? -1 : 0;
}

// By the difference's sign; a NaN orders after every number and equals only a NaN, so that ordered
// containers keep a consistent order.
int32_t ZcDouble::CompareValue(const ZcDouble* other) const {
    const bool nanA = std::isnan(value_);
    const bool nanB = std::isnan(other->value_);
    if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? 1 : -1);
    const double d = value_ - other->value_;
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int32_t ZcDouble::Compare(const ZcObject* other) const {
    return CompareSameClass(other, &ZcDouble::CompareValue);
}

int32_t ZcDouble::IsEqual(const ZcObject* other) const {
    return IsSameClass(other) && CompareValue(static_cast<const ZcDouble*>(other)) == 0 ? 1 : 0;
}

ZcObject* ZcDouble::Clone() const {
    return new (std::nothrow) ZcDouble(value_);
}

int32_t ZcDouble::GetNumber(double& number) const {
    number = value_;
    return ZC_OK;
}

int32_t ZcDouble::ToString(ZcString& text) const {
    // Most numbers fit a small buffer: one formatting, no allocation.
    char small[64];
    int32_t fitted = static_cast<int32_t>(sizeof small);
    if (GetText(small, fitted) == ZC_OK) return text.Assign(small, fitted);
    // Long fixed forms (large values, many decimals) get the room they need.
    const int n = decimals_ < 0 ? std::snprintf(nullptr, 0, "%g", value_)
                                : std::snprintf(nullptr, 0, "%.*f", decimals_, value_);
    if (n < 0) return text.Assign("");
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    int32_t size = n + 1;
    ZcWaive(GetText(buffer.data(), size), "the buffer was sized for the text");
    return text.Assign(buffer.data(), size);
}

int32_t ZcDouble::GetText(char* buffer, int32_t& size) const {
    if (decimals_ < 0) return ZcPrintNumberText(buffer, size, "%g", value_);
    return ZcPrintNumberText(buffer, size, "%.*f", decimals_, value_);
}

// Stored form: 8 bytes value, 2 bytes decimals (signed), then the ZcValue level.
int32_t ZcDouble::WriteBody(ZcArchive& ar) {
    ar.Write8(value_).WriteInt16(decimals_);
    return ZcEndLevel(ar, ZcValue::Write(ar));
}

int32_t ZcDouble::ReadBody(ZcArchive& ar, int32_t) {
    ar.Read8(value_).ReadInt16(decimals_);
    return ZcEndLevel(ar, ZcValue::Read(ar));
}

int32_t ZcDouble::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcDouble::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
