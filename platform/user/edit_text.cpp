// Editable text: typing, erasing and the caret within a length limit.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/user/edit_text_p.h"

namespace pl::user {

// Keeps a text with an anchor and a caret, whose order is free: selStart and selEnd sort them, and
// equal values mean no selection. Typing goes through Type, which filters and checks the limit, to
// Replace, which swaps the selection for the new text. Clamp and Step treat a CR LF as one
// character, so that moving and erasing do not split it.
void EditText::Set(std::string text) {
    text_ = std::move(text);
    anchor_ = caret_ = static_cast<int>(text_.size());
}

// In "abc\r\nd" position 4 lies between CR and LF and becomes 3; out of range values go to the
// nearest end.
int EditText::Clamp(int pos) const {
    pos = std::clamp(pos, 0, static_cast<int>(text_.size()));
    if (pos > 0 && text_[static_cast<size_t>(pos) - 1] == '\r' &&
        text_.compare(static_cast<size_t>(pos) - 1, 2, "\r\n") == 0)
        --pos;
    return pos;
}

void EditText::SetSelection(int start, int end) {
    const int n = static_cast<int>(text_.size());
    // A negative start wins over whatever `end` says.
    if (start < 0) {
        anchor_ = caret_ = n;
        return;
    }
    if (end < 0) end = n;
    anchor_ = Clamp(start);
    caret_ = Clamp(end);
}

void EditText::Place(int pos, bool extend) {
    caret_ = Clamp(pos);
    if (!extend) anchor_ = caret_;
}

int EditText::Step(int pos, bool forward) const {
    const int n = static_cast<int>(text_.size());
    if (forward) {
        if (pos >= n) return n;
        return pos + (text_.compare(static_cast<size_t>(pos), 2, "\r\n") == 0 ? 2 : 1);
    }
    if (pos <= 0) return 0;
    // The check for 2 keeps the unsigned subtraction from wrapping near the start.
    return pos - (pos >= 2 && text_.compare(static_cast<size_t>(pos) - 2, 2, "\r\n") == 0 ? 2 : 1);
}

std::pair<int, int> EditText::WordAt(int pos) const {
    const auto blank = [&](int i) {
        const char c = text_[static_cast<size_t>(i)];
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    const int n = static_cast<int>(text_.size());
    pos = Clamp(pos);
    // The word the position is in or, at its end, the one it follows.
    if (pos == n || (pos > 0 && blank(pos) && !blank(pos - 1))) --pos;
    if (pos < 0) return {0, 0};
    const bool kind = blank(pos);
    int first = pos, second = pos + 1;
    while (first > 0 && blank(first - 1) == kind) --first;
    while (second < n && blank(second) == kind) ++second;
    return {first, second};
}

bool EditText::Replace(const std::string& text) {
    const int start = selStart(), end = selEnd();
    const size_t kept = text_.size() - static_cast<size_t>(end - start);
    // Set ignores the limit, so what is kept may already exceed it; room is then 0 instead of a
    // wrapped huge number. The selection is removed even so.
    const size_t room = static_cast<size_t>(limit_) > kept ? static_cast<size_t>(limit_) - kept : 0;
    const std::string put = text.substr(0, room);
    text_.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), put);
    anchor_ = caret_ = start + static_cast<int>(put.size());
    return put.size() == text.size() || !put.empty();
}

bool EditText::Type(char c, bool multiline, DWORD style, bool* maxed) {
    *maxed = false;
    std::string put;
    if (c == '\r' || c == '\n') {
        if (!multiline) return false;
        put = "\r\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
        return false;
    } else {
        if ((style & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(c))) return false;
        put.assign(
            1, (style & ES_UPPERCASE) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    }
    const size_t kept = text_.size() - static_cast<size_t>(selEnd() - selStart());
    // Checked before Replace, which would cut the text and drop the selection. A line end needs
    // room for both its characters, so with one place left it is refused whole.
    if (kept + put.size() > static_cast<size_t>(limit_)) {
        *maxed = true;
        return false;
    }
    Replace(put);
    return true;
}

bool EditText::Erase(bool forward) {
    if (anchor_ == caret_) {
        const int to = Step(caret_, forward);
        if (to == caret_) return false;
        // Without a selection the caret's step makes one, and the removal below serves both cases.
        caret_ = to;
    }
    const int start = selStart();
    text_.erase(static_cast<size_t>(start), static_cast<size_t>(selEnd() - start));
    anchor_ = caret_ = start;
    return true;
}

bool EditText::MoveCaret(int vk) {
    const int n = static_cast<int>(text_.size());
    // With a selection, left and right go to its edge without a step: from 6 to 12, left gives 6
    // and right 12.
    const bool selected = anchor_ != caret_;
    int at = caret_;
    switch (vk) {
        case VK_LEFT:
            at = selected ? selStart() : Step(caret_, false);
            break;
        case VK_RIGHT:
            at = selected ? selEnd() : Step(caret_, true);
            break;
        case VK_HOME:
            at = 0;
            break;
        case VK_END:
            at = n;
            break;
        default:
            return false;
    }
    anchor_ = caret_ = at;
    return true;
}

// Counts paragraphs, not wrapped lines: "aaa\r\n" has 2, an empty text 1.
int EditText::LineCount() const {
    int lines = 1;
    for (size_t at = text_.find("\r\n"); at != std::string::npos; at = text_.find("\r\n", at + 2)) ++lines;
    return lines;
}

LRESULT CopyText(const std::string& text, WPARAM max, LPARAM buffer) {
    // A max of 0 must stop here, as max - 1 would wrap round. With max 5, "alpha" is copied as
    // "alph" and a zero, and the answer is 4.
    if (!max || !buffer) return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(max) - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), text.data(), n);
    reinterpret_cast<char*>(buffer)[n] = 0;
    return static_cast<LRESULT>(n);
}

}  // namespace pl::user
