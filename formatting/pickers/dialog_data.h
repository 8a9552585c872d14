// Dialog data exchange for the formatting pages, beside the class library's DDX_ and DDV_ functions:
// lengths and angles with unit names, dates, format codes, and range checks whose messages show the
// ends in the unit the user sees. Lengths are held in twips (or the value's own unit), angles in
// degrees, and shown in a display unit (`ZcLengthUnit`, `ZcAngleUnit`).
//
// A failed check is the class library's: its message box, the focus back on the control, and the
// exchanges after it do nothing (`CWnd::UpdateData` answers FALSE).
#pragma once

#include <cstdint>

#include "platform/mfc/data_exchange.h"

class ZcDateTime;

// Loading: the value, converted to the display unit, with `decimals` (-1: the unit's default) and the
// unit's suffix. Saving: a number with an optional unit name (the display unit when none), converted to
// the value unit and rounded to its default decimals, then shown again as when loading; an empty text
// keeps the value. A text that does not parse (an unknown unit name among them) keeps the value and the
// text, shows nothing and answers the parse's status; else 0.
int32_t DDX_Length(CDataExchange* dx, int id, float& value, int32_t displayUnit, int32_t decimals,
                   int32_t valueUnit);
int32_t DDX_Angle(CDataExchange* dx, int id, float& value, int32_t displayUnit, int32_t decimals,
                  int32_t valueUnit);

// Fails with "Maximum must be greater than minimum." unless maximum > minimum (loading and saving).
void DDV_MinMax(CDataExchange* dx, double minimum, double maximum);
// DDV_MinMax on the range; when saving, a value outside [minimum, maximum] (in the value unit) fails with
// "Valid range is from %s to %s", both ends shown in the display unit.
void DDV_Length(CDataExchange* dx, float value, float minimum, float maximum, int32_t displayUnit,
                int32_t decimals, int32_t valueUnit);
void DDV_Angle(CDataExchange* dx, float value, float minimum, float maximum, int32_t displayUnit,
               int32_t decimals, int32_t valueUnit);

// A date in the regional short date format. Saving parses a non-empty text as a date; one that does not
// parse keeps the value and the text and shows nothing; the value is then shown again.
void DDX_DateText(CDataExchange* dx, int id, ZcDateTime& value);
// The same over a serial day number.
void DDX_Date(CDataExchange* dx, int id, double& serial);

// When saving: fails with "Invalid format code '%s' (%d)." (the code and where it stopped parsing)
// unless the code parses.
void DDV_FormatCode(CDataExchange* dx, int id, const CString& code);
