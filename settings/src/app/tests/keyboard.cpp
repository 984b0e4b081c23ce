// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include "settings_driver.h"

#include <vector>

namespace vantoli::app::testing {
namespace {

// Builds key events and injects them with SendInput. Each call gathers its whole sequence and
// sends it as one batch, so no other input can slip in between, then pauses. The events go to
// whatever has the focus at that moment, so the target has to be in front first.
INPUT key(WORD virtual_key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT unicode(wchar_t c, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the character travels in wScan and wVk stays 0.
    input.ki.wScan = c;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Let the target take the events before anything is checked.
    Sleep(150);
}

}  // namespace

void press_chord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD k : keys)
        inputs.push_back(key(k, false));
    // The iterator steps back before it is read, because end() lies past the last key.
    for (auto it = keys.end(); it != keys.begin();)
        inputs.push_back(key(*--it, true));
    send(inputs);
}

void type_text(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        if (c == L'\r') {
            inputs.push_back(key(VK_RETURN, false));
            inputs.push_back(key(VK_RETURN, true));
        } else {
            inputs.push_back(unicode(c, false));
            inputs.push_back(unicode(c, true));
        }
    }
    send(inputs);
}

bool bring_to_front(HWND window) {
    SetForegroundWindow(window);
    // The system may refuse or delay the switch, so the result is polled.
    return wait_until([&] { return GetForegroundWindow() == window; }, 5000);
}

}  // namespace vantoli::app::testing
