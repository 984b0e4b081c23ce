// SPDX-License-Identifier: GPL-3.0-or-later
// The thread's mouse hook: a click on a candidate row picks it; any other click
// while a word is being typed commits the word first and then goes on.

#include "mouse_hook.h"

#include "debug_log.h"

#include <array>
#include <utility>

namespace vantoli::tsf {
namespace {

struct Button {
    WPARAM message;
    int key;
    DWORD down;
    DWORD up;
};

// The messages the hook acts on; non-client clicks are not replayed.
constexpr std::array<Button, 5> kButtons = {{
    {WM_LBUTTONDOWN, VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
    {WM_RBUTTONDOWN, VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    {WM_MBUTTONDOWN, VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
    {WM_NCLBUTTONDOWN, 0, 0, 0},
    {WM_NCRBUTTONDOWN, 0, 0, 0},
}};

const Button* button_for(WPARAM message) {
    for (const Button& button : kButtons) {
        if (button.message == message)
            return &button;
    }
    return nullptr;
}

INPUT mouse_input(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// Sends the click again, to arrive after the commit: the down, and the up too
// unless the button is still held (the real release comes later).
void replay_click(const Button& button) {
    INPUT inputs[2] = {mouse_input(button.down), mouse_input(button.up)};
    const bool held = (static_cast<USHORT>(GetAsyncKeyState(button.key)) & 0x8000u) != 0;
    SendInput(held ? 1 : 2, inputs, sizeof(INPUT));
}

// A hook procedure is given nothing of its own, so the hook that serves the
// thread is found here.
thread_local MouseHook* t_thread_hook = nullptr;

}  // namespace

LRESULT CALLBACK MouseHook::procedure(int code, WPARAM message, LPARAM data) {
    const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
    if (code == HC_ACTION && mouse != nullptr && t_thread_hook != nullptr) {
        try {
            if (t_thread_hook->on_click(message, *mouse))
                return 1;
        } catch (...) {
            // The click goes on untouched.
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

// Nothing of the hook is used once the target has been called: the service
// that owns the hook may be released while it commits.
bool MouseHook::on_click(WPARAM message, const MOUSEHOOKSTRUCT& mouse) {
    const Button* button = button_for(message);
    ClickTarget* const target = target_;
    if (button == nullptr || target == nullptr)
        return false;
    if (!target->is_composing()) {
        target->forget_text_before();  // the click may move the caret
        return false;
    }

    if (candidates_.is(mouse.hwnd)) {
        if (message == WM_LBUTTONDOWN) {
            if (const auto row = candidates_.row_at(mouse.pt))
                target->commit_choice(*row);
        }
        return true;  // no button-down on the candidate window goes further
    }
    target->commit_word();
    target->forget_text_before();
    if (button->down == 0)
        return false;
    replay_click(*button);
    return true;
}

void MouseHook::install(ClickTarget& target) {
    const HHOOK hook = SetWindowsHookExW(WH_MOUSE, procedure, nullptr, GetCurrentThreadId());
    if (hook == nullptr) {
        const HRESULT error = HRESULT_FROM_WIN32(GetLastError());
        debug_log_with([&] { return "mouse hook not installed: " + describe_error(error); });
        return;
    }
    if (t_thread_hook != nullptr)
        t_thread_hook->remove();
    hook_ = hook;
    target_ = &target;
    t_thread_hook = this;
}

void MouseHook::remove() {
    if (hook_ == nullptr)
        return;
    UnhookWindowsHookEx(std::exchange(hook_, nullptr));
    target_ = nullptr;
    if (t_thread_hook == this)
        t_thread_hook = nullptr;
}

}  // namespace vantoli::tsf
