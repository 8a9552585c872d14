// Tests of the formatting classes need the word tables and name lists that the library's start-up
// loads after the regional settings; this loads them once, in the same order.
#pragma once

#include "framework/app/intl.h"
#include "framework/format/date_time.h"
#include "framework/format/formatter.h"
#include "framework/format/text_format.h"
#include "support/error.h"

inline void ZcLoadFormatTablesForTest() {
    ZcWaive(ZcIntl::Load(), "without a profile the built-in settings stand");
    ZcFormatter::InitTables();
    ZcDateTime::LoadNames();
    ZcTextFormat::LoadDefault();
}
