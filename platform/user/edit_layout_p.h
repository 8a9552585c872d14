// Where an edit's text lies on the screen: its lines (in a multi-line edit broken at CR LF and wrapped at
// spaces to the width), the x of every caret position and the position nearest a point. Made for one DC
// holding the edit's font, and used while that DC is.
#pragma once

#include <string>
#include <vector>

#include "platform/user/edit_text_p.h"
#include "zcwin/font.h"
#include "zcwin/user.h"

namespace pl::user {

class EditLayout {
  public:
    struct Line {
        int start = 0;         // first character
        int end = 0;           // past the last one shown (the CR LF that ends a paragraph is not)
        int x = 0;             // left of its first character, from the left of the text box (alignment)
        bool wrapped = false;  // the next line carries on the same paragraph
    };
    // `align`: 0 left, 1 centred, 2 right, as the ES_ alignment bits.
    EditLayout(HDC dc, const std::string& text, int width, bool multiline, int align);

    const std::vector<Line>& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    // The line a caret position shows on.
    int LineOf(int pos) const;
    // The caret's x before `pos`, from the left of the text box.
    int XOf(int pos) const;
    // The caret position on `line` nearest to `x`.
    int PosAt(int line, int x) const;
    // The last caret position of a line (before the space a wrapped line breaks at).
    int LineEnd(int line) const;
    // Width of the text from `from` to `to`.
    int Width(int from, int to) const;

  private:
    void Wrap(int from, int to, int width);

    HDC dc_;
    const std::string& text_;
    std::vector<Line> lines_;
    int lineHeight_ = 1;
};

// Runs `use` with the layout of `text`, `width` wide, on a DC of `hwnd` holding `font` (the GUI font when
// null).
template <class Use>
void WithEditLayout(HWND hwnd, HFONT font, const std::string& text, int width, bool multiline, int align,
                    Use use) {
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    use(EditLayout(dc, text, width, multiline, align));
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
}

// Draws a line of the layout at (left, y): its text, its selected part highlighted when `focused`, and
// the caret while focused when it is on the line.
void PaintEditLine(HDC dc, const EditText& edit, const EditLayout& layout, size_t index, int left, int y,
                   bool focused);

}  // namespace pl::user
