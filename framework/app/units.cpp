/*
 * Converts lengths and angles by way of one base unit each, twips and degrees, using a pair of
 * factor tables indexed by unit code. Parsing scans a number, lets a unit name after it replace
 * the caller's unit, converts through the base unit and rounds; formatting converts the same way
 * and appends the unit's suffix. The alias lists and suffixes sit in one shared object that
 * ZcUnits::Initialize fills from the resources, so it has to run before unit names can be
 * recognised or printed. The metric flag in ZcIntl decides what the default length unit means.
 */
#include "framework/app/units.h"

#include <cstdio>

#include "framework/app/intl.h"
#include "framework/objects/array.h"
#include "framework/objects/number_scan.h"
#include "framework/objects/string.h"
#include "support/constants.h"
#include "zcchart/zc_status.h"

namespace {

// Single-precision factors, index = unit code.
constexpr float kToTwips[] = {1.0f, float(kZcTwipsPerInch), 20.0f, 56.692913f, 566.92914f};
// Reciprocals of kToTwips in the same order (1/1440, 1/20 and so on), so a factor changed in one
// table must change in the other or a round trip drifts.
constexpr float kFromTwips[] = {1.0f, 0.00069444446f, 0.05f, 0.017638888f, 0.0017638889f};
constexpr float kToDegrees[] = {1.0f, float(kZcDegreesPerRadian), 0.9f};
constexpr float kFromDegrees[] = {1.0f, float(kZcRadiansPerDegree), 1.1111112f};
// Indexed by unit code like the factors: twips and points print whole, millimetres with one
// decimal, inches and centimetres with two.
constexpr int32_t kLengthDecimals[] = {0, 2, 0, 1, 2};
constexpr int32_t kAngleDecimals[] = {2, 4, 2};

// The unit names in resource order: twip, point, inch, millimetre, centimetre, degree, radian, grad.
enum NameIndex {
    // These indexes follow the resources and differ from the unit codes: inch is code 1 but name
    // index 2. kLengthNames and kAngleNames translate between the two.
    kTwipNames,
    kPointNames,
    kInchNames,
    kMmNames,
    kCmNames,
    kDegNames,
    kRadNames,
    kGradNames,
    kNames
};
// The name index is added to each base, so the aliases take 3120 to 3127 and the suffixes 3136 to
// 3143.
constexpr int32_t kAliasResource = 3120;
constexpr int32_t kSuffixResource = 3136;
constexpr int32_t kMaxNameLength = 128;

struct UnitNames {
    ZcArray aliases[kNames];
    ZcString suffixes[kNames];
    bool initialized = false;
};

UnitNames& Names() {
    static UnitNames names;
    return names;
}

// Length codes in the order they are tried, with their names.
constexpr struct {
    int32_t unit;
    NameIndex names;
} kLengthNames[] = {{ZcLengthTwip, kTwipNames},
                    {ZcLengthPoint, kPointNames},
                    {ZcLengthInch, kInchNames},
                    {ZcLengthMillimetre, kMmNames},
                    {ZcLengthCentimetre, kCmNames}};
constexpr struct {
    int32_t unit;
    NameIndex names;
} kAngleNames[] = {{ZcAngleDegree, kDegNames}, {ZcAngleRadian, kRadNames}, {ZcAngleGrad, kGradNames}};

// Codes other than ZcLengthDefault pass through unchanged, even those outside the tables, which
// Scale then turns into 0.0.
int32_t ResolveLength(int32_t unit) {
    if (unit != ZcLengthDefault) return unit;
    return ZcIntl::Metric ? ZcLengthCentimetre : ZcLengthInch;
}

// Both operands are widened before multiplying, so the product isn't rounded to single precision
// here.
double Scale(float value, int32_t unit, const float* factors, int32_t count) {
    if (unit < 0 || unit >= count) return 0.0;
    return static_cast<double>(value) * static_cast<double>(factors[unit]);
}

// Splits "a|b||c" into new strings a, b, c appended to the array.
int32_t AddAliases(ZcArray& array, const char* text) {
    for (const char* p = text; *p;) {
        const char* bar = p;
        while (*bar && *bar != '|') ++bar;
        // Skips empty parts, as between the two bars of "a||b"; an empty alias never reaches the
        // array.
        if (bar > p) {
            auto* alias = new (std::nothrow) ZcString();
            if (!alias || alias->Assign(p, static_cast<int32_t>(bar - p)) != ZC_OK) {
                if (alias) alias->Release();
                return ZC_E_NOMEMORY;
            }
            const int32_t status = array.Add(alias, nullptr);
            // This function's own reference is given up whether or not Add succeeded, so the error
            // return below needs no cleanup.
            alias->Release();
            if (status != ZC_OK) return status;
        }
        p = *bar ? bar + 1 : bar;
    }
    return ZC_OK;
}

// A parsed number: the digits read, negated for a leading minus even when a unit name follows
// (the scanner leaves the sign off when it stops before the end).
double ScanValue(const char*& p) {
    ZcSkipBlanks(&p);
    // The sign has to be noted before the scan, which moves p past it. For "-2 cm" the scanner
    // stops early with 2 and the next step makes it -2; for "-2" it reaches the end and the sign
    // is already in.
    const bool negative = *p == '-';
    double number = 0.0;
    if (!ZcScanNumber(&p, &number) && negative) number = -number;
    ZcSkipBlanks(&p);
    return number;
}

void Print(float v, char* buffer, int32_t size, int32_t decimals, int32_t truncate, const char* suffix) {
    if (!buffer || size < 1) return;
    // Truncating first keeps snprintf from rounding up: 1.239 with two decimals prints as 1.23,
    // and without truncate as 1.24.
    if (truncate) v = ZcTruncDecimal(v, decimals);
    std::snprintf(buffer, static_cast<std::size_t>(size), "%0.*f%s", decimals, static_cast<double>(v),
                  suffix);
    ZcLocalizeDecimalPoint(buffer);
}

const char* LengthSuffix(int32_t unit) {
    const UnitNames& n = Names();
    switch (unit) {
        case ZcLengthInch:
            return n.suffixes[kInchNames].CStr();
        case ZcLengthPoint:
            return n.suffixes[kPointNames].CStr();
        case ZcLengthMillimetre:
            return n.suffixes[kMmNames].CStr();
        case ZcLengthCentimetre:
            return n.suffixes[kCmNames].CStr();
        // Unknown codes land here as well, and so would ZcLengthDefault, which is why FormatLength
        // resolves the unit before asking for a suffix.
        default:
            return n.suffixes[kTwipNames].CStr();
    }
}

const char* AngleSuffix(int32_t unit) {
    const UnitNames& n = Names();
    switch (unit) {
        case ZcAngleRadian:
            return n.suffixes[kRadNames].CStr();
        case ZcAngleGrad:
            return n.suffixes[kGradNames].CStr();
        default:
            return n.suffixes[kDegNames].CStr();
    }
}

}  // namespace

int32_t ZcUnits::Initialize() {
    UnitNames& n = Names();
    if (n.initialized) return ZC_OK;
    n.initialized = true;
    for (int32_t i = 0; i < kNames; ++i) {
        ZcString text;
        ZcWaive(text.LoadString(kAliasResource + i, kMaxNameLength),
                "a text missing from the resources stays empty");
        if (const int32_t s = AddAliases(n.aliases[i], text.CStr()); s != ZC_OK) return s;
    }
    // Unlike a missing alias text, a suffix that fails to load ends the call with its status.
    for (int32_t i = 0; i < kNames; ++i)
        if (const int32_t s = n.suffixes[i].LoadString(kSuffixResource + i, kMaxNameLength); s != ZC_OK)
            return s;
    return ZcIntl::Load();
}

// The default code is 5, one past the end of the table, so it must be resolved before Scale checks
// the range.
double ZcUnits::ToTwips(float value, int32_t unit) {
    return Scale(value, ResolveLength(unit), kToTwips, 5);
}
double ZcUnits::FromTwips(float twips, int32_t unit) {
    return Scale(twips, ResolveLength(unit), kFromTwips, 5);
}
double ZcUnits::ToDegrees(float value, int32_t unit) {
    return Scale(value, unit, kToDegrees, 3);
}
double ZcUnits::FromDegrees(float degrees, int32_t unit) {
    return Scale(degrees, unit, kFromDegrees, 3);
}

// The default unit takes the decimals of the unit it stands for.
int32_t ZcUnits::DefaultLengthDecimals(int32_t unit) {
    unit = ResolveLength(unit);
    return unit >= 0 && unit < 5 ? kLengthDecimals[unit] : 0;
}

int32_t ZcUnits::DefaultAngleDecimals(int32_t unit) {
    return unit >= 0 && unit < 3 ? kAngleDecimals[unit] : 0;
}

int32_t ZcUnits::MatchAlias(const ZcArray& aliases, const char* text) {
    if (!text) return 0;
    for (int32_t i = 0; i < aliases.GetSize(); ++i) {
        const auto* alias = static_cast<const ZcString*>(aliases.GetAtIndex(i));
        // Each alias is tried from the start of the text, through a fresh pointer because
        // ZcMatchText is given its address.
        const char* p = text;
        if (alias && ZcMatchText(&p, alias->CStr())) return -1;
    }
    return 0;
}

int32_t ZcUnits::ParseLengthUnit(const char* text, int32_t* unit) {
    // Only the start of the text has to match, so a short alias can also fit a longer name and the
    // first unit in the table wins. With no match *unit keeps its value.
    for (const auto& l : kLengthNames)
        if (MatchAlias(Names().aliases[l.names], text)) {
            if (unit) *unit = l.unit;
            return ZC_OK;
        }
    return ZC_E_RANGE;
}

int32_t ZcUnits::ParseAngleUnit(const char* text, int32_t* unit) {
    for (const auto& a : kAngleNames)
        if (MatchAlias(Names().aliases[a.names], text)) {
            if (unit) *unit = a.unit;
            return ZC_OK;
        }
    return ZC_E_RANGE;
}

// "2 cm" with an inch target: 2 becomes about 1133.86 twips, then 0.7874 inches, rounded to the
// default two decimals as 0.79. *value is written only on success.
int32_t ZcUnits::ParseLength(const char* text, float* value, int32_t u, int32_t t, int32_t d) {
    if (!text || !value) return ZC_E_RANGE;
    const char* p = text;
    const double number = ScanValue(p);
    if (*p) {
        if (const int32_t s = ParseLengthUnit(p, &u); s != ZC_OK) return s;
    } else {
        u = ResolveLength(u);
    }
    const double v = FromTwips(static_cast<float>(ToTwips(static_cast<float>(number), u)), t);
    *value = ZcRoundDecimal(static_cast<float>(v), d == -1 ? DefaultLengthDecimals(t) : d);
    return ZC_OK;
}

int32_t ZcUnits::ParseAngle(const char* text, float* value, int32_t u, int32_t t, int32_t d) {
    if (!text || !value) return ZC_E_RANGE;
    const char* p = text;
    const double number = ScanValue(p);
    // Text left after the number must name an angle unit; with nothing left, the caller's unit
    // applies.
    if (*p)
        if (const int32_t s = ParseAngleUnit(p, &u); s != ZC_OK) return s;
    const double v = FromDegrees(static_cast<float>(ToDegrees(static_cast<float>(number), u)), t);
    *value = ZcRoundDecimal(static_cast<float>(v), d == -1 ? DefaultAngleDecimals(t) : d);
    return ZC_OK;
}

void ZcUnits::FormatLength(float value, char* buffer, int32_t size, int32_t t, int32_t d, int32_t u,
                           int32_t truncate) {
    t = ResolveLength(t);
    // With the metric default as target, 1440 twips become 2.54 and print as "2.54cm".
    const auto v = static_cast<float>(FromTwips(static_cast<float>(ToTwips(value, u)), t));
    Print(v, buffer, size, d == -1 ? DefaultLengthDecimals(t) : d, truncate, LengthSuffix(t));
}

void ZcUnits::FormatAngle(float value, char* buffer, int32_t size, int32_t t, int32_t d, int32_t u,
                          int32_t truncate) {
    const auto v = static_cast<float>(FromDegrees(static_cast<float>(ToDegrees(value, u)), t));
    Print(v, buffer, size, d == -1 ? DefaultAngleDecimals(t) : d, truncate, AngleSuffix(t));
}
