// The modal tracking of a shown pop-up menu: the mouse and the keys move the highlight, open sub-menus,
// choose a command or dismiss the menu, while other messages (paints, timers, posted ones) keep flowing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/user/menu_testhooks.h"
#include "platform/user/menu_view_p.h"

namespace pl::user {

class MenuLoop {
  public:
    // `idle` runs when no message waits and no display is open (tests feed input there); false from it,
    // or no idle at all, dismisses the menu, since nothing else could reach it.
    MenuLoop(HWND owner, UINT flags, MenuView& top, std::function<bool()> idle);
    ~MenuLoop();
    MenuLoop(const MenuLoop&) = delete;
    MenuLoop& operator=(const MenuLoop&) = delete;

    // Runs until a command is chosen (answered, with the button that chose it) or the menu is dismissed
    // (command 0). The mouse is captured by the menu meanwhile.
    pl::testing::MenuChoice Run();

  private:
    MenuView& Deepest();
    bool StillValid() const;
    void OnMouse(const MSG& m);
    void OnKey(WPARAM key);
    // Closes the sub-menus deeper than level `level`.
    void CloseBelow(size_t level);
    // Opens the sub-menu of item `item` of the deepest menu (when it is one and enabled).
    bool OpenSub(int item, bool highlightFirst);
    // Enter on an item, or its mnemonic: choose, open, or dismiss.
    void Activate(int item);
    void Choose(UINT command, bool right);
    void Dismiss() { done_ = true; }
    void Step(int direction);
    void StepColumn(int direction);
    void Mnemonic(char letter);

    HWND owner_;
    UINT flags_;
    std::function<bool()> idle_;
    std::vector<MenuView*> stack_;  // the tracked menu first, then each open sub-menu
    std::vector<std::unique_ptr<MenuView>> subs_;
    bool done_ = false;
    pl::testing::MenuChoice choice_;
};

}  // namespace pl::user
