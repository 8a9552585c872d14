// Message boxes: each is recorded and answered by the next scripted answer, the host's answerer, the user
// when a display is open, or else at once by its default button.
#include <deque>
#include <vector>

#include "platform/user/display_backend.h"
#include "platform/user/message_box_p.h"
#include "platform/user/message_box_window_p.h"
#include "platform/user/user_testhooks.h"
#include "platform/user/window.h"
#include "support/boundary.h"

namespace pl::user {
namespace {

// Shared by MessageBoxA and the test hooks: answers are consumed from the front, while shown grows
// at the back, so its last entry is the box that finished most recently.
struct MessageBoxState {
    std::vector<pl::testing::MessageBoxRecord> shown;
    std::deque<int> answers;
    ZCWIN_MESSAGE_BOX_ANSWERER host = nullptr;
    void* hostContext = nullptr;
};

MessageBoxState& State() {
    static MessageBoxState state;
    return state;
}

constexpr size_t kMaxKept = 1000;

// Rows follow the MB_ button sets and columns the default button. MB_YESNOCANCEL | MB_DEFBUTTON2
// gives kind 3 and def 0x100 >> 8 = 1, so IDNO. Sets with fewer than three buttons repeat their
// last one to fill the row.
int DefaultAnswer(UINT type) {
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    const UINT kind = type & MB_TYPEMASK;
    const UINT def = (type & MB_DEFMASK) >> 8;
    if (kind >= sizeof buttons / sizeof buttons[0]) return IDOK;
    // MB_DEFBUTTON4 gives 3, past the row's end, and falls back to the first button.
    return buttons[kind][def < 3 ? def : 0];
}

}  // namespace

void ResetMessageBoxes() {
    State().shown.clear();
    State().answers.clear();
    State().host = nullptr;
    State().hostContext = nullptr;
}

}  // namespace pl::user

extern "C" int WINAPI MessageBoxA(HWND hwnd, LPCSTR text, LPCSTR caption, UINT type) {
    return ZcGuard<int>(0, [&]() -> int {
        auto& s = pl::user::State();
        // A box without a caption is titled as the system titles it.
        const char* title = caption ? caption : "Error";
        int answer = 0;
        // A queued answer is taken without asking the host or the user. A queued 0 is used up too,
        // but ends in the default button's answer.
        if (!s.answers.empty()) {
            answer = s.answers.front();
            s.answers.pop_front();
        } else {
            // The host gets the caption as passed, possibly null, rather than the substituted
            // title. Its answer of 0 means undecided and hands the box on to the display, then to
            // the default.
            if (s.host) answer = s.host(s.hostContext, hwnd, text, caption, type);
            if (!answer && pl::user::ActiveDisplay())
                answer = pl::user::RunMessageBoxWindow(pl::user::Find(hwnd) ? hwnd : nullptr,
                                                       text ? text : "", title, type);
        }
        if (!answer) answer = pl::user::DefaultAnswer(type);
        // Recorded only once answered, so a box opened by the host's answerer during this call is
        // listed before this one.
        if (s.shown.size() >= pl::user::kMaxKept) s.shown.erase(s.shown.begin());
        s.shown.push_back({pl::user::Find(hwnd) ? hwnd : nullptr, text ? text : "", title, type, answer});
        return answer;
    });
}

extern "C" void WINAPI ZcWinSetMessageBoxAnswerer(ZCWIN_MESSAGE_BOX_ANSWERER answerer, void* context) {
    ZcGuardVoid([&] {
        auto& s = pl::user::State();
        s.host = answerer;
        s.hostContext = answerer ? context : nullptr;
    });
}

namespace pl::testing {
void QueueMessageBoxAnswer(int answer) {
    pl::user::State().answers.push_back(answer);
}
const std::vector<MessageBoxRecord>& MessageBoxes() {
    return pl::user::State().shown;
}
}  // namespace pl::testing
