// Writes the archive target's seeds and dictionary: a saved default instance of every registered storable
// class, and filled instances of the classes whose stored form has more to it than its defaults, so the
// fuzzer starts inside every reader; the dictionary holds every class name, bare and as stored.
// It also saves a chart of every chart type for the chart-file target.
// usage: seed_maker FUZZ_DIR (writes FUZZ_DIR/corpus/archive/class_*, FUZZ_DIR/corpus/chart_file/type_*
// and FUZZ_DIR/fuzz_archive.dict).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/data/matrix.h"
#include "framework/data/matrix2.h"
#include "framework/data/md_array.h"
#include "framework/format/date_time.h"
#include "framework/format/testing/format_tables.h"
#include "framework/format/text_format.h"
#include "framework/objects/archive.h"
#include "framework/objects/double.h"
#include "framework/objects/integer.h"
#include "framework/objects/string.h"
#include "framework/streams/memory_stream.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/pictures/picture.h"
#include "graphics/render/light3.h"
#include "graphics/text/text_block.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/link/ss_link.h"
#include "model/plot/sub_plot.h"
#include "platform/dib/dib_encode.h"
#include "support/error.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"

// The filled instances share their items and live until the process ends.
extern "C" int __lsan_is_turned_off() {
    // LeakSanitizer asks this function in the program, and a non-zero answer turns its leak check
    // off for the whole process.
    return 1;
}

namespace {

// Set once by main from the command line, before anything is written; the output paths start with
// it.
std::string folder;
// A failure is counted and the work goes on, so one run reports as many as it can. main turns any
// count into exit code 1.
int failures = 0;

// Saves the object to memory first and opens the file only once the save has succeeded, so a
// failed save does not touch a seed already there. target holds both the subfolder and the start
// of the file name: "chart_file/type_" with name "7" gives corpus/chart_file/type_7 under the
// folder. The subfolders must exist beforehand, since fopen does not create them.
void Write(const std::string& name, const ZcObject* object, const char* target = "archive/class_") {
    ZcMemoryStream out;
    ZcDataArchive data(&out);
    ZcArchive ar(&data, true);
    ar.WriteObject(object);
    if (ar.GetResult() != ZC_OK) {
        std::fprintf(stderr, "%s: save answered %d\n", name.c_str(), ar.GetResult());
        ++failures;
        return;
    }
    const std::vector<uint8_t> bytes = out.GetBytes();
    const std::string path = folder + "/corpus/" + target + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A file that cannot be opened and one written short each count as one failure; the order of
    // the test keeps fwrite from a null file.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) ++failures;
    if (f) std::fclose(f);
}

// A filling step that did not take leaves a seed that shows nothing new.
void Check(int32_t status, const char* what) {
    if (status == ZC_OK) return;
    std::fprintf(stderr, "%s answered %d\n", what, status);
    ++failures;
}

ZcString* Text(const char* s) {
    // The new string is handed to the caller, who passes it straight into the object being filled.
    // Nothing here releases it.
    auto* text = new ZcString();
    ZcWaive(text->Assign(s), "the seed is made from known-good values");
    return text;
}

HGLOBAL Dib(int32_t bits) {
    // Six pixels for the picture of 3 by 2 below; the two have to agree. The same colours serve
    // every bit depth asked for.
    const uint32_t pixels[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x808080};
    const std::vector<uint8_t> dib = pl::dib::PackDib(bits, 3, 2, pixels);
    // The block is sized from the packed bytes, so the copy fills it exactly. It is unlocked
    // before the handle goes to the caller.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::copy(dib.begin(), dib.end(), static_cast<uint8_t*>(GlobalLock(block)));
    GlobalUnlock(block);
    return block;
}

HMETAFILE Metafile() {
    // A null name keeps the metafile in memory. The calls on this DC are recorded and not drawn,
    // giving the seed object, shape and text records.
    HDC dc = CreateMetaFileA(nullptr);
    SelectObject(dc, CreateSolidBrush(RGB(10, 200, 30)));
    Rectangle(dc, 0, 0, 40, 20);
    Ellipse(dc, 5, 5, 30, 18);
    TextOutA(dc, 2, 2, "Q3", 2);
    // Closing ends the recording and uses up the DC; only the metafile handle is left to the
    // caller.
    return CloseMetaFile(dc);
}

// A class name bare, and as a stored class header spells it (length with the zero, name, zero); in name
// order, so the file does not change with the order the libraries link in.
void WriteDictionary() {
    std::vector<std::string> names;
    // Names come from the registry, so a class has to be linked into this program to be in the
    // dictionary.
    for (int32_t i = 0; i < ZcClassRegistry::GetCount(); ++i)
        names.emplace_back(ZcClassRegistry::GetAt(i)->name);
    std::sort(names.begin(), names.end());
    const std::string path = folder + "/fuzz_archive.dict";
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        ++failures;
        return;
    }
    for (const std::string& name : names) {
        // The stored length counts the closing zero and is written low byte first. A name of eight
        // letters has n = 9 and is spelled \x09\x00, the name, \x00.
        const size_t n = name.size() + 1;
        std::fprintf(f, "\"%s\"\n\"\\x%02X\\x%02X%s\\x00\"\n", name.c_str(), unsigned(n & 0xFF),
                     unsigned(n >> 8), name.c_str());
    }
    std::fclose(f);
}

void WriteFilled() {
    // The counts are set before the contents, so that the cells and labels exist to be filled. The
    // values mix a double, an integer and a string, and some cells are left unset, which gives the
    // reader several kinds of cell in one grid.
    auto* grid = new ZcDataGrid();
    ZcWaive(grid->SetRowCount(2), "the seed is made from known-good values");
    ZcWaive(grid->SetColumnCount(3), "the seed is made from known-good values");
    ZcWaive(grid->SetRowLabelCount(1), "the seed is made from known-good values");
    ZcWaive(grid->SetColumnLabelCount(1), "the seed is made from known-good values");
    ZcWaive(grid->SetData(0, 0, new ZcDouble(1.5, 1)), "the seed is made from known-good values");
    ZcWaive(grid->SetData(1, 2, new ZcInteger(-7)), "the seed is made from known-good values");
    ZcWaive(grid->SetData(0, 1, Text("north")), "the seed is made from known-good values");
    ZcWaive(grid->SetColumnLabel(2, 0, Text("2024")), "the seed is made from known-good values");
    ZcWaive(grid->SetRowLabel(1, 0, Text("Sales")), "the seed is made from known-good values");
    Write("ZcDataGrid_filled", grid);

    auto* matrix = new ZcMatrix();
    // Two of the four cells are set and the other two are left alone, so the seed has both kinds.
    Check(matrix->SetSize(2, 2), "matrix size");
    Check(matrix->SetAt(0, 0, new ZcInteger(3)), "matrix cell");
    Check(matrix->SetAt(1, 1, Text("cell")), "matrix cell");
    Write("ZcMatrix_filled", matrix);

    auto* ragged = new ZcMatrix2();
    // Two rows of different length, 1 and 3. The cells set below, (0, 0) and (1, 2), are the last
    // in their rows.
    const int32_t sizes[] = {1, 3};
    Check(ragged->SetShape(2, sizes), "ragged shape");
    Check(ragged->SetAt(0, 0, new ZcDouble(0.25)), "ragged cell");
    Check(ragged->SetAt(1, 2, new ZcInteger(9)), "ragged cell");
    Write("ZcMatrix2_filled", ragged);

    // Two by three makes six elements, so indices 0 and 5 below are the first and the last. The
    // labelled array further down uses the same extents.
    const int32_t extents[] = {2, 3};
    auto* md = new ZcMdArray();
    Check(md->SetShape(2, extents), "array shape");
    ZcWaive(md->SetAtElement(0, new ZcInteger(1)), "the seed is made from known-good values");
    ZcWaive(md->SetAtElement(5, Text("last")), "the seed is made from known-good values");
    Write("ZcMdArray_filled", md);

    auto* labelled = new ZcLmdArray();
    Check(labelled->SetShape(2, extents), "labelled array shape");
    ZcWaive(labelled->SetAtElement(4, new ZcDouble(-2.5, 2)), "the seed is made from known-good values");
    ZcWaive(labelled->SetDimensionObject(0, Text("region")), "the seed is made from known-good values");
    // Index 2 is the last one of dimension 1, whose extent is 3.
    ZcWaive(labelled->SetIndexObject(1, 2, Text("Q3")), "the seed is made from known-good values");
    Write("ZcLmdArray_filled", labelled);

    auto* when = new ZcDateTime();
    Check(when->Parse("12/31/1999 12:30:15"), "date");
    Write("ZcDateTime_filled", when);

    // The number code has two sections split by a semicolon, with a colour and a percent sign in
    // the second; the date code has a twelve-hour clock. Between them they lead the reader through
    // quite different pieces of a format.
    const struct {
        const char* name;
        const char* code;
    } formats[] = {{"number", "#,##0.00;[Red]-0.0%"}, {"date", "mm/dd/yy hh:mm AM/PM"}};
    for (const auto& f : formats) {
        auto* format = new ZcTextFormat();
        int32_t position = 0;
        // A code that does not parse is reported under its own text, which tells which of the
        // formats failed.
        Check(format->SetFormat(Text(f.code), &position), f.code);
        Write(std::string("ZcTextFormat_") + f.name, format);
    }

    auto* lights = new ZcLight3(0.3f, 0.4f, 0);
    ZcWaive(lights->AddLight(ZcVector3D(1, 0, 0), 0.5f), "the seed is made from known-good values");
    ZcWaive(lights->AddLight(ZcVector3D(0, -1, 1), 0.75f), "the seed is made from known-good values");
    Write("ZcLight3_filled", lights);
    Write("ZcInfLight3_filled", new ZcInfLight3(ZcVector3D(0.5f, 0.5f, -1), 0.25f));

    // Bitmaps of 1, 4 and 8 bits carry a colour table and index into it, while 24-bit ones store
    // the colours in the pixels, so the depths take different ways through a bitmap reader.
    for (const int32_t bits : {1, 4, 8, 24}) {
        auto* bitmap = new ZcPictBMP(Dib(bits));
        Write("ZcPictBMP_" + std::to_string(bits) + "bit", bitmap);
    }
    // This one object is used again below, in the picture and in the backdrop's fill, so it must
    // not be released after its own seed is written.
    auto* metafile = new ZcPictWMF(Metafile(), ZcRect{{0, 0}, {1440, 720}});
    Write("ZcPictWMF_filled", metafile);

    auto* holder = new ZcPicture();
    // The second argument is 1 here and 0 for the linked bitmap below, so the two picture seeds
    // differ in that setting as well as in the kind of picture.
    holder->SetPict(Text("logo"), 1, metafile);
    holder->SetOption(ZcPlaceFit);
    Write("ZcPicture_embedded_metafile", holder);
    auto* linked = new ZcPicture();
    linked->SetPict(Text("photo"), 0, new ZcPictBMP(Dib(8)));
    Write("ZcPicture_linked_bitmap", linked);

    auto* block = new ZcTextBlock();
    // The line break gives the block two lines of text.
    block->SetText(Text("Total\nsales 2024"));
    block->Rect() = ZcRect{{0, 0}, {2000, 800}};
    block->SetMargin(40);
    auto* backdrop = new ZcBackdrop();
    backdrop->Fill().Init(ZcFillGradient, 2);
    backdrop->Fill().Picture().SetPict(Text("logo"), 1, metafile);
    // The backdrop is filled before it is set on the block. It is also saved by itself below, so
    // the one object serves two seeds.
    block->SetBackdrop(backdrop);
    Write("ZcTextBlock_filled", block);
    Write("ZcBackdrop_filled", backdrop);

    auto* link = new ZcChSsLink();
    ZcWaive(link->FirstText().Assign("Book1"), "the seed is made from known-good values");
    ZcWaive(link->SecondText().Assign("R1C1:R4C3"), "the seed is made from known-good values");
    link->SetMode(ZcChSsLink::kLinkedWithShape);
    Write("ZcChSsLink_filled", link);
    auto* subPlot = new ZcChSubPlot(120.0f);
    // The field is set directly, and the entry gets a text too, so neither is left as the
    // constructor made it.
    subPlot->word = 2;
    subPlot->Text().SetText(Text("East"));
    Write("ZcChSubPlot_filled", subPlot);
}

}  // namespace

// A surface chart whose stored surface settings hold levels with and without a label.
void WriteSurfaceChart(ZcDataGrid& grid) {
    auto* chart = new ZcChart;
    // The sections have to exist before the plot and its surface can be reached; without them no
    // seed is written.
    if (chart->CreateSections() == ZC_OK) {
        chart->SetDataGrid(&grid);
        ZcWaive(chart->SetToDefaults(), "the seed is made from known-good values");
        // The type and the surface settings come after SetToDefaults, so that the defaults cannot
        // replace them.
        chart->SetChartType(23);
        ZcSurfaceDesc& surface = chart->GetPlot()->Surface();
        surface.separateContourData = kZcTrue;
        surface.rowSteps = 4;
        // 70000 is above 65535, so this count does not fit in 16 bits.
        surface.columnSteps = 70000;
        surface.colorMode = ZcContourManual;
        surface.automaticValues = 0;
        ZcWaive(surface.RemoveContourItem(-1), "the seed is made from known-good values");
        for (double level : {25.0, 50.0}) {
            auto* item = new ZcCLineItem(ZcColor(0, 0, 255));
            item->level = level;
            // Level 25 stays without a label and level 50 gets one.
            if (level > 30.0) item->SetLabel(Text("half"));
            ZcWaive(surface.AddContourItem(item), "the seed is made from known-good values");
            // Drops the reference held since the item was made. The item is still needed when the
            // chart is written, through the surface it was added to.
            item->Release();
        }
        Write("surface_levels", chart, "chart_file/");
    }
    chart->Release();
}

// Surface charts drawn in bands with a gradient, a base and a projection, smoothed a few steps.
void WriteGradientSurfaces(ZcDataGrid& grid) {
    // One chart for each of the two types, with the same settings, written as surface_gradient_24
    // and surface_gradient_25.
    for (int32_t type : {24, 25}) {
        auto* chart = new ZcChart;
        if (chart->CreateSections() == ZC_OK) {
            chart->SetDataGrid(&grid);
            ZcWaive(chart->SetToDefaults(), "the seed is made from known-good values");
            chart->SetChartType(type);
            ZcSurfaceDesc& surface = chart->GetPlot()->Surface();
            surface.colorMode = ZcContourGradient;
            surface.surfaceStyle = ZcSurfaceBands;
            surface.baseOption = 1;
            surface.contourDisplay = 1;
            surface.projectionOption = 1;
            // The two step counts differ, so rows and columns can be told apart in the stored
            // bytes.
            surface.rowSteps = 3;
            surface.columnSteps = 2;
            Write("gradient_" + std::to_string(type), chart, "chart_file/surface_");
        }
        chart->Release();
    }
}

// A dates chart whose axes hold a fixed date scale with their own units and weekends skipped.
void WriteDateChart(ZcDataGrid& grid) {
    auto* chart = new ZcChart;
    if (chart->CreateSections() == ZC_OK) {
        chart->SetDataGrid(&grid);
        ZcWaive(chart->SetToDefaults(), "the seed is made from known-good values");
        chart->SetChartType(26);
        for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) {
            ZcAxis* axis = chart->GetPlot()->GetAxis(id);
            // GetAxis may answer null for an id, and such an axis is passed over.
            if (!axis) continue;
            // Automatic scaling goes off before the limits are set, so that the scale is the fixed
            // one from 39800 to 40200.
            axis->SetAutoScale(0);
            ZcWaive(axis->SetMinimum(39800.0), "the seed is made from known-good values");
            ZcWaive(axis->SetMaximum(40200.0), "the seed is made from known-good values");
            // The three settings get different pairs of values, so that one read in place of
            // another would show.
            axis->SetDateMajor(2, 2);
            axis->SetDateMinor(1, 7);
            axis->SetDateThird(3, 1);
            axis->SetSkipWeekends(1);
        }
        Write("dates_units", chart, "chart_file/");
    }
    chart->Release();
}

// A chart over a small filled grid, saved under each chart type.
void WriteCharts() {
    // One grid serves all the charts here and in the three functions called at the end. It is
    // released only after the last of them, so it outlives each chart that was given it.
    auto* grid = new ZcDataGrid;
    Check(grid->SetDimensions(1, 1, 4, 3), "grid dimensions");
    ZcWaive(grid->RandomFill(0, 100), "the seed is made from known-good values");
    // Each type gets a fresh chart, so no setting carries over from the type before. The number of
    // the type ends the file name.
    for (int32_t type = 0; type < ZcChartTypeCount; ++type) {
        auto* chart = new ZcChart;
        if (chart->CreateSections() == ZC_OK) {
            chart->SetDataGrid(grid);
            ZcWaive(chart->SetToDefaults(), "the seed is made from known-good values");
            chart->SetChartType(type);
            Write(std::to_string(type), chart, "chart_file/type_");
        }
        chart->Release();
    }
    // A link in each mode (without the spreadsheet library a linked one fails the load) and a pie with
    // a sub-plot entry.
    for (int32_t mode = 0; mode <= ZcChSsLink::kLinkedWithShape; ++mode) {
        auto* chart = new ZcChart;
        if (chart->CreateSections() == ZC_OK) {
            chart->SetDataGrid(grid);
            ZcWaive(chart->SetToDefaults(), "the seed is made from known-good values");
            ZcWaive(chart->SetSsLinkProperties("Book1", "R1C1:R4C3", mode),
                    "the seed is made from known-good values");
            Write(std::to_string(mode), chart, "chart_file/link_");
        }
        chart->Release();
    }
    auto* pie = new ZcChart;
    if (pie->CreateSections() == ZC_OK) {
        pie->SetDataGrid(grid);
        ZcWaive(pie->SetToDefaults(), "the seed is made from known-good values");
        pie->SetChartType(7);
        // The entry goes in at index 0 after the type is set, and its first reference is dropped
        // before the save; the plot's list is then what keeps it.
        auto* entry = new ZcChSubPlot(300.0f);
        Check(pie->GetPlot()->SubPlots().SetAtIndex(0, entry), "sub-plot entry");
        entry->Release();
        Write("pie", pie, "chart_file/sub_plot_");
    }
    pie->Release();
    // These add to the seeds already written: their names begin with surface_ or dates_, not
    // type_, so none replaces another.
    WriteSurfaceChart(*grid);
    WriteDateChart(*grid);
    WriteGradientSurfaces(*grid);
    grid->Release();
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ_DIR\n", argv[0]);
        // Wrong usage answers 2, apart from the 1 that stands for seeds that failed.
        return 2;
    }
    folder = argv[1];
    // The format tables are loaded before any object is made, since the filled seeds parse a date
    // and format codes.
    ZcLoadFormatTablesForTest();
    for (int32_t i = 0; i < ZcClassRegistry::GetCount(); ++i) {
        const ZcClassInfo* cls = ZcClassRegistry::GetAt(i);
        // A class without a factory cannot be made here and is skipped, as is one whose factory
        // answers null.
        ZcObject* object = cls->factory ? cls->factory() : nullptr;
        if (!object) continue;
        // Classes without a stored form of their own answer a failed save; they are left out.
        ZcMemoryStream out;
        // A trial save into memory. Calling Write at once would print and count a failure for each
        // class that cannot be saved, and the program would then end with 1.
        ZcDataArchive data(&out);
        ZcArchive ar(&data, true);
        ar.WriteObject(object);
        if (ar.GetResult() == ZC_OK) Write(cls->name, object);
    }
    // Filled seeds add a suffix to the class name, so they stand beside the default ones written
    // above.
    WriteFilled();
    WriteCharts();
    WriteDictionary();
    return failures ? 1 : 0;
}
