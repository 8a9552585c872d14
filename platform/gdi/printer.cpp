// The headless PDF printer.
#include "platform/gdi/printer.h"

namespace pl::gdi {

void EndPrintJob(Dc& dc, bool keep) {
    PrintJob* job = dc.print.get();
    if (!job) return;
    if (job->pdf) {
        cairo_surface_finish(job->pdf);
        cairo_surface_destroy(job->pdf);
        job->pdf = nullptr;
    }
    if (job->file) {
        std::fclose(job->file);
        job->file = nullptr;
        if (!keep) std::remove(job->path.c_str());
    }
    job->in_doc = false;
    job->page_open = false;
}

}  // namespace pl::gdi
