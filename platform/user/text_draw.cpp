// DrawTextA (lines, word breaks, alignment, the `&` prefix) and GrayStringA.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/boundary.h"
#include "zcwin/controls.h"
#include "zcwin/font.h"

namespace {

struct Line {
    std::string text;
    int underline = -1;  // byte index of the prefixed character in `text`, -1 for none
};

// Takes the prefixes out: `&x` underlines x, `&&` is one `&`.
Line StripPrefix(const std::string& in, bool prefix) {
    Line line;
    for (size_t i = 0; i < in.size(); ++i) {
        // A trailing & has nothing to prefix and stays as text. "Save &As" becomes "Save As" with
        // underline 5, and "A&&B" becomes "A&B" with none.
        if (prefix && in[i] == '&' && i + 1 < in.size()) {
            ++i;
            // The first prefix wins. The index is taken before the character is appended, so it is
            // where that character lands.
            if (in[i] != '&' && line.underline < 0) line.underline = static_cast<int>(line.text.size());
        }
        line.text += in[i];
    }
    return line;
}

int Width(HDC dc, const std::string& s) {
    SIZE size{};
    return s.empty() || !GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size) ? 0 : size.cx;
}

// Breaks at spaces to fit `width`; a word longer than the line stands alone.
void Wrap(HDC dc, const Line& whole, int width, std::vector<Line>& out) {
    std::string rest = whole.text;
    int underline = whole.underline;
    while (!rest.empty()) {
        size_t take = rest.size();
        if (Width(dc, rest) > width) {
            size_t fit = 0;
            // Keeps the last space before which the text still fits. With characters 10 wide and a
            // width of 50, "aa bb cc" is 80 wide; "aa bb" fits at 50, so the break falls at byte
            // 5.
            for (size_t space = rest.find(' '); space != std::string::npos;
                 space = rest.find(' ', space + 1)) {
                if (Width(dc, rest.substr(0, space)) > width) break;
                fit = space;
            }
            // No space fits, so the first word stands alone; npos exceeds the size, so without a
            // space the rest is taken whole. If the rest starts with a space, take is 0 and an
            // empty line goes out, but the skip below still removes the space, so the loop moves
            // on.
            take = fit ? fit : std::min(rest.find(' '), rest.size());
        }
        Line line{rest.substr(0, take),
                  underline >= 0 && underline < static_cast<int>(take) ? underline : -1};
        out.push_back(line);
        size_t skip = take;
        while (skip < rest.size() && rest[skip] == ' ') ++skip;
        // Rebases the index onto what remains: with 6 bytes skipped, underline 6 becomes 0. An
        // index already passed becomes -1, so the character is not underlined twice.
        underline = underline >= static_cast<int>(skip) ? underline - static_cast<int>(skip) : -1;
        rest.erase(0, skip);
    }
    // The loop does not run for an empty source line, which still has to take up a line.
    if (whole.text.empty()) out.push_back(Line{});
}

std::vector<Line> Lines(HDC dc, const std::string& text, UINT format, int width) {
    std::vector<Line> out;
    const bool prefix = !(format & DT_NOPREFIX);
    // Line breaks turn into spaces and the function returns early, so DT_WORDBREAK has no effect
    // on a single line.
    if (format & DT_SINGLELINE) {
        std::string one = text;
        std::replace(one.begin(), one.end(), '\r', ' ');
        std::replace(one.begin(), one.end(), '\n', ' ');
        out.push_back(StripPrefix(one, prefix));
        return out;
    }
    size_t from = 0;
    for (;;) {
        const size_t end = text.find('\n', from);
        std::string piece = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        // Prefixes go before wrapping, so the widths measured are those of the visible text.
        const Line line = StripPrefix(piece, prefix);
        if (format & DT_WORDBREAK)
            Wrap(dc, line, width, out);
        else
            out.push_back(line);
        // Checked after the piece is added, so text ending in a line feed yields a last empty
        // line, and empty text yields one line.
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

}  // namespace

extern "C" {

int WINAPI DrawTextA(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format) {
    return ZcGuard<int>(0, [&]() -> int {
        TEXTMETRICA tm{};
        if (!text || !rect || !GetTextMetricsA(dc, &tm)) return 0;
        const std::string s(text, count < 0 ? std::strlen(text) : static_cast<size_t>(count));
        const int lineHeight = std::max<int>(tm.tmHeight, 1);
        const std::vector<Line> lines = Lines(dc, s, format, rect->right - rect->left);
        const int height = lineHeight * static_cast<int>(lines.size());
        // Measures and returns before anything is drawn. Left and top stay, and with DT_WORDBREAK
        // the wrapping has already used the rectangle's old width.
        if (format & DT_CALCRECT) {
            int widest = 0;
            for (const Line& l : lines) widest = std::max(widest, Width(dc, l.text));
            rect->right = rect->left + widest;
            rect->bottom = rect->top + height;
            return height;
        }
        int y = rect->top;
        // Vertical placement applies to a single line: in a height of 30, a centred line of 16
        // starts 7 below the top.
        if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
            y = rect->bottom - lineHeight;
        // Covers the clip and the alignment set below, which RestoreDC takes back at the end.
        const int saved = SaveDC(dc);
        if (!(format & DT_NOCLIP)) IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(dc));
        for (const Line& l : lines) {
            const int w = Width(dc, l.text);
            int x = rect->left;
            if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - w) / 2;
            if (format & DT_RIGHT) x = rect->right - w;
            TextOutA(dc, x, y, l.text.data(), static_cast<int>(l.text.size()));
            if (l.underline >= 0 && pen) {
                const size_t at = static_cast<size_t>(l.underline);
                // The underline runs from the width of the text before the character to the width
                // including it.
                const int from = x + Width(dc, l.text.substr(0, at));
                const int to = x + Width(dc, l.text.substr(0, at + 1));
                HGDIOBJ old = SelectObject(dc, pen);
                MoveToEx(dc, from, y + tm.tmAscent + 1, nullptr);
                LineTo(dc, to, y + tm.tmAscent + 1);
                // Puts the old pen back, since the new one is deleted after the loop and must not
                // be selected then.
                SelectObject(dc, old);
            }
            y += lineHeight;
        }
        if (pen) DeleteObject(pen);
        RestoreDC(dc, saved);
        return height;
    });
}

BOOL WINAPI GrayStringA(HDC dc, HBRUSH brush, GRAYSTRINGPROC proc, LPARAM data, int count, int x, int y,
                        int width, int height) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
        LOGBRUSH lb{};
        if (brush && GetObjectA(brush, sizeof lb, &lb) == sizeof lb && lb.lbStyle == BS_SOLID)
            gray = lb.lbColor;
        if (!proc) {
            if (!data) return FALSE;
            const LPCSTR text = reinterpret_cast<LPCSTR>(data);
            // Zero or less means the string's own length, whereas the procedure below gets count
            // unchanged.
            const int n = count > 0 ? count : static_cast<int>(std::strlen(text));
            const COLORREF old = SetTextColor(dc, gray);
            const int mode = SetBkMode(dc, TRANSPARENT);
            const BOOL ok = TextOutA(dc, x, y, text, n);
            SetBkMode(dc, mode);
            SetTextColor(dc, old);
            return ok;
        }
        // The procedure draws black on white into a bitmap of its own; its dark pixels come out grayed.
        if (width <= 0 || height <= 0) return FALSE;
        HDC mem = CreateCompatibleDC(dc);
        // Made from dc rather than mem, whose own starting bitmap is monochrome.
        HBITMAP bitmap = mem ? CreateCompatibleBitmap(dc, width, height) : nullptr;
        BOOL ok = FALSE;
        if (bitmap) {
            HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
            const RECT all{0, 0, width, height};
            FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            // A new memory DC has the default font, so the caller's is carried over.
            SelectObject(mem, GetCurrentObject(dc, OBJ_FONT));
            SetTextColor(mem, RGB(0, 0, 0));
            SetBkMode(mem, TRANSPARENT);
            ok = proc(mem, data, count);
            if (ok) {
                for (int j = 0; j < height; ++j)
                    for (int i = 0; i < width; ++i)
                        if (GetPixel(mem, i, j) != RGB(255, 255, 255)) SetPixel(dc, x + i, y + j, gray);
            }
            // The bitmap must be out of the DC before it can be deleted.
            SelectObject(mem, GetStockObject(SYSTEM_FONT));
            SelectObject(mem, oldBitmap);
            DeleteObject(bitmap);
        }
        if (mem) DeleteDC(mem);
        return ok;
    });
}

}  // extern "C"
