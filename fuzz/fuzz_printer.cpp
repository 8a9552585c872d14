// Printer blocks from a caller: a DEVMODE handed to CreateDCA, the default printer's DEVMODE and
// DEVNAMES blocks (any size, any offsets) that the chart window makes its printer DC from, the
// print-dialog record, printer escapes with any input, and document names that become spool file
// names. Nothing is read or written outside a block, every DC made is deleted, and a spool file never
// lands outside the spool folder.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/app/application_testhooks.h"
#include "fuzz/byte_reader.h"
#include "graphics/window/window.h"
#include "platform/gdi/gdi_testhooks.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"

namespace {

// Spool files go to the temporary folder; each is removed as its document is abandoned.
const std::string& SpoolFolder() {
    static const std::string path = (setenv("ZC_SPOOL_DIR", "/tmp", 1), "/tmp");
    return path;
}

HGLOBAL Block(const uint8_t* bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block && size) {
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

// Escapes on a printer DC, a document named by the input opened and abandoned.
void UseDc(HDC dc, ByteReader& in, const std::string& name) {
    if (!dc) return;
    GetDeviceCaps(dc, HORZRES);
    POINT p;
    Escape(dc, GETPHYSPAGESIZE, 0, nullptr, &p);
    const int asked = in.U8();
    Escape(dc, QUERYESCSUPPORT, sizeof asked, reinterpret_cast<const char*>(&asked), nullptr);
    if (in.U8() & 1) {
        DOCINFOA info{sizeof(DOCINFOA), name.c_str(), nullptr, nullptr, 0};
        if (StartDocA(dc, &info) > 0) {
            const std::string spool = pl::gdi::testing::LastSpoolFile();
            if (spool.compare(0, SpoolFolder().size() + 1, SpoolFolder() + "/") != 0 ||
                spool.find('/', SpoolFolder().size() + 1) != std::string::npos)
                std::abort();
            AbortDoc(dc);
            std::remove(spool.c_str());
        }
    }
    DeleteDC(dc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SpoolFolder();
    ByteReader in(data, size);
    const uint8_t road = in.U8();
    const uint8_t modeSelector = in.U8();
    const uint8_t shortMode = in.U8();
    const size_t modeSize =
        modeSelector % 2 ? std::min<size_t>(shortMode, sizeof(DEVMODEA)) : sizeof(DEVMODEA);
    const size_t namesSize = in.U8();
    const int32_t orientation = in.U8() % 3;
    const int32_t copies = static_cast<int16_t>(in.U16());
    const size_t head = 7;
    const uint8_t* rest = data + std::min(head, size);
    const size_t restSize = size > head ? size - head : 0;
    // The blocks come from the rest of the input, the names block after the mode block.
    std::vector<uint8_t> mode(sizeof(DEVMODEA), 0);
    std::copy_n(rest, std::min(restSize, mode.size()), mode.begin());
    const size_t namesAt = std::min(restSize, modeSize);
    std::vector<uint8_t> names(namesSize, 0);
    std::copy_n(rest + namesAt, std::min(restSize - namesAt, namesSize), names.begin());
    const std::string docName(reinterpret_cast<const char*>(rest),
                              strnlen(reinterpret_cast<const char*>(rest), restSize));

    switch (road % 3) {
        case 0: {  // a caller's DEVMODE, whole as the call requires
            const char* devices[] = {ZC_PRINTER_DEVICE, "pdf printer", "DISPLAY", ""};
            UseDc(CreateDCA(ZC_PRINTER_DRIVER, devices[(road >> 2) % 4], ZC_PRINTER_PORT,
                            road & 0x40 ? nullptr : reinterpret_cast<const DEVMODEA*>(mode.data())),
                  in, docName);
            break;
        }
        case 1: {  // the default printer's blocks, any size
            zc::testing::ResetDefaultPrinter();
            PRINTDLGA* printer = ZcTheApplication().GetDefaultPrinter();
            zc::testing::ResetDefaultPrinter();
            printer->hDevMode = road & 0x40 ? nullptr : Block(mode.data(), modeSize);
            printer->hDevNames = Block(names.data(), names.size());
            UseDc(ZcWindow::CreatePrinterDC(&ZcTheApplication(), orientation, copies), in, docName);
            zc::testing::ResetDefaultPrinter();
            break;
        }
        default: {  // the print-dialog record
            PRINTDLGA pd{};
            const DWORD sizes[] = {sizeof(PRINTDLGA), PRINTDLGA_PACKED_SIZE, 0, static_cast<DWORD>(copies)};
            pd.lStructSize = sizes[(road >> 2) % 4];
            pd.Flags = static_cast<DWORD>(copies) << 4 | (road & 0x40 ? PD_RETURNDEFAULT : 0) |
                       (road & 0x80 ? PD_RETURNDC : PD_RETURNIC);
            if (PrintDlgA(&pd)) {
                UseDc(pd.hDC, in, docName);
                GlobalFree(pd.hDevMode);
                GlobalFree(pd.hDevNames);
            }
            break;
        }
    }
    return 0;
}
