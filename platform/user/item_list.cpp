// Items of list boxes and combo boxes.
#include <algorithm>
#include <cstring>

#include "platform/user/item_list_p.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

// Far more than any dialog lists; keeps a runaway sender from taking unbounded memory.
constexpr size_t kMaxItems = 1 << 16;

// Cuts the text to the prefix's length and compares without regard to case; an empty prefix
// matches any text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    return lstrcmpiA(text.substr(0, prefix.size()).c_str(), prefix.c_str()) == 0;
}

}  // namespace

// Lists the reading operations by name, so an operation added later counts as a change until it is
// entered here. SelectString and SetSelection count as changes because they move the selection.
bool Changes(ListOp op) {
    switch (op) {
        case ListOp::Count:
        case ListOp::GetText:
        case ListOp::GetTextLength:
        case ListOp::Find:
        case ListOp::FindExact:
        case ListOp::GetSelection:
        case ListOp::GetData:
        case ListOp::GetItemHeight:
            return false;
        default:
            return true;
    }
}

// Items already in the list are neither sorted again nor converted; the order matters when a later
// Add looks for its place.
void ItemList::Configure(bool sorted, bool hasStrings, Compare compare) {
    sorted_ = sorted;
    hasStrings_ = hasStrings;
    compare_ = std::move(compare);
}

// The pointer leads into the vector, so it holds only until items are next inserted or removed.
const ListItem* ItemList::At(int index) const {
    return index >= 0 && index < Count() ? &items_[static_cast<size_t>(index)] : nullptr;
}

bool ItemList::Select(int index) {
    if (index < -1 || index >= Count()) return false;
    selection_ = index;
    // Clearing the selection with -1 leaves the caret where it was.
    if (index >= 0) caret_ = index;
    return true;
}

void ItemList::SetCaret(int index) {
    // In an empty list the caret rests at 0, though no item has that index.
    caret_ = std::clamp(index, 0, std::max(Count() - 1, 0));
}

void ItemList::SetTop(int index) {
    top_ = std::clamp(index, 0, std::max(Count() - 1, 0));
}

void ItemList::SetItemHeight(int height) {
    itemHeight_ = std::clamp(height, 1, 255);
}

int ItemList::Find(int after, const std::string& prefix, bool exact) const {
    const int n = Count();
    if (n == 0) return -1;
    // The search begins behind `after` and wraps, trying `after` itself last: with 5 items and
    // `after` 3 the order is 4, 0, 1, 2, 3.
    const int from = (after < 0 || after >= n) ? 0 : after + 1;
    for (int i = 0; i < n; ++i) {
        const ListItem& item = items_[static_cast<size_t>((from + i) % n)];
        const bool match =
            exact ? lstrcmpiA(item.text.c_str(), prefix.c_str()) == 0 : StartsWith(item.text, prefix);
        if (match) return (from + i) % n;
    }
    return -1;
}

// Works out the target without moving anything; the caller applies it. With no selection, up and
// down both go to the first item, while the page keys count from the caret. From item 7 of 10 with
// a page of 5, VK_NEXT stops at 9 and VK_PRIOR gives 2.
int ItemList::KeyTarget(int vk, int page) const {
    const int n = Count();
    if (n == 0) return -1;
    const int from = selection_ >= 0 ? selection_ : caret_;
    page = std::max(page, 1);
    switch (vk) {
        case VK_UP:
            return selection_ < 0 ? 0 : std::max(from - 1, 0);
        case VK_DOWN:
            return selection_ < 0 ? 0 : std::min(from + 1, n - 1);
        case VK_HOME:
            return 0;
        case VK_END:
            return n - 1;
        case VK_PRIOR:
            return std::max(from - page, 0);
        case VK_NEXT:
            return std::min(from + page, n - 1);
        default:
            return -1;
    }
}

void ItemList::ScrollTo(int index, int rows) {
    if (index < 0) return;
    rows = std::max(rows, 1);
    if (index < top_) SetTop(index);
    // Scrolls just far enough to make `index` the last row shown: with 5 rows from top 0, index 7
    // moves the top to 3.
    if (index >= top_ + rows) SetTop(index - rows + 1);
}

void ItemList::Fit(int rows) {
    // Ten items in 4 rows allow a top of 6 at most, so a top of 8 falls back to 6 and a smaller
    // one stays. A list shorter than the rows starts at 0.
    SetTop(std::min(top_, std::max(Count() - std::max(rows, 1), 0)));
}

// Finds the first item that sorts after the new one, so equal items keep the order in which they
// were added. Without strings and without a compare function the place is the end.
int ItemList::SortedPlace(const ListItem& item) const {
    const auto before = [&](const ListItem& a) {
        if (hasStrings_) return lstrcmpiA(a.text.c_str(), item.text.c_str()) <= 0;
        return compare_ ? compare_(a, item) <= 0 : true;
    };
    const auto at = std::find_if_not(items_.begin(), items_.end(), before);
    return static_cast<int>(at - items_.begin());
}

int ItemList::Insert(int index, const ListItem& item) {
    if (items_.size() >= kMaxItems) return LB_ERRSPACE;
    if (index < 0) index = Count();
    if (index > Count()) return LB_ERR;
    items_.insert(items_.begin() + index, item);
    // Keeps the selection on the same item: with item 2 selected, an insertion at 2 makes it item
    // 3. A selection of -1 is never shifted, because `index` is not negative here.
    if (selection_ >= index) ++selection_;
    return index;
}

LRESULT ItemList::Handle(ListOp op, WPARAM wparam, LPARAM lparam) {
    // Brings a -1 sent in the unsigned wparam back as -1, which Insert takes as the end and Find
    // as a search from the start.
    const int index = static_cast<int>(static_cast<INT_PTR>(wparam));
    const auto item = [&] {
        ListItem it;
        if (hasStrings_)
            it.text = lparam ? reinterpret_cast<LPCSTR>(lparam) : "";
        else
            it.data = static_cast<ULONG_PTR>(lparam);
        return it;
    };
    const auto key = [&] {
        return hasStrings_ && lparam ? std::string(reinterpret_cast<LPCSTR>(lparam)) : "";
    };
    switch (op) {
        case ListOp::Add: {
            const ListItem it = item();
            return Insert(sorted_ ? SortedPlace(it) : -1, it);
        }
        case ListOp::Insert:
            return Insert(index, item());
        case ListOp::Delete:
            if (!At(index)) return LB_ERR;
            items_.erase(items_.begin() + index);
            // Deleting the selected item clears the selection; deleting one before it moves the
            // index down, so the same item stays selected.
            if (selection_ == index)
                selection_ = -1;
            else if (selection_ > index)
                --selection_;
            // The list is now shorter, so caret and top are clamped again: a caret on 4, the last
            // of five items, becomes 3.
            SetCaret(caret_);
            SetTop(top_);
            return Count();
        case ListOp::Reset:
            items_.clear();
            selection_ = -1;
            caret_ = top_ = 0;
            return LB_OKAY;
        case ListOp::Count:
            return Count();
        case ListOp::GetText: {
            const ListItem* it = At(index);
            if (!it || !lparam) return LB_ERR;
            if (!hasStrings_) {
                std::memcpy(reinterpret_cast<void*>(lparam), &it->data, sizeof it->data);
                return sizeof it->data;
            }
            // Copies the terminating null too but leaves it out of the answer. The caller's buffer
            // must hold the length GetTextLength gives, plus one.
            std::memcpy(reinterpret_cast<char*>(lparam), it->text.c_str(), it->text.size() + 1);
            return static_cast<LRESULT>(it->text.size());
        }
        case ListOp::GetTextLength: {
            const ListItem* it = At(index);
            if (!it) return LB_ERR;
            return hasStrings_ ? static_cast<LRESULT>(it->text.size()) : sizeof it->data;
        }
        case ListOp::Find:
        case ListOp::FindExact:
        case ListOp::SelectString: {
            int found = -1;
            if (hasStrings_) {
                found = Find(index, key(), op == ListOp::FindExact);
            } else {
                // Without strings the item data is compared for equality, from the first item on;
                // the start index plays no part, and Find and FindExact do the same.
                for (int i = 0; i < Count() && found < 0; ++i)
                    if (items_[static_cast<size_t>(i)].data == static_cast<ULONG_PTR>(lparam)) found = i;
            }
            if (found < 0) return LB_ERR;
            if (op == ListOp::SelectString) Select(found);
            return found;
        }
        case ListOp::SetSelection:
            // An index out of range, -1 included, clears the selection and still answers LB_ERR,
            // unlike Select, which accepts -1 and otherwise changes nothing on failure.
            if (index < 0 || index >= Count()) {
                selection_ = -1;
                return LB_ERR;
            }
            Select(index);
            return index;
        case ListOp::GetSelection:
            // No selection is kept as -1, the value of LB_ERR, so it can be answered as it is.
            return selection_;
        case ListOp::GetData: {
            const ListItem* it = At(index);
            return it ? static_cast<LRESULT>(it->data) : LB_ERR;
        }
        case ListOp::SetData:
            if (!At(index)) return LB_ERR;
            items_[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(lparam);
            return LB_OKAY;
        case ListOp::SetItemHeight: {
            const int h = LOWORD(lparam);
            // A height outside 1 to 255 is refused here, while a direct call of SetItemHeight
            // clamps it.
            if (h <= 0 || h > 255) return LB_ERR;
            SetItemHeight(h);
            return LB_OKAY;
        }
        case ListOp::GetItemHeight:
            return itemHeight_;
    }
    return LB_ERR;
}

}  // namespace pl::user
