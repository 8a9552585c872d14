// Tests of the formatting classes need the word tables and name lists that the library's start-up
// loads; this loads them once.
#pragma once

#include "framework/date_time.h"
#include "framework/formatter.h"
#include "framework/text_format.h"

inline void ZcLoadFormatTablesForTest() {
    ZcFormatter::InitTables();
    ZcDateTime::LoadNames();
    ZcTextFormat::LoadDefault();
}
