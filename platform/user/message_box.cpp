// Message boxes never wait for anyone: each is recorded and answered at once, by the next scripted
// answer or else by its default button.
#include "platform/user/message_box.h"

#include <deque>
#include <vector>

#include "platform/user/user_testhooks.h"
#include "platform/user/window.h"

namespace pl::user {
namespace {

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

int DefaultAnswer(UINT type) {
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    const UINT kind = type & MB_TYPEMASK;
    const UINT def = (type & MB_DEFMASK) >> 8;
    if (kind >= sizeof buttons / sizeof buttons[0]) return IDOK;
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

extern "C" int WINAPI MessageBoxA(HWND hwnd, LPCSTR text, LPCSTR caption, UINT type) try {
    auto& s = pl::user::State();
    int answer = pl::user::DefaultAnswer(type);
    if (!s.answers.empty()) {
        answer = s.answers.front();
        s.answers.pop_front();
    } else if (s.host) {
        if (const int given = s.host(s.hostContext, hwnd, text, caption, type); given != 0) answer = given;
    }
    if (s.shown.size() >= pl::user::kMaxKept) s.shown.erase(s.shown.begin());
    // A box without a caption is titled as the system titles it.
    s.shown.push_back(
        {pl::user::Find(hwnd) ? hwnd : nullptr, text ? text : "", caption ? caption : "Error", type, answer});
    return answer;
} catch (...) {
    return 0;
}

extern "C" void WINAPI ZcWinSetMessageBoxAnswerer(ZCWIN_MESSAGE_BOX_ANSWERER answerer, void* context) {
    auto& s = pl::user::State();
    s.host = answerer;
    s.hostContext = answerer ? context : nullptr;
}

namespace pl::testing {
void QueueMessageBoxAnswer(int answer) {
    pl::user::State().answers.push_back(answer);
}
const std::vector<MessageBoxRecord>& MessageBoxes() {
    return pl::user::State().shown;
}
}  // namespace pl::testing
