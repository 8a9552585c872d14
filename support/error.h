// Where every error status starts: raising sites answer ZcError(status), so one breakpoint on ZcError
// catches the first failure before it is passed up.
#pragma once

#include <cstdint>

// Answers status unchanged.
int32_t ZcError(int32_t status);
