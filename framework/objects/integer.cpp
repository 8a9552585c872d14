/*
 * Gives a 32-bit value its comparison, text and stored form. Equality and ordering check the class
 * first and only then look at the values. Both text forms print plain decimal, and the body
 * methods store the value ahead of the ZcValue level.
 */
#include "framework/objects/integer.h"

#include <cstdio>

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"

ZC_IMPLEMENT_CLASS(ZcInteger, 1, &ZcMakeDefault<ZcInteger>, &ZcValue::ClassInfo)

int32_t ZcInteger::IsEqual(const ZcObject* other) const {
    return IsSameClass(other) && static_cast<const ZcInteger*>(other)->value_ == value_ ? 1 : 0;
}

int32_t ZcInteger::CompareValue(const ZcInteger* other) const {
    // Two tests instead of a subtraction, which would overflow for -2147483648 against 1.
    return value_ < other->value_ ? -1 : (value_ > other->value_ ? 1 : 0);
}

int32_t ZcInteger::Compare(const ZcObject* other) const {
    return CompareSameClass(other, &ZcInteger::CompareValue);
}

ZcObject* ZcInteger::Clone() const {
    // Null when memory runs out.
    return new (std::nothrow) ZcInteger(value_);
}

int32_t ZcInteger::GetNumber(double& number) const {
    // Exact, since a double holds any 32-bit integer.
    number = value_;
    return ZC_OK;
}

int32_t ZcInteger::ToString(ZcString& text) const {
    // The longest text, -2147483648, takes 11 characters and a terminator.
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", value_);
    return text.Assign(digits, n);
}

int32_t ZcInteger::GetText(char* buffer, int32_t& size) const {
    return ZcPrintNumberText(buffer, size, "%d", value_);
}

// Stored form: 4 bytes value, then the ZcValue level.
int32_t ZcInteger::WriteBody(ZcArchive& ar) {
    ar.Write4(value_);
    return ZcEndLevel(ar, ZcValue::Write(ar));
}

int32_t ZcInteger::ReadBody(ZcArchive& ar, int32_t) {
    // Must read in the order WriteBody wrote.
    ar.Read4(value_);
    return ZcEndLevel(ar, ZcValue::Read(ar));
}

int32_t ZcInteger::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcInteger::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
