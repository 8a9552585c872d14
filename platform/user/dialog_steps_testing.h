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
        steps_.push_back(Step{[step = std::move(step)](HWND d) { return step(d), true; }, false});
        return *this;
    }
    // A step taken again at each idle for as long as it answers true (it acted); the next one follows in
    // the same idle once it answers false.
    Steps& Repeat(std::function<bool(HWND)> step) {
        steps_.push_back(Step{std::move(step), true});
        return *this;
    }
    void Install() {
        SetDialogScript([this](HWND dialog) {
            while (!steps_.empty()) {
                Step& front = steps_.front();
                if (!front.repeat) {
                    auto step = std::move(front.run);
                    steps_.pop_front();
                    return step(dialog);
                }
                if (front.run(dialog)) return true;
                steps_.pop_front();
            }
            return false;
        });
    }

  private:
    struct Step {
        std::function<bool(HWND)> run;
        bool repeat;
    };
    std::deque<Step> steps_;
};

inline void Tap(int vk) {
    PressKey(vk);
    ReleaseKey(vk);
}

}  // namespace pl::testing
