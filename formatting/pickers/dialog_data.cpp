// The length, angle, range, date and format-code exchanges of the formatting pages.
#include "formatting/pickers/dialog_data.h"

#include <cstdio>
#include <string>

#include "framework/app/intl.h"
#include "framework/app/units.h"
#include "framework/format/date_time.h"
#include "framework/format/format_group.h"
#include "framework/format/formatter.h"
#include "framework/objects/string.h"
#include "platform/mfc/wnd.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int32_t kRangeMessage = 3104;
constexpr int32_t kFormatCodeMessage = 3106;
constexpr int32_t kMinMaxMessage = 3107;
constexpr int32_t kUnitTextSize = 20;  // a formatted length or angle
// Longer input is cut at this length, not refused.
constexpr int32_t kUnitTextRead = 18;  // characters read back from the edit
constexpr int32_t kDateTextRead = 30;
constexpr int32_t kRangeTextSize = 100;  // the range message
constexpr int32_t kCodeTextSize = 200;   // the format code message

std::string Resource(int32_t id) {
    ZcString text;
    return text.LoadString(id, 255) == ZC_OK ? std::string(text.CStr(), static_cast<size_t>(text.GetLength()))
                                             : std::string();
}

// At most `limit` characters of the control's text.
std::string EditText(HWND control, int limit) {
    std::string text(static_cast<size_t>(limit) + 1, '\0');
    // GetWindowTextA counts the characters without the terminator, so the resize drops the spare
    // byte; an empty edit gives an empty text.
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), limit + 1)));
    return text;
}

// Lengths and angles differ only in their unit functions.
struct UnitKind {
    // Pairs the two functions of one kind so that ExchangeUnits and CheckUnits serve both. parse
    // returns a status; format writes into a buffer of the given size.
    int32_t (*parse)(const char*, float*, int32_t, int32_t, int32_t);
    void (*format)(float, char*, int32_t, int32_t, int32_t, int32_t, int32_t);
};
constexpr UnitKind kLength{ZcUnits::ParseLength, ZcUnits::FormatLength};
constexpr UnitKind kAngle{ZcUnits::ParseAngle, ZcUnits::FormatAngle};

std::string Formatted(const UnitKind& kind, float value, int32_t displayUnit, int32_t decimals,
                      int32_t valueUnit) {
    char buffer[kUnitTextSize] = {};
    kind.format(value, buffer, kUnitTextSize, displayUnit, decimals, valueUnit, 0);
    return buffer;
}

// Both directions end by writing the formatted value back, so a save also tidies what was typed. A
// blank edit keeps the value, whose text then reappears. After a parse error the status goes to
// the caller without dx->Fail, and value and edit stay as they were.
int32_t ExchangeUnits(const UnitKind& kind, CDataExchange* dx, int id, float& value, int32_t displayUnit,
                      int32_t decimals, int32_t valueUnit) {
    if (dx->m_bFailed) return ZC_OK;
    const HWND edit = dx->PrepareEditCtrl(id);
    if (!edit) return ZC_OK;
    if (dx->m_bSaveAndValidate) {
        const std::string text = EditText(edit, kUnitTextRead);
        if (!text.empty()) {
            // Parsing into a copy keeps a failed parse from altering `value`.
            float parsed = value;
            if (const int32_t s = kind.parse(text.c_str(), &parsed, displayUnit, valueUnit, -1); s != ZC_OK)
                return s;
            value = parsed;
        }
    }
    SetWindowTextA(edit, Formatted(kind, value, displayUnit, decimals, valueUnit).c_str());
    return ZC_OK;
}

void CheckUnits(const UnitKind& kind, CDataExchange* dx, float value, float minimum, float maximum,
                int32_t displayUnit, int32_t decimals, int32_t valueUnit) {
    // Runs on loading too, so bad limits fail before any value is judged.
    DDV_MinMax(dx, minimum, maximum);
    // The limits themselves are allowed: with 1 to 5, both 1 and 5 pass. The comparison is in
    // valueUnit, while the message shows the limits in displayUnit. A NaN satisfies neither
    // comparison and is reported.
    if (dx->m_bFailed || !dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    char message[kRangeTextSize] = {};
    std::snprintf(message, sizeof message, Resource(kRangeMessage).c_str(),
                  Formatted(kind, minimum, displayUnit, decimals, valueUnit).c_str(),
                  Formatted(kind, maximum, displayUnit, decimals, valueUnit).c_str());
    dx->Fail(message);
}

// The regional short date format as one format section.
std::string ShortDate(const ZcDateTime& value) {
    // A missing format, or one that cannot be parsed or applied, gives an empty text, which
    // DDX_DateText then puts in the edit.
    ZcFormatter section;
    const char* code = ZcIntl::ShortDateFormat().CStr();
    std::string out;
    if (!code || section.ParseSection(&code) != ZC_OK ||
        section.FormatValue(&value, out, nullptr, nullptr, nullptr) != ZC_OK)
        return {};
    return out;
}

}  // namespace

int32_t DDX_Length(CDataExchange* dx, int id, float& value, int32_t displayUnit, int32_t decimals,
                   int32_t valueUnit) {
    return ExchangeUnits(kLength, dx, id, value, displayUnit, decimals, valueUnit);
}

int32_t DDX_Angle(CDataExchange* dx, int id, float& value, int32_t displayUnit, int32_t decimals,
                  int32_t valueUnit) {
    return ExchangeUnits(kAngle, dx, id, value, displayUnit, decimals, valueUnit);
}

void DDV_MinMax(CDataExchange* dx, double minimum, double maximum) {
    // The maximum must be strictly greater: 0 and 10 pass, 5 and 5 fail, whichever direction the
    // exchange runs.
    if (dx->m_bFailed || maximum > minimum) return;
    dx->Fail(Resource(kMinMaxMessage));
}

void DDV_Length(CDataExchange* dx, float value, float minimum, float maximum, int32_t displayUnit,
                int32_t decimals, int32_t valueUnit) {
    CheckUnits(kLength, dx, value, minimum, maximum, displayUnit, decimals, valueUnit);
}

void DDV_Angle(CDataExchange* dx, float value, float minimum, float maximum, int32_t displayUnit,
               int32_t decimals, int32_t valueUnit) {
    CheckUnits(kAngle, dx, value, minimum, maximum, displayUnit, decimals, valueUnit);
}

void DDX_DateText(CDataExchange* dx, int id, ZcDateTime& value) {
    if (dx->m_bFailed) return;
    const HWND edit = dx->PrepareEditCtrl(id);
    if (!edit) return;
    if (dx->m_bSaveAndValidate) {
        const std::string text = EditText(edit, kDateTextRead);
        if (!text.empty()) {
            ZcDateTime parsed;
            // Unreadable text stays in the edit, with `value` unchanged and no failure raised
            // here.
            if (parsed.Parse(text.c_str()) != ZC_OK) return;
            value = parsed;
        }
    }
    SetWindowTextA(edit, ShortDate(value).c_str());
}

void DDX_Date(CDataExchange* dx, int id, double& serial) {
    ZcDateTime value;
    // An out-of-range serial is shown as the date of serial 0.
    if (value.SetSerial(serial) != ZC_OK) ZcWaive(value.SetSerial(0.0), "serial 0 is always in range");
    const double shown = value.GetSerial();
    DDX_DateText(dx, id, value);
    // Compares with what was shown, not with `serial`: when a rejected serial was replaced by 0
    // and the edit is left blank, `serial` keeps its original value.
    if (dx->m_bSaveAndValidate && value.GetSerial() != shown) serial = value.GetSerial();
}

void DDV_FormatCode(CDataExchange* dx, int id, const CString& code) {
    if (dx->m_bFailed || !dx->m_bSaveAndValidate) return;
    if (!dx->PrepareEditCtrl(id)) return;
    // A scratch group: the code is parsed only to see whether it is accepted, and `position` goes
    // from the parser into the message.
    ZcFormatGroup group;
    int32_t position = 0;
    if (group.SetCode(code.c_str(), &position) == ZC_OK) return;
    char message[kCodeTextSize] = {};
    // snprintf cuts the message to 199 characters plus the terminator.
    std::snprintf(message, sizeof message, Resource(kFormatCodeMessage).c_str(), code.c_str(),
                  static_cast<int>(position));
    dx->Fail(message);
}
