// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantoli::app {

enum class ControlKind : std::uint8_t {
    Heading = 0,
    Label = 1,
    Text = 2,
    Radio = 3,
    Check = 4,
    Button = 5,
    Editor = 6,
    ReadOnlyText = 7,
    PageList = 8,
};

// Pages of the right-hand area, in the page list's order.
inline constexpr int kPageCount = 5;
inline constexpr int kTypingPage = 0;
inline constexpr int kSuggestionsPage = 1;
inline constexpr int kMyWordsPage = 2;
inline constexpr int kUpdatesPage = 3;
inline constexpr int kAboutPage = 4;
// The left column and the Close button, visible on every page.
inline constexpr std::int64_t kEveryPage = -1;

// One control of the settings window; positions are pixels at 96 dpi.
struct ControlDef {
    std::int64_t page;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t id;
    ControlKind kind;
    std::uint8_t group;
    std::string text;
};

// Every control in creation order, which is also the Tab order.
const std::vector<ControlDef>& control_table();

inline constexpr const char* kPageNames[kPageCount] = {"Typing", "Suggestions", "My words",
                                                       "Updates", "About"};

}  // namespace vantoli::app
