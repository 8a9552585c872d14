// Printer DCs: the headless PDF printer, its print job and pages.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>

#include "platform/gdi/dc.h"

namespace pl::gdi {

struct PrintJob {
    int32_t page_width = 0;  // pixels at the printer's resolution
    int32_t page_height = 0;
    int32_t copies = 1;
    bool in_doc = false;
    bool page_open = false;
    std::string path;  // the spooled PDF
    std::FILE* file = nullptr;
    cairo_surface_t* pdf = nullptr;  // Cairo PDF surface writing to file
};

constexpr int32_t kPrinterDpi = 300;

// A printer DC for the default printer's device name (null for any other name). The mode block, when
// given, chooses orientation, paper (A4 or Letter) and copies.
HDC CreatePrinterDc(const char* device, const void* devmode);

// New movable blocks with the default printer's device mode (A4, portrait, one copy) and names; false
// (nothing allocated) when memory runs out.
bool DefaultPrinterBlocks(HGLOBAL& mode, HGLOBAL& names);

// A printer DC of the default printer in the device mode given (the default mode when null).
HDC CreateDefaultPrinterDc(const void* devmode);

// The device name in a names block; empty when the block is too small for its offsets.
std::string DeviceNameOf(HGLOBAL names);

// Ends the job: with keep, the document is finished; otherwise it is abandoned and its file removed.
void EndPrintJob(Dc& dc, bool keep);

}  // namespace pl::gdi
