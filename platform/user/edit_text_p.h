// The text of an edit control or of a combo box's edit field: content, selection, caret and length limit,
// with typing and the caret keys.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "zcwin/controls.h"

namespace pl::user {

class EditText {
  public:
    static constexpr int kDefaultLimit = 30000;

    const std::string& text() const { return text_; }
    // Replaces the text whole (the limit does not apply); selection at the end.
    void Set(std::string text);
    // Replaces the selection; cut to the limit. False when nothing could be inserted of a non-empty text
    // because of the limit.
    bool Replace(const std::string& text);
    // A typed character: false when the text did not change. `maxed` tells whether the limit refused it.
    bool Type(char c, bool multiline, DWORD style, bool* maxed);
    // Backspace and Delete; false when nothing was removed.
    bool Erase(bool forward);
    // Caret keys (VK_LEFT, VK_RIGHT, VK_HOME, VK_END); the selection collapses.
    bool MoveCaret(int vk);
    // The selection from `start` (its anchor) to `end` (the caret): -1 end: to the end; start -1: no
    // selection (caret at end).
    void SetSelection(int start, int end);
    // Moves the caret to `pos` (never inside a CR LF), the selection held from its anchor when `extend`.
    void Place(int pos, bool extend);
    // The caret position one character on (a CR LF is one).
    int Step(int pos, bool forward) const;
    // The word around `pos`: [first, second) of the characters other than spaces, tabs and line ends, or
    // of the spaces there.
    std::pair<int, int> WordAt(int pos) const;
    int selStart() const { return std::min(anchor_, caret_); }
    int selEnd() const { return std::max(anchor_, caret_); }
    int caret() const { return caret_; }
    int limit() const { return limit_; }
    void SetLimit(int limit) { limit_ = limit > 0 ? limit : kDefaultLimit; }
    int LineCount() const;

  private:
    int Clamp(int pos) const;

    std::string text_;
    int anchor_ = 0;
    int caret_ = 0;
    int limit_ = kDefaultLimit;
};

// WM_GETTEXT from a string: copies at most max - 1 bytes and a zero; answers the bytes copied.
LRESULT CopyText(const std::string& text, WPARAM max, LPARAM buffer);

}  // namespace pl::user
