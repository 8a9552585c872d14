// ZcPageList: one list box of a page, by its control id: lines with item data, the selection and the
// caret, as the pages fill and read their lists.
#pragma once

#include <cstdint>
#include <string>

#include "zcwin/controls.h"

class ZcPageList {
  public:
    ZcPageList(HWND page, int id) : list_(::GetDlgItem(page, id)) {}

    void Reset() const;
    // The new line's index, or -1 when the list cannot take it.
    int Add(const char* text, intptr_t data) const;
    // The item data of a line; -1 for a line the list does not have.
    intptr_t Data(int line) const;
    int Count() const;
    int Selected() const;
    void Select(int line) const;
    std::string Text(int line) const;
    HWND Window() const { return list_; }

  private:
    HWND list_;
};

// Whether a page's check box or radio button is checked (not mixed, not missing).
bool ZcIsChecked(HWND page, int id);

// A string resource as text; empty when the resource is missing.
std::string ZcPageText(int32_t stringId);
