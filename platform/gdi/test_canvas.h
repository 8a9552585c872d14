// For the gdi tests: a small memory DC on a colour bitmap and its pixels as a grid of letters.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "zcwin/gdi.h"

namespace pl::gdi::testing {

// A memory DC with a white w x h colour bitmap selected; everything is released by the destructor.
class TestCanvas {
  public:
    explicit TestCanvas(int w = 16, int h = 16) : w_(w), h_(h) {
        HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, w, h);
        DeleteDC(screen);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, w, h, WHITENESS);
    }
    ~TestCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    HDC dc() const { return dc_; }

    // One letter a pixel: . white, # black, r g b y c m for the pure colours, ? anything else.
    std::string Grid() const {
        std::string out;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) out += Letter(GetPixel(dc_, x, y));
            out += '\n';
        }
        return out;
    }

    // Every pixel's colour, for bit-for-bit comparisons.
    std::string Bytes() const {
        std::string out;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const COLORREF c = GetPixel(dc_, x, y);
                out.append(reinterpret_cast<const char*>(&c), sizeof c);
            }
        return out;
    }

    static char Letter(COLORREF c) {
        switch (c) {
            case RGB(255, 255, 255):
                return '.';
            case RGB(0, 0, 0):
                return '#';
            case RGB(255, 0, 0):
                return 'r';
            case RGB(0, 255, 0):
                return 'g';
            case RGB(0, 0, 255):
                return 'b';
            case RGB(255, 255, 0):
                return 'y';
            case RGB(0, 255, 255):
                return 'c';
            case RGB(255, 0, 255):
                return 'm';
            default:
                return '?';
        }
    }

  private:
    int w_, h_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// A fixture grid: the file's lines, comment lines (starting with ';') left out.
inline std::string ReadGrid(const std::string& path) {
    std::ifstream in(path);
    std::string line, out;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != ';') out += line + '\n';
    return out;
}

}  // namespace pl::gdi::testing
