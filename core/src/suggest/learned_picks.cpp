// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/learned_picks.h"

#include "text/lines.h"

namespace vantoli {

LearnedPicks load_learned_picks(std::string_view text) {
    LearnedPicks picks;
    for (std::string_view line : split_lines(text)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size())
            continue;
        picks.insert_or_assign(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return picks;
}

std::string learned_pick_line(std::string_view key, std::string_view word) {
    std::string line;
    line.reserve(key.size() + word.size() + 2);
    line.append(key).append("\t").append(word).append("\n");
    return line;
}

}  // namespace vantoli
