// chart-file: draws one chart through the public interface and writes it to a file.
//   chart-file [--type N] [--size WxH] [--data FILE.csv] [--seed N] [--repeat N | --repaint N]
//              [--title TEXT] [--legend] [--footnote TEXT] OUT.bmp|OUT.wmf|OUT.zcc
// The chart is drawn in its own window; the picture is read back from the window's pixels. --repeat times
// the whole job (a new chart from the data, laid out, drawn and written); --repaint the repaints alone.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "csv_table.h"
#include "zcchart/zcchart.h"
#include "zcchart/zcchart_data.h"
#include "zcwin/dib.h"
#include "zcwin/user.h"

namespace {

constexpr int kMaxSide = 8192;
constexpr long kMaxCsvBytes = 64L << 20;
// The data grid holds at most this many cells, its labels included.
constexpr long kMaxGridCells = 16383;

struct Options {
    int type = -1;  // the chart's own
    int width = 640;
    int height = 480;
    std::string data;
    bool seeded = false;
    unsigned seed = 0;
    int repeat = 1;               // whole jobs
    int repaint = 1;              // repaints of one chart
    const char* title = nullptr;  // the chart's own unless given
    const char* footnote = nullptr;
    bool legend = false;
    std::string out;
};

constexpr const char* kUsage =
    "usage: chart-file [--type N] [--size WxH] [--data FILE.csv] [--seed N] [--repeat N | --repaint N]\n"
    "                  [--title TEXT] [--legend] [--footnote TEXT] OUT.bmp|OUT.wmf|OUT.zcc\n";

int Usage(const std::string& why) {
    std::fprintf(stderr, "chart-file: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// A whole decimal number in [lo, hi].
bool ParseInt(const char* text, long lo, long hi, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (*end || errno == ERANGE || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long a = 0, b = 0;
    if (!ParseInt(text.substr(0, x).c_str(), 1, kMaxSide, a) ||
        !ParseInt(text.substr(x + 1).c_str(), 1, kMaxSide, b))
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

// 0 with the options, else the exit code after the message (-1: the usage was asked for).
int ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long v = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return -1;
        } else if (a == "--type") {
            if (!ParseInt(next, 0, 26, v)) return Usage("--type takes a chart type 0-26");
            o.type = static_cast<int>(v);
            ++i;
        } else if (a == "--size") {
            if (!next || !ParseSize(next, o.width, o.height))
                return Usage("--size takes WIDTHxHEIGHT in pixels, each 1-8192");
            ++i;
        } else if (a == "--data") {
            if (!next || !*next) return Usage("--data takes a CSV file");
            o.data = next;
            ++i;
        } else if (a == "--seed") {
            if (!ParseInt(next, 0, 2147483647L, v)) return Usage("--seed takes a number 0-2147483647");
            o.seeded = true;
            o.seed = static_cast<unsigned>(v);
            ++i;
        } else if (a == "--repeat") {
            if (!ParseInt(next, 1, 1000000, v)) return Usage("--repeat takes a count 1-1000000");
            o.repeat = static_cast<int>(v);
            ++i;
        } else if (a == "--repaint") {
            if (!ParseInt(next, 1, 1000000, v)) return Usage("--repaint takes a count 1-1000000");
            o.repaint = static_cast<int>(v);
            ++i;
        } else if (a == "--title" || a == "--footnote") {
            if (!next) return Usage(a + " takes a text");
            (a == "--title" ? o.title : o.footnote) = next;
            ++i;
        } else if (a == "--legend") {
            o.legend = true;
        } else if (!a.empty() && a[0] == '-') {
            return Usage("unknown option " + a);
        } else if (o.out.empty()) {
            o.out = a;
        } else {
            return Usage("one output file only");
        }
    }
    if (o.out.empty()) return Usage("no output file");
    if (o.repeat > 1 && o.repaint > 1) return Usage("--repeat and --repaint do not go together");
    if (!EndsWith(o.out, ".bmp") && !EndsWith(o.out, ".wmf") && !EndsWith(o.out, ".zcc"))
        return Usage("the output must end in .bmp, .wmf or .zcc");
    return 0;
}

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxCsvBytes) {
        error = path + " is not a CSV file this tool reads (at most 64 MB)";
        return false;
    }
    in.seekg(0);
    text.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(text.data(), size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// The grid takes the new shape one side at a time; the side that shrinks goes first, so that no shape
// on the way holds more cells than the last one (one series of 8190 points fits).
int32_t SizeGrid(ZcChHandle chart, int32_t rows, int32_t columns) {
    int32_t current = 0;
    if (ZcChGetRowCount(chart, &current) == ZC_OK && rows > current) {
        if (const int32_t s = ZcChSetSize(chart, 1, 1, current, columns); s != ZC_OK) return s;
    }
    return ZcChSetSize(chart, 1, 1, rows, columns);
}

// The table into the chart's grid: one label level each way, values by 1-based row and column.
bool Fill(ZcChHandle chart, const CsvTable& t, std::string& error) {
    const auto rows = static_cast<int32_t>(t.Rows());
    const auto columns = static_cast<int32_t>(t.Columns());
    const long cells = (static_cast<long>(rows) + 1) * (static_cast<long>(columns) + 1);
    if (cells > kMaxGridCells || SizeGrid(chart, rows, columns) != ZC_OK) {
        error = std::to_string(rows) + " x " + std::to_string(columns) + " values with their labels take " +
                std::to_string(cells) + " cells; the chart holds at most " + std::to_string(kMaxGridCells) +
                " cells, labels included";
        return false;
    }
    for (int32_t c = 0; c < columns; ++c) ZcChSetColumnLabel(chart, c + 1, 1, t.columnLabels[c].c_str());
    for (int32_t r = 0; r < rows; ++r) {
        ZcChSetRowLabel(chart, r + 1, 1, t.rowLabels[r].c_str());
        for (int32_t c = 0; c < columns; ++c) {
            const std::optional<double>& v = t.values[r][c];
            ZcChSetData(chart, r + 1, c + 1, v ? *v : 0.0, v ? 0 : 1);
        }
    }
    return true;
}

void Draw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

// The window's pixels as a bottom-up 24-bit DIB.
bool ReadPixels(HWND hwnd, int w, int h, BITMAPINFO& info, std::vector<unsigned char>& bits) {
    HDC window = GetDC(hwnd);
    if (!window) return false;
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(window, w, h) : nullptr;
    bool ok = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        ok = BitBlt(memory, 0, 0, w, h, window, 0, 0, SRCCOPY) != 0;
        SelectObject(memory, old);
        std::memset(&info, 0, sizeof info);
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
        bits.assign(stride * static_cast<size_t>(h), 0);
        ok =
            ok && GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), bits.data(), &info, DIB_RGB_COLORS) == h;
        info.bmiHeader.biSizeImage = static_cast<DWORD>(bits.size());
        DeleteObject(bitmap);
    }
    if (memory) DeleteDC(memory);
    ReleaseDC(hwnd, window);
    return ok;
}

bool WriteBmp(const std::string& path, const BITMAPINFO& info, const std::vector<unsigned char>& bits) {
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = static_cast<DWORD>(file.bfOffBits + bits.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(reinterpret_cast<const char*>(bits.data()), static_cast<std::streamsize>(bits.size()));
    return static_cast<bool>(out);
}

// Why a file could not be written: the system's reason when it gave one, else the engine's status.
std::string WriteFailure(const std::string& path, int error, int32_t status) {
    std::string reason = error ? std::strerror(error) : "status " + std::to_string(status);
    return "cannot write " + path + ": " + reason;
}

// The window's pixels for a .bmp, the chart's own drawing as a vector metafile for a .wmf, the chart
// file for a .zcc; an empty answer when the file was written.
std::string Write(ZcChHandle chart, HWND hwnd, const Options& o) {
    if (EndsWith(o.out, ".bmp")) {
        BITMAPINFO info{};
        std::vector<unsigned char> bits;
        if (!ReadPixels(hwnd, o.width, o.height, info, bits)) return "cannot read the drawing back";
        errno = 0;
        return WriteBmp(o.out, info, bits) ? "" : WriteFailure(o.out, errno, 0);
    }
    constexpr int32_t kMetafilePicture = 2;
    errno = 0;
    const int32_t code = EndsWith(o.out, ".wmf")
                             ? ZcChWritePictureToFile(chart, o.out.c_str(), kMetafilePicture, 0)
                             : ZcChWriteToFile(chart, o.out.c_str());
    return code == ZC_OK ? "" : WriteFailure(o.out, errno, code);
}

// The texts and the legend asked for; false with the reason when the chart refuses one.
bool Decorate(ZcChHandle chart, const Options& o, std::string& error) {
    if (o.title && ZcChSetTitle(chart, o.title) != ZC_OK) error = "cannot set the title";
    if (o.footnote && ZcChSetFootnote(chart, o.footnote) != ZC_OK) error = "cannot set the footnote";
    if (o.legend) {
        int32_t visible = 0, type = 0;
        float rect[4] = {};
        if (ZcChGetLegendLocation(chart, &visible, &type, rect) != ZC_OK ||
            ZcChSetLegendLocation(chart, -1, type, rect) != ZC_OK)
            error = "cannot show the legend";
    }
    return error.empty();
}

// One whole job: a new chart window from the data, sized, shown, filled, typed, drawn o.repaint times
// and written.
std::string Job(const Options& o, const CsvTable& table, double& repaintMs) {
    ZcChHandle chart = 0;
    if (ZcChCreateWindow(&chart, nullptr) != ZC_OK || !chart) return "cannot make a chart window";
    std::string error;
    HWND hwnd = ZcChGetHWND(chart);
    if (ZcChMove(chart, 0, 0, o.width, o.height) != ZC_OK || !hwnd) {
        error = "cannot size the chart window";
    } else if (!ShowWindow(hwnd, SW_SHOW) && !IsWindowVisible(hwnd)) {
        error = "cannot show the chart window";
    } else if (!o.data.empty()) {
        Fill(chart, table, error);
    } else if (o.seeded) {
        std::srand(o.seed);
        if (ZcChRandomFill(chart) != ZC_OK) error = "cannot fill the chart";
    }
    if (error.empty() && o.type >= 0 && ZcChSetChartType(chart, o.type) != ZC_OK)
        error = "cannot set the type";
    if (error.empty()) Decorate(chart, o, error);
    if (error.empty()) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < o.repaint; ++i) Draw(hwnd);
        repaintMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        error = Write(chart, hwnd, o);
    }
    ZcChDelete(chart);
    return error;
}

int Run(const Options& o) {
    CsvTable table;
    if (!o.data.empty()) {
        std::string text, error;
        if (!ReadFile(o.data, text, error) || !ReadCsvTable(text, table, error)) {
            std::fprintf(stderr, "chart-file: %s: %s\n", o.data.c_str(), error.c_str());
            return 1;
        }
    }
    std::string error;
    double repaintMs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < o.repeat && error.empty(); ++i) error = Job(o, table, repaintMs);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!error.empty()) {
        std::fprintf(stderr, "chart-file: %s\n", error.c_str());
        return 1;
    }
    if (o.repeat > 1) std::printf("%.3f ms per chart (%d charts)\n", took.count() / o.repeat, o.repeat);
    if (o.repaint > 1) std::printf("%.3f ms per repaint (%d repaints)\n", repaintMs / o.repaint, o.repaint);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (const int bad = ParseArgs(argc, argv, o)) return bad < 0 ? 0 : bad;
    return Run(o);
}
