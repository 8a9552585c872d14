// Test hooks of the gdi area: what the printer spooled and a DC's pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/dc_recorder.h"
#include "zcwin/gdi.h"

namespace pl::gdi::testing {

// The path of the PDF file of the last print job started.
std::string LastSpoolFile();

// A DC that hands every call to `recorder` instead of drawing, as a metafile DC does.
HDC CreateRecordingDc(std::unique_ptr<DcRecorder> recorder);

}  // namespace pl::gdi::testing
