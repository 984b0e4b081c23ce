// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/reorder_by_before.h"

#include <algorithm>
#include <string_view>

namespace vantoli {
namespace {

// Moves up those words of a ranked list that the word before makes likelier. reorder_by_before
// picks a run of words with near scores, gives each a sort key from its score and its lift, and
// writes the sorted run back over the same places. Words are compared and looked up without the
// dandas that end their text.
std::string_view without_dandas(std::string_view text) {
    // Either danda takes three bytes in UTF-8.
    while (text.ends_with("\u0964") || text.ends_with("\u0965"))
        text.remove_suffix(3);
    return text;
}

}  // namespace

void reorder_by_before(std::vector<RankedEntry>& list, const std::string* learned,
                       const WordBefore& before) {
    if (before.tables == nullptr || before.context.empty())
        return;
    std::size_t first = 0;
    while (first < list.size() && list[first].as_typed)
        ++first;
    if (first < list.size() && learned != nullptr && without_dandas(list[first].text) == *learned)
        ++first;
    if (first >= list.size() || !list[first].score)
        return;
    std::size_t last = first;
    while (last < list.size() && !list[last].as_typed && list[last].score &&
           *list[last].score <= *list[first].score + before.rule.within)
        ++last;
    if (last - first < 2)
        return;

    // Each word goes by the worst score up to its place (an exact spelling put
    // before better scores keeps its place among them), less what the word
    // before lifts it by.
    struct Move {
        float key;
        std::size_t from;
    };
    std::vector<Move> moves;
    moves.reserve(last - first);
    bool lifted = false;
    float worst = *list[first].score;
    for (std::size_t i = first; i < last; ++i) {
        // With weight 0.1, scores 0.30, 0.25, 0.35 and lifts 0, 0, 1 get the keys 0.30, 0.30,
        // 0.25, so the third word comes first.
        worst = std::max(worst, *list[i].score);
        const float lift = std::max(
            0.0f, before_lift(*before.tables, before.context, without_dandas(list[i].text)) -
                      before.rule.floor);
        lifted = lifted || lift > 0.0f;
        moves.push_back({worst - before.rule.weight * lift, i});
    }
    if (!lifted)
        return;
    // Stable, so words with equal keys keep their order.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Move& a, const Move& b) { return a.key < b.key; });
    // The entries go through a second vector because old and new places overlap.
    std::vector<RankedEntry> moved;
    moved.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        RankedEntry& entry = list[moves[i].from];
        // Also clears the mark of an entry in the run that stayed or moved down.
        entry.moved_by_before = first + i < moves[i].from;
        moved.push_back(std::move(entry));
    }
    std::move(moved.begin(), moved.end(), list.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace vantoli
