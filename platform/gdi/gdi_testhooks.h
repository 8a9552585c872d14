// Test hooks of the gdi area: what the printer spooled and a DC's pixels.
#pragma once

#include <string>

#include "zcwin/gdi.h"

namespace pl::gdi::testing {

// The path of the PDF file of the last print job started.
std::string LastSpoolFile();

}  // namespace pl::gdi::testing
