// The headless PDF printer: its device mode and names, print jobs, pages and the printer escapes.
//
// A page is drawn into an image at the printer's resolution, with the same pixel rules as every other
// DC, and placed on its PDF page when the page ends.
#include "platform/gdi/printer.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>

#include "platform/gdi/gdi_testhooks.h"
#include "platform/gdi/recording.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"

// Spools a PDF for a printer DC, driven by StartDocA, StartPage, EndPage, EndDoc and AbortDoc or
// by the matching Escape codes, which use the same helpers. The PrintJob owned by the DC holds the
// shared state, and its in_doc and page_open flags decide what a step may do. BeginDoc opens the
// file and the PDF stream, BeginPage gives the DC a white surface, and FinishPage takes that
// surface away again. FinishDoc or EndPrintJob must finish the Cairo surface before closing the
// file it writes to.
static_assert(sizeof(DEVMODEA) == 156, "DEVMODEA layout");
static_assert(sizeof(DEVNAMES) == 8, "DEVNAMES layout");

namespace pl::gdi {
namespace {

// Holds the path of the document begun last. It is kept after an abort, so it may name a file that
// has been removed.
std::string& LastSpool() {
    static std::string path;
    return path;
}

// Reads the environment on every call, so a changed ZC_SPOOL_DIR takes effect with the next
// document.
std::string SpoolFolder() {
    for (const char* name : {"ZC_SPOOL_DIR", "TMPDIR"}) {
        const char* v = std::getenv(name);
        // An empty variable counts as unset; taken as it is, it would put the file in the root
        // folder.
        if (v && *v) return v;
    }
    return "/tmp";
}

// The document name becomes a plain file name: no folder separators, no leading dots.
std::string FileNameFor(const char* document) {
    // For example "../../outside/x" first turns into ".._.._outside_x" and, once the leading dots
    // are gone, into "_.._outside_x".
    std::string name;
    for (const char* p = document ? document : ""; *p && name.size() < 100; ++p) {
        // Unsigned, so that bytes from 0x80 up pass the last test below even where char is signed;
        // they are kept as they are.
        const unsigned char c = static_cast<unsigned char>(*p);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == ' ' || c == '-' || c == '_' || c == '.' || c >= 0x80;
        name += plain ? static_cast<char>(c) : '_';
    }
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
    // Reached for a null or empty document name and for one made of dots and spaces alone.
    if (name.empty()) name = "Document";
    return name;
}

// Opens a new file in the spool folder, never one that exists (no following of planted links).
std::FILE* OpenSpoolFile(const char* document, std::string& path) {
    const std::string base = SpoolFolder() + "/" + FileNameFor(document);
    // A second job named "Report" gets "Report (2).pdf", and the numbers go up to 999. Only EEXIST
    // leads to the next number; any other error, such as a missing folder, ends the search at
    // once.
    for (int n = 1; n < 1000; ++n) {
        path = n == 1 ? base + ".pdf" : base + " (" + std::to_string(n) + ").pdf";
        // The "x" makes creation and the check for an existing file one step, so two processes
        // cannot both take the same name.
        std::FILE* f = std::fopen(path.c_str(), "wbx");
        if (f) return f;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// Cairo hands over the PDF in chunks. A short write becomes an error status on the PDF surface,
// which FinishDoc reads at the end.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// 2480 pixels at 300 dpi give 595.2 points. The 72.0 keeps the arithmetic in floating point, so
// the fraction survives.
double ToPoints(int32_t pixels) {
    return pixels * 72.0 / kPrinterDpi;
}

int BeginDoc(Dc& dc, const char* document) {
    PrintJob* job = dc.print.get();
    if (!job || job->in_doc) return SP_ERROR;
    job->file = OpenSpoolFile(document, job->path);
    if (!job->file) return SP_ERROR;
    job->pdf = cairo_pdf_surface_create_for_stream(WriteToFile, job->file, ToPoints(job->page_width),
                                                   ToPoints(job->page_height));
    // The file is already open here, so EndPrintJob has to close and remove it although in_doc is
    // still false.
    if (cairo_surface_status(job->pdf) != CAIRO_STATUS_SUCCESS) {
        EndPrintJob(dc, false);
        return SP_ERROR;
    }
    // Set only when both file and surface are ready; after an earlier failure the job stays idle
    // and can be started again.
    job->in_doc = true;
    LastSpool() = job->path;
    return 1;
}

int BeginPage(Dc& dc) {
    PrintJob* job = dc.print.get();
    if (!job || !job->in_doc) return SP_ERROR;
    // Starting a page that is already open succeeds and keeps what has been drawn on it.
    if (job->page_open) return 1;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, job->page_width, job->page_height);
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(page);
        return SP_ERROR;
    }
    cairo_t* cr = cairo_create(page);
    // A new Cairo image starts out as zeros, which is black in RGB24, so the paper is painted
    // white first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    SetSurface(dc, page);
    cairo_surface_destroy(page);
    // SurfaceCanvas sets this flag when drawing asks for the pixels. Clearing it here lets
    // FinishDoc tell a blank page from a used one.
    dc.drawn = false;
    job->page_open = true;
    return 1;
}

// Places the page image on a PDF page. Without emit the page is dropped.
int FinishPage(Dc& dc, bool emit) {
    PrintJob* job = dc.print.get();
    if (!job || !job->page_open) return SP_ERROR;
    int answer = 1;
    if (emit) {
        cairo_surface_flush(dc.surface);
        cairo_t* cr = cairo_create(job->pdf);
        // One image pixel covers 72 / 300 = 0.24 points, so the 2480 pixels of an A4 width fill
        // the 595.2 points of the PDF page.
        cairo_scale(cr, 72.0 / kPrinterDpi, 72.0 / kPrinterDpi);
        cairo_set_source_surface(cr, dc.surface, 0, 0);
        cairo_paint(cr);
        cairo_show_page(cr);
        // The status has to be read before the context is destroyed; it covers the paint and the
        // page end together.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) answer = SP_ERROR;
        cairo_destroy(cr);
    }
    SetSurface(dc, nullptr);
    // The page counts as closed even after a Cairo error, so the next BeginPage makes a fresh
    // image.
    job->page_open = false;
    return answer;
}

int FinishDoc(Dc& dc) {
    PrintJob* job = dc.print.get();
    if (!job || !job->in_doc) return SP_ERROR;
    // A page opened by the last new frame and never drawn on is not a page.
    if (job->page_open) FinishPage(dc, dc.drawn);
    // Finishing writes the rest of the PDF through WriteToFile, so the file must still be open,
    // and the status is meaningful only afterwards.
    cairo_surface_finish(job->pdf);
    const bool ok = cairo_surface_status(job->pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(job->pdf);
    job->pdf = nullptr;
    // Closing flushes the buffered bytes, so a full disk may show up only here; its result counts
    // as much as Cairo's.
    const bool closed = std::fclose(job->file) == 0;
    job->file = nullptr;
    job->in_doc = false;
    if (!(ok && closed)) {
        // A document that could not be written completely is not left in the spool folder. The job
        // is idle by now and can start another.
        std::remove(job->path.c_str());
        return SP_ERROR;
    }
    return 1;
}

// Null for a bad handle and for a DC of another kind; the page and document calls turn that into
// SP_ERROR.
Dc* PrinterDc(HDC handle) {
    Dc* dc = GetDc(handle);
    return dc && dc->kind == DcKind::Printer ? dc : nullptr;
}

// Arrays rather than pointers, because DefaultPrinterBlocks uses sizeof to count each text with
// its terminating zero.
const char kPrinterDriver[] = ZC_PRINTER_DRIVER;
const char kPrinterDevice[] = ZC_PRINTER_DEVICE;
const char kPrinterPort[] = ZC_PRINTER_PORT;

}  // namespace

HDC CreatePrinterDc(const char* device, const void* devmode) {
    if (!device || lstrcmpiA(device, kPrinterDevice) != 0) return nullptr;
    auto job = std::make_unique<PrintJob>();
    // A4 portrait unless the mode block says otherwise.
    int32_t w = 2480, h = 3508;
    if (devmode) {
        // Read no more than the caller's record holds (its dmSize), which may be an older, shorter form.
        DEVMODEA m{};
        // The first copy takes just the part up to and including dmFields, 44 bytes, which the
        // caller must supply, to learn dmSize. The second takes dmSize bytes, but at least 44 and
        // at most 156: a dmSize of 100 copies 100 bytes and leaves the other members zero.
        std::memcpy(&m, devmode, offsetof(DEVMODEA, dmFields) + sizeof m.dmFields);
        std::memcpy(&m, devmode,
                    std::min<std::size_t>(std::max<std::size_t>(m.dmSize, offsetof(DEVMODEA, dmFields) + 4),
                                          sizeof m));
        if ((m.dmFields & DM_PAPERSIZE) && m.dmPaperSize == DMPAPER_LETTER) {
            w = 2550;
            h = 3300;
        }
        // Swapped after the paper is chosen, so that it turns either size: A4 becomes 3508 x 2480,
        // Letter 3300 x 2550.
        if ((m.dmFields & DM_ORIENTATION) && m.dmOrientation == DMORIENT_LANDSCAPE) std::swap(w, h);
        if ((m.dmFields & DM_COPIES) && m.dmCopies > 0) job->copies = m.dmCopies;
    }
    job->page_width = w;
    job->page_height = h;
    HDC handle = CreateDcOfKind(DcKind::Printer, nullptr);
    Dc* dc = GetDc(handle);
    if (!dc) return nullptr;
    dc->dpi_x = dc->dpi_y = kPrinterDpi;
    // The DC owns the job from here on. On the failed path above, the unique_ptr frees it.
    dc->print = std::move(job);
    return handle;
}

// Without keep, each resource is tested before release, so this also works on a half-started job,
// and a second call changes nothing.
void EndPrintJob(Dc& dc, bool keep) {
    PrintJob* job = dc.print.get();
    if (!job) return;
    if (keep && job->in_doc) {
        FinishDoc(dc);
        return;
    }
    if (job->page_open) FinishPage(dc, false);
    if (job->pdf) {
        cairo_surface_finish(job->pdf);
        cairo_surface_destroy(job->pdf);
        job->pdf = nullptr;
    }
    if (job->file) {
        std::fclose(job->file);
        job->file = nullptr;
        std::remove(job->path.c_str());
    }
    job->in_doc = false;
}

bool DefaultPrinterBlocks(HGLOBAL& mode_block, HGLOBAL& names_block) {
    mode_block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    // The names block is the 8-byte header followed by the three texts, each with its terminator.
    const std::size_t names_size =
        sizeof(DEVNAMES) + sizeof kPrinterDriver + sizeof kPrinterDevice + sizeof kPrinterPort;
    names_block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, names_size);
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(mode_block));
    auto* names = static_cast<DEVNAMES*>(GlobalLock(names_block));
    // Locking a null handle gives null, so this one test covers a failed allocation of either
    // block.
    if (!mode || !names) {
        GlobalFree(mode_block);
        GlobalFree(names_block);
        mode_block = names_block = nullptr;
        return false;
    }
    std::memcpy(mode->dmDeviceName, kPrinterDevice, sizeof kPrinterDevice);
    mode->dmSpecVersion = DM_SPECVERSION;
    mode->dmSize = sizeof(DEVMODEA);
    // CreatePrinterDc ignores members whose bit is missing here. With these set, a caller need
    // only change dmOrientation, dmPaperSize or dmCopies in the block.
    mode->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION;
    mode->dmOrientation = DMORIENT_PORTRAIT;
    mode->dmPaperSize = DMPAPER_A4;
    mode->dmCopies = 1;
    mode->dmPrintQuality = kPrinterDpi;
    mode->dmYResolution = kPrinterDpi;
    char* text = reinterpret_cast<char*>(names);
    // Offsets count bytes from the start of the block. The first text sits at 8; if it takes 9
    // bytes with its terminator, the next starts at 17.
    WORD at = sizeof(DEVNAMES);
    for (auto [field, value, size] :
         {std::tuple{&names->wDriverOffset, kPrinterDriver, sizeof kPrinterDriver},
          std::tuple{&names->wDeviceOffset, kPrinterDevice, sizeof kPrinterDevice},
          std::tuple{&names->wOutputOffset, kPrinterPort, sizeof kPrinterPort}}) {
        *field = at;
        std::memcpy(text + at, value, size);
        at = static_cast<WORD>(at + size);
    }
    names->wDefault = DN_DEFAULTPRN;
    GlobalUnlock(mode_block);
    GlobalUnlock(names_block);
    return true;
}

HDC CreateDefaultPrinterDc(const void* devmode) {
    return CreateDCA(kPrinterDriver, kPrinterDevice, kPrinterPort, static_cast<const DEVMODEA*>(devmode));
}

std::string DeviceNameOf(HGLOBAL names_block) {
    if (!names_block) return {};
    const std::size_t size = GlobalSize(names_block);
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(names_block));
    std::string device;
    if (names && size > sizeof(DEVNAMES) && names->wDeviceOffset >= sizeof(DEVNAMES) &&
        names->wDeviceOffset < size) {
        const char* text = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
        // The search for the terminator stops at the end of the block, so an unterminated name is
        // cut there. The text is copied before the block is unlocked.
        device.assign(text, strnlen(text, size - names->wDeviceOffset));
    }
    GlobalUnlock(names_block);
    return device;
}

namespace testing {
std::string LastSpoolFile() {
    return LastSpool();
}
}  // namespace testing

}  // namespace pl::gdi

using pl::gdi::Dc;

extern "C" {

int WINAPI StartDocA(HDC dc, const DOCINFOA* info) {
    return ZcGuard<int>(SP_ERROR, [&]() -> int {
        Dc* d = pl::gdi::PrinterDc(dc);
        if (!d) return SP_ERROR;
        // Only the document name is used; an output path in lpszOutput has no effect on where the
        // PDF goes.
        return pl::gdi::BeginDoc(*d, info ? info->lpszDocName : nullptr);
    });
}

int WINAPI StartPage(HDC dc) {
    return ZcGuard<int>(SP_ERROR, [&]() -> int {
        Dc* d = pl::gdi::PrinterDc(dc);
        return d ? pl::gdi::BeginPage(*d) : SP_ERROR;
    });
}

int WINAPI EndPage(HDC dc) {
    return ZcGuard<int>(SP_ERROR, [&]() -> int {
        Dc* d = pl::gdi::PrinterDc(dc);
        // A page ended explicitly is written even when blank, unlike one still open when the
        // document ends.
        return d ? pl::gdi::FinishPage(*d, true) : SP_ERROR;
    });
}

int WINAPI EndDoc(HDC dc) {
    return ZcGuard<int>(SP_ERROR, [&]() -> int {
        Dc* d = pl::gdi::PrinterDc(dc);
        return d ? pl::gdi::FinishDoc(*d) : SP_ERROR;
    });
}

int WINAPI AbortDoc(HDC dc) {
    return ZcGuard<int>(SP_ERROR, [&]() -> int {
        Dc* d = pl::gdi::PrinterDc(dc);
        if (!d || !d->print->in_doc) return SP_ERROR;
        pl::gdi::EndPrintJob(*d, false);
        return 1;
    });
}

int WINAPI Escape(HDC dc, int escape, int input_size, LPCSTR input, LPVOID output) {
    return ZcGuard<int>(SP_ERROR, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return SP_ERROR;
        // A recording DC stores the escape instead of running it. This comes before the printer
        // test because such a DC may be of another kind.
        if (d->recorder) {
            pl::gdi::RecordedCall call{pl::gdi::Op::Escape, {}};
            const int32_t args[] = {escape, input_size};
            call.args = args;
            if (input && input_size > 0) call.bytes = std::string_view(input, std::size_t(input_size));
            return static_cast<int>(pl::gdi::RecordCall(*d, call));
        }
        // A valid DC that is not a printer answers 0, while a bad handle answered SP_ERROR above.
        if (d->kind != pl::gdi::DcKind::Printer) return 0;
        pl::gdi::PrintJob& job = *d->print;
        switch (escape) {
            case QUERYESCSUPPORT: {
                if (!input || input_size < static_cast<int>(sizeof(int))) return 0;
                int asked;
                // Copied bytewise, since the input pointer need not be aligned for an int.
                std::memcpy(&asked, input, sizeof asked);
                // Keep this list in step with the cases of the switch; it is what a program asks
                // before using an escape.
                for (int e : {NEWFRAME, ABORTDOC, QUERYESCSUPPORT, STARTDOC, ENDDOC, GETPHYSPAGESIZE,
                              GETPRINTINGOFFSET})
                    if (asked == e) return 1;
                return 0;
            }
            case STARTDOC: {
                // The name comes with its length; it need not be terminated within it.
                std::string name;
                if (input && input_size > 0) name.assign(input, strnlen(input, std::size_t(input_size)));
                if (pl::gdi::BeginDoc(*d, name.c_str()) < 0) return SP_ERROR;
                // The escapes have no call to start a page, so the first one opens together with
                // the document.
                return pl::gdi::BeginPage(*d);
            }
            case NEWFRAME:
                if (pl::gdi::FinishPage(*d, true) < 0) return SP_ERROR;
                // The next page opens at once, so after the last NEWFRAME an undrawn page remains,
                // which ENDDOC drops.
                return pl::gdi::BeginPage(*d);
            case ENDDOC:
                return pl::gdi::FinishDoc(*d);
            case ABORTDOC:
                return AbortDoc(dc);
            case GETPHYSPAGESIZE:
            case GETPRINTINGOFFSET: {
                if (!output) return SP_ERROR;
                // The offset is zero because the whole sheet can be printed on.
                const POINT p =
                    escape == GETPHYSPAGESIZE ? POINT{job.page_width, job.page_height} : POINT{0, 0};
                std::memcpy(output, &p, sizeof p);
                return 1;
            }
            default:
                return 0;
        }
    });
}

}  // extern "C"
