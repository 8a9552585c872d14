// Length and angle units: lengths are held in twips (1440 an inch) and angles in degrees; these
// convert to and from the units hosts and users work in, and parse and format texts with unit names.
#pragma once

#include <cstdint>

#include "support/constants.h"

class ZcArray;

// Device units of a length given as twips times the device's units per inch, rounded half up (towards
// zero below half a unit).
inline int64_t ZcRoundTwipsToDevice(int64_t twipsTimesResolution) {
    return (twipsTimesResolution + kZcTwipsPerInch / 2) / kZcTwipsPerInch;
}

enum ZcLengthUnit : int32_t {
    ZcLengthTwip = 0,
    ZcLengthInch = 1,
    ZcLengthPoint = 2,
    ZcLengthMillimetre = 3,
    ZcLengthCentimetre = 4,
    ZcLengthDefault = 5,  // centimetre when ZcIntl::Metric is set, else inch
};

enum ZcAngleUnit : int32_t {
    ZcAngleDegree = 0,
    ZcAngleRadian = 1,
    ZcAngleGrad = 2,
};

class ZcUnits {
  public:
    // Loads the unit names once (later calls answer 0), then the regional settings; the first failure
    // is answered and the rest left undone.
    [[nodiscard]] static int32_t Initialize();

    // Multiply by the unit's factor; 0.0 for a code outside the table.
    static double ToTwips(float value, int32_t unit);
    static double FromTwips(float twips, int32_t unit);
    static double ToDegrees(float value, int32_t unit);
    static double FromDegrees(float degrees, int32_t unit);

    [[nodiscard]] static int32_t DefaultLengthDecimals(int32_t unit);
    [[nodiscard]] static int32_t DefaultAngleDecimals(int32_t unit);

    // A number and an optional unit name; the name replaces textUnit. The value is converted to
    // targetUnit and rounded to `decimals` (-1: the target's default). 1101 for an unknown unit name.
    [[nodiscard]] static int32_t ParseLength(const char* text, float* value, int32_t textUnit,
                                             int32_t targetUnit, int32_t decimals);
    [[nodiscard]] static int32_t ParseAngle(const char* text, float* value, int32_t textUnit,
                                            int32_t targetUnit, int32_t decimals);

    // Prints value (in valueUnit) in targetUnit with `decimals` (-1: the default) and the unit's
    // suffix, at most size - 1 characters and a zero, with the regional decimal separator.
    static void FormatLength(float value, char* buffer, int32_t size, int32_t targetUnit, int32_t decimals,
                             int32_t valueUnit, int32_t truncate);
    static void FormatAngle(float value, char* buffer, int32_t size, int32_t targetUnit, int32_t decimals,
                            int32_t valueUnit, int32_t truncate);

    // The unit whose alias list matches the start of the text; 1101 when none does.
    [[nodiscard]] static int32_t ParseLengthUnit(const char* text, int32_t* unit);
    [[nodiscard]] static int32_t ParseAngleUnit(const char* text, int32_t* unit);

    // -1 when the text begins with one of the aliases (case-blind over the alias's length), else 0.
    [[nodiscard]] static int32_t MatchAlias(const ZcArray& aliases, const char* text);
};
