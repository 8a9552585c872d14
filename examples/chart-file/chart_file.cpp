// chart-file: draws one chart through the public interface and writes it to a file.
//   chart-file [--type N] [--size WxH] [--data FILE.csv] [--seed N] [--repeat N | --repaint N]
//              OUT.bmp|OUT.wmf|OUT.zcc
// The chart is drawn in its own window; the picture is read back from the window's pixels. --repeat times
// the whole job (a new chart from the data, laid out, drawn and written); --repaint the repaints alone.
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

struct Options {
    int type = -1;  // the chart's own
    int width = 640;
    int height = 480;
    std::string data;
    bool seeded = false;
    unsigned seed = 0;
    int repeat = 1;   // whole jobs
    int repaint = 1;  // repaints of one chart
    std::string out;
};

constexpr const char* kUsage =
    "usage: chart-file [--type N] [--size WxH] [--data FILE.csv] [--seed N] [--repeat N | --repaint N] "
    "OUT.bmp|OUT.wmf|OUT.zcc\n";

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

// The table into the chart's grid: one label level each way, values by 1-based row and column.
bool Fill(ZcChHandle chart, const CsvTable& t, std::string& error) {
    const auto rows = static_cast<int32_t>(t.Rows());
    const auto columns = static_cast<int32_t>(t.Columns());
    if (ZcChSetSize(chart, 1, 1, rows, columns) != ZC_OK) {
        error = "the chart cannot hold " + std::to_string(rows) + " x " + std::to_string(columns) + " values";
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

// The window's pixels for a .bmp, the chart's own drawing as a vector metafile for a .wmf, the chart
// file for a .zcc; an empty answer when the file was written.
std::string Write(ZcChHandle chart, HWND hwnd, const Options& o) {
    if (EndsWith(o.out, ".bmp")) {
        BITMAPINFO info{};
        std::vector<unsigned char> bits;
        if (!ReadPixels(hwnd, o.width, o.height, info, bits)) return "cannot read the drawing back";
        return WriteBmp(o.out, info, bits) ? "" : "cannot write " + o.out;
    }
    constexpr int32_t kMetafilePicture = 2;
    const int32_t code = EndsWith(o.out, ".wmf")
                             ? ZcChWritePictureToFile(chart, o.out.c_str(), kMetafilePicture, 0)
                             : ZcChWriteToFile(chart, o.out.c_str());
    return code == ZC_OK ? "" : "cannot write " + o.out + " (status " + std::to_string(code) + ")";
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
