// For tests of dialogs: a script that takes one step per idle of the modal loop, then lets it wait, and
// a key tapped (pressed and released; it goes to the focus of the moment).
#pragma once

#include <deque>
#include <functional>

#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_testhooks.h"

namespace pl::testing {

class Steps {
  public:
    Steps& Then(std::function<void(HWND)> step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    void Install() {
        SetDialogScript([this](HWND dialog) {
            if (steps_.empty()) return false;
            auto step = std::move(steps_.front());
            steps_.pop_front();
            step(dialog);
            return true;
        });
    }

  private:
    std::deque<std::function<void(HWND)>> steps_;
};

inline void Tap(int vk) {
    PressKey(vk);
    ReleaseKey(vk);
}

}  // namespace pl::testing
