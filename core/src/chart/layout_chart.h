// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/typing_settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantoli {

// One key of a US keyboard and what a layout types with it.
struct ChartKey {
    char plain = 0;            // the key's character without Shift
    char shifted = 0;          // and with Shift
    std::string plain_text;    // what the layout types for the key
    std::string shifted_text;  // and for Shift with the key
};

// Two keys typed one after the other that give a text of their own.
struct ChartSequence {
    std::string keys;
    std::string text;
};

// A picture of a layout's keys: the four character rows of a US keyboard, top
// to bottom, and the key pairs with a text of their own.
struct LayoutChart {
    std::vector<std::vector<ChartKey>> rows;
    std::vector<ChartSequence> sequences;
};

// The chart of the Traditional or the Preeti layout, made by typing every
// key through a typing session, so the chart shows what the keys type.
// Romanized has no fixed keys: its chart is empty.
LayoutChart layout_chart(TypingMode mode);

// What a typist of the layout needs to know besides the keys; empty when
// the keys say it all.
std::string_view layout_chart_note(TypingMode mode);

// `text` as a key cap shows it: a sign that joins the letter before it gets a
// dotted circle to sit on, and the invisible joiners get their short names.
std::string chart_label(std::string_view text);

}  // namespace vantoli
