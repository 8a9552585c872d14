// Editable text: typing, erasing and the caret within a length limit.
#include "platform/user/edit_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace pl::user {

void EditText::Set(std::string text) {
    text_ = std::move(text);
    start_ = end_ = static_cast<int>(text_.size());
}

void EditText::SetSelection(int start, int end) {
    const int n = static_cast<int>(text_.size());
    if (start < 0) {
        start_ = end_ = n;
        return;
    }
    if (end < 0) end = n;
    start_ = std::min(start, n);
    end_ = std::min(end, n);
    if (start_ > end_) std::swap(start_, end_);
}

bool EditText::Replace(const std::string& text) {
    const size_t kept = text_.size() - static_cast<size_t>(end_ - start_);
    const size_t room = static_cast<size_t>(limit_) > kept ? static_cast<size_t>(limit_) - kept : 0;
    const std::string put = text.substr(0, room);
    text_.replace(static_cast<size_t>(start_), static_cast<size_t>(end_ - start_), put);
    start_ = end_ = start_ + static_cast<int>(put.size());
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
    const size_t kept = text_.size() - static_cast<size_t>(end_ - start_);
    if (kept + put.size() > static_cast<size_t>(limit_)) {
        *maxed = true;
        return false;
    }
    Replace(put);
    return true;
}

bool EditText::Erase(bool forward) {
    if (start_ == end_) {
        if (forward ? end_ >= static_cast<int>(text_.size()) : start_ == 0) return false;
        if (forward) {
            end_ += (text_.compare(static_cast<size_t>(end_), 2, "\r\n") == 0) ? 2 : 1;
        } else {
            start_ -= (start_ >= 2 && text_.compare(static_cast<size_t>(start_ - 2), 2, "\r\n") == 0) ? 2 : 1;
        }
    }
    text_.erase(static_cast<size_t>(start_), static_cast<size_t>(end_ - start_));
    end_ = start_;
    return true;
}

bool EditText::MoveCaret(int vk) {
    const int n = static_cast<int>(text_.size());
    int at = end_;
    switch (vk) {
        case VK_LEFT:
            at = start_ != end_ ? start_ : std::max(start_ - 1, 0);
            break;
        case VK_RIGHT:
            at = start_ != end_ ? end_ : std::min(end_ + 1, n);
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
    start_ = end_ = at;
    return true;
}

int EditText::LineCount() const {
    int lines = 1;
    for (size_t at = text_.find("\r\n"); at != std::string::npos; at = text_.find("\r\n", at + 2)) ++lines;
    return lines;
}

LRESULT CopyText(const std::string& text, WPARAM max, LPARAM buffer) {
    if (!max || !buffer) return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(max) - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), text.data(), n);
    reinterpret_cast<char*>(buffer)[n] = 0;
    return static_cast<LRESULT>(n);
}

}  // namespace pl::user
