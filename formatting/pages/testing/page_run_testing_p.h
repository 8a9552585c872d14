// Running one page of the test host by a script: the steps given, then a press of `end`; the prompts a
// refused transfer shows are counted, and where the focus stood after them is kept.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "formatting/pages/testing/page_host_testing.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_testhooks.h"

namespace zc::testing {

struct PageRun {
    int prompts = 0;           // message boxes the page showed
    std::string lastPrompt;    // the text of the last one
    int focusAfterPrompt = 0;  // the control that had the focus after them
    int taken = 0;             // how often the manager took the page's values
    INT_PTR result = 0;
};

inline bool IsEnabled(HWND page, int id) {
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}

// `steps` act on the page; `end` (0 for none) is pressed after them; a page still open then is
// cancelled.
inline PageRun RunPage(int templateId, const PageHost::MakePage& make, std::function<void(HWND)> steps,
                       int end, std::function<void(CTabDlg*)> onTake = {}) {
    PageHost host(templateId, make);
    host.onTake = std::move(onTake);
    PageRun run;
    const size_t before = pl::testing::MessageBoxes().size();
    const auto count = [&] {
        const auto& boxes = pl::testing::MessageBoxes();
        run.prompts = static_cast<int>(boxes.size() - before);
        if (run.prompts) run.lastPrompt = boxes.back().text;
    };
    pl::testing::Steps script;
    script
        .Then([&](HWND p) {
            steps(p);
            if (end) pl::testing::ClickControl(p, end);
        })
        .Then([&](HWND p) {
            count();
            if (run.prompts) run.focusAfterPrompt = ::GetDlgCtrlID(::GetFocus());
            ::PostMessageA(p, WM_COMMAND, IDCANCEL, 0);  // no click: the focus stays where it is
        });
    script.Install();
    run.result = host.DoModal();
    pl::testing::SetDialogScript({});
    if (!run.prompts) count();
    run.taken = host.taken;
    return run;
}

}  // namespace zc::testing
