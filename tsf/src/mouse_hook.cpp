// The thread's mouse hook: a click on a candidate row picks it; any other click
// while a word is being typed commits the word first and then goes on.

#include "mouse_hook.h"

#include "candidate_window.h"
#include "debug_log.h"
#include "ui.h"

#include <array>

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

// Whether the click that arrived is swallowed (true) or goes on.
bool handle_click(const Button& button, WPARAM message, const MOUSEHOOKSTRUCT& mouse) {
    ComPtr<TextService> service;
    if (const auto slot = thread_ui().mouse_hook.take())
        service = slot->service;
    if (!service || !service->is_composing())
        return false;

    const ThreadUiState::Window& candidates = thread_ui().candidates;
    if (candidates.exists && candidates.handle != nullptr && mouse.hwnd == candidates.handle) {
        if (message == WM_LBUTTONDOWN) {
            if (const auto row = candidate_row_at(candidates.handle, mouse.pt))
                service->commit_choice(*row);
        }
        return true;  // no button-down on the candidate window goes further
    }
    service->commit_pending(nullptr, true);
    if (button.down == 0)
        return false;
    replay_click(button);
    return true;
}

LRESULT CALLBACK hook_procedure(int code, WPARAM message, LPARAM data) {
    const Button* button = button_for(message);
    const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
    if (code == HC_ACTION && mouse != nullptr && button != nullptr) {
        try {
            if (handle_click(*button, message, *mouse))
                return 1;
        } catch (...) {
            // The click goes on untouched.
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

void install_mouse_hook(TextService& service) {
    auto reference = ComPtr<TextService>::copy(&service);
    const HHOOK hook = SetWindowsHookExW(WH_MOUSE, hook_procedure, nullptr, GetCurrentThreadId());
    if (hook == nullptr) {
        const HRESULT error = HRESULT_FROM_WIN32(GetLastError());
        debug_log_with([&] { return "mouse hook not installed: " + describe_error(error); });
        return;
    }
    const auto slot = thread_ui().mouse_hook.take();
    if (!slot) {
        UnhookWindowsHookEx(hook);
        return;
    }
    if (slot->hook != nullptr)
        UnhookWindowsHookEx(slot->hook);
    slot->hook = hook;
    slot->service = std::move(reference);
}

void remove_mouse_hook() {
    const auto slot = thread_ui().mouse_hook.take();
    if (!slot || !slot->service)
        return;
    UnhookWindowsHookEx(slot->hook);
    slot->hook = nullptr;
    slot->service.reset();
}

}  // namespace vantoli::tsf
