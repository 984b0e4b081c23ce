// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/learned_picks.h"

#include "text/char_sets.h"
#include "text/lines.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vantoli {
namespace {

// Reads and writes learned picks as lines of key, tab and word. parse_pick_line splits a line and
// lets it through only if learnable_pick accepts both halves; load_learned_picks and
// learned_lines_to_keep both rely on it, so they take the same lines. learned_pick_line builds the
// form that the parser splits again.
struct PickLine {
    std::string_view key;
    std::string_view word;
};

std::optional<PickLine> parse_pick_line(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    // Only the first tab splits the line, so a later tab stays part of the word.
    PickLine pick{line.substr(0, tab), line.substr(tab + 1)};
    if (!learnable_pick(pick.key, pick.word))
        return std::nullopt;
    return pick;
}

}  // namespace

bool learnable_pick(std::string_view key, std::string_view word) {
    const auto key_letter = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return is_ascii_letter(u) || is_ascii_digit(u);
    };
    return !key.empty() && key.size() <= kMaxLearnedBytes && !word.empty() &&
           word.size() <= kMaxLearnedBytes &&
           word.find_first_of("\r\n") == std::string_view::npos &&
           std::all_of(key.begin(), key.end(), key_letter);
}

LearnedPicks load_learned_picks(std::string_view text) {
    LearnedPicks picks;
    for (std::string_view line : split_lines(text)) {
        if (const std::optional<PickLine> pick = parse_pick_line(line))
            picks.insert_or_assign(std::string(pick->key), std::string(pick->word));
    }
    return picks;
}

std::string learned_lines_to_keep(std::string_view text) {
    std::string kept;
    for (std::string_view line : split_lines(text)) {
        // Repeated keys are all kept in their order, so loading the result still lets the last one
        // win.
        if (const std::optional<PickLine> pick = parse_pick_line(line))
            kept += learned_pick_line(pick->key, pick->word);
    }
    return kept;
}

std::string learned_pick_line(std::string_view key, std::string_view word) {
    std::string line;
    // The 2 is the tab and the line feed.
    line.reserve(key.size() + word.size() + 2);
    line.append(key).append("\t").append(word).append("\n");
    return line;
}

}  // namespace vantoli
