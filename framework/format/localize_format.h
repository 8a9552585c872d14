// Turns the neutral separators of a format code into the regional ones, kind by kind:
// 'N' number (',' and '.'), 'D' date ('/' and ':'), 'T' time (':').
#pragma once

class ZcString;

void ZcLocalizeFormatCode(char kind, ZcString& code);
