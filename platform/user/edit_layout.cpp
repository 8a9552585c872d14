// The lines and caret positions of an edit's text.
#include <algorithm>
#include <cstdlib>

#include "platform/user/control_base_p.h"
#include "platform/user/edit_layout_p.h"

namespace pl::user {

// Splits text into lines by CR LF, and Wrap breaks each paragraph to the width; a single-line edit
// gets one line over all of it. Wrap adds a line even for an empty paragraph, so there is at least
// one line, which LineOf, XOf and PosAt count on. Positions are measured on demand, so the DC, its
// font and the referenced text must outlast the layout unchanged.
EditLayout::EditLayout(HDC dc, const std::string& text, int width, bool multiline, int align)
    : dc_(dc), text_(text) {
    TEXTMETRICA tm{};
    if (GetTextMetricsA(dc, &tm) && tm.tmHeight > 0) lineHeight_ = tm.tmHeight;
    const int n = static_cast<int>(text.size());
    if (!multiline) {
        lines_.push_back(Line{0, n, 0, false});
    } else {
        for (int from = 0;;) {
            const size_t found = text.find("\r\n", static_cast<size_t>(from));
            const int to = found == std::string::npos ? n : static_cast<int>(found);
            Wrap(from, to, width);
            if (found == std::string::npos) break;
            from = to + 2;
        }
    }
    for (Line& l : lines_) {
        // For a width of 100 and text of 40, 60 is left over: x is 30 centred, 60 right. Text
        // wider than the box makes this negative, and x stays 0 so its start shows.
        const int shown = width - Width(l.start, l.end);
        if (align == 1) l.x = std::max(shown / 2, 0);
        if (align == 2) l.x = std::max(shown, 0);
    }
}

void EditLayout::Wrap(int from, int to, int width) {
    const auto space = [&](int i) { return text_[static_cast<size_t>(i)] == ' '; };
    for (int at = from;;) {
        // Word by word while the line fits, so that only what one line holds is ever measured.
        int fit = -1;
        for (int scan = at; fit < to;) {
            int end = scan;
            while (end < to && space(end)) ++end;
            while (end < to && !space(end)) ++end;
            if (Width(at, end) > width) break;
            fit = scan = end;
        }
        int next = fit;
        if (fit > at) {
            while (next < to && space(next)) ++next;
        } else {  // a word longer than the line is broken between characters
            // Takes one character even if it is too wide, or the loop would never advance.
            next = at + 1;
            while (next < to && Width(at, next + 1) <= width) ++next;
        }
        // Trailing spaces that reach the paragraph's end stay on this line instead of making an
        // empty one.
        if (fit >= to || next >= to) {
            lines_.push_back(Line{at, to, 0, false});
            return;
        }
        lines_.push_back(Line{at, next, 0, true});
        at = next;
    }
}

int EditLayout::Width(int from, int to) const {
    SIZE size{};
    if (to <= from || !GetTextExtentPoint32A(dc_, text_.data() + from, to - from, &size)) return 0;
    return size.cx;
}

// A position where a wrapped line ends is also the next one's start, and counts as on the next.
int EditLayout::LineOf(int pos) const {
    int line = 0;
    for (size_t i = 1; i < lines_.size(); ++i)
        if (lines_[i].start <= pos) line = static_cast<int>(i);
    return line;
}

int EditLayout::XOf(int pos) const {
    const Line& l = lines_[static_cast<size_t>(LineOf(pos))];
    return l.x + Width(l.start, std::min(pos, l.end));
}

int EditLayout::LineEnd(int line) const {
    const Line& l = lines_[static_cast<size_t>(std::clamp(line, 0, static_cast<int>(lines_.size()) - 1))];
    return l.wrapped && l.end > l.start ? l.end - 1 : l.end;
}

int EditLayout::PosAt(int line, int x) const {
    line = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
    const Line& l = lines_[static_cast<size_t>(line)];
    int best = l.start, bestDistance = std::abs(x - l.x);
    for (int pos = l.start + 1; pos <= LineEnd(line); ++pos) {
        const int distance = std::abs(x - (l.x + Width(l.start, pos)));
        // On a tie the earlier position is kept.
        if (distance >= bestDistance) break;  // widths only grow along a line
        best = pos;
        bestDistance = distance;
    }
    return best;
}

void PaintEditLine(HDC dc, const EditText& edit, const EditLayout& layout, size_t index, int left, int y,
                   bool focused) {
    const EditLayout::Line& l = layout.lines()[index];
    const std::string& s = edit.text();
    const int x = left + l.x, h = layout.lineHeight();
    TextOutA(dc, x, y, s.data() + l.start, l.end - l.start);
    if (!focused) return;
    // Clipped to this line, so a selection over several lines is highlighted piece by piece as
    // each is painted.
    const int from = std::max(edit.selStart(), l.start), to = std::min(edit.selEnd(), l.end);
    if (from < to) {
        const int a = x + layout.Width(l.start, from), b = x + layout.Width(l.start, to);
        // The fill covers the plain text drawn above, so the selected part is drawn again over it.
        FillSys(dc, RECT{a, y, b, y + h}, COLOR_HIGHLIGHT);
        const COLORREF old = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        TextOutA(dc, a, y, s.data() + from, to - from);
        SetTextColor(dc, old);
    }
    if (layout.LineOf(edit.caret()) == static_cast<int>(index)) {
        const int c = left + layout.XOf(edit.caret());
        FillSys(dc, RECT{c, y, c + 1, y + h}, COLOR_WINDOWTEXT);
    }
}

}  // namespace pl::user
