// The items of a list box or of a combo box's list: texts (or, owner-drawn without strings, only item
// data), item data, the selection and the caret, kept sorted when asked. Both controls answer their item
// messages here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zcwin/controls.h"

namespace pl::user {

enum class ListOp {
    Add,
    Insert,
    Delete,
    Reset,
    Count,
    GetText,
    GetTextLength,
    Find,
    FindExact,
    SelectString,
    SetSelection,
    GetSelection,
    GetData,
    SetData,
    SetItemHeight,
    GetItemHeight,
};

// Whether the operation can change what the list shows (the others only read it).
bool Changes(ListOp op);

struct ListItem {
    std::string text;
    ULONG_PTR data = 0;
};

class ItemList {
  public:
    // `hasStrings` false: the item's lParam is its data; sorted lists then order by `compare` (<0, 0, >0).
    using Compare = std::function<int(const ListItem&, const ListItem&)>;
    void Configure(bool sorted, bool hasStrings, Compare compare);

    // An item message: wparam and lparam as the LB_ and CB_ messages give them.
    LRESULT Handle(ListOp op, WPARAM wparam, LPARAM lparam);

    int Count() const { return static_cast<int>(items_.size()); }
    const ListItem* At(int index) const;
    int selection() const { return selection_; }
    // False when the index is out of range (-1 clears and answers true).
    bool Select(int index);
    int caret() const { return caret_; }
    void SetCaret(int index);
    int top() const { return top_; }
    void SetTop(int index);
    int itemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    bool hasStrings() const { return hasStrings_; }
    // The first item after `after` (wrapping; -1 searches from the start) whose text starts with
    // `prefix` (or equals it), case ignored; -1 when none.
    int Find(int after, const std::string& prefix, bool exact) const;

    // The item a caret key moves to from the caret (the selection, when there is one): VK_UP, VK_DOWN,
    // VK_HOME, VK_END, VK_PRIOR and VK_NEXT (by `page` items); -1 for another key or an empty list.
    int KeyTarget(int vk, int page) const;
    // Keeps `index` within the `rows` items shown from the top.
    void ScrollTo(int index, int rows);
    // Scrolls back so that `rows` items show where the list has them.
    void Fit(int rows);

  private:
    int Insert(int index, const ListItem& item);
    int SortedPlace(const ListItem& item) const;

    std::vector<ListItem> items_;
    int selection_ = -1;
    int caret_ = 0;
    int top_ = 0;
    int itemHeight_ = 13;
    bool sorted_ = false;
    bool hasStrings_ = true;
    Compare compare_;
};

}  // namespace pl::user
