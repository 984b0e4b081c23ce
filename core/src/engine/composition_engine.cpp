// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/composition_engine.h"

#include "engine/candidate_list.h"
#include "engine/virtual_keys.h"
#include "layouts/traditional.h"
#include "preeti/preeti_rules.h"
#include "preeti/preeti_to_unicode.h"
#include "roman/rule_data.h"
#include "roman/transliterate.h"
#include "suggest/word_store.h"
#include "text/char_sets.h"
#include "text/utf8.h"

#include <algorithm>

namespace vantoli {
namespace {

// 1 to 9 for the main-row and number-pad digit keys 1 to 9, else 0.
unsigned digit_key_number(std::uint16_t key) {
    if (key >= '1' && key <= '9')
        return key - '0';
    // The number-pad digits follow kNumpad0 in order, so the difference is the digit; the pad's
    // own 0 falls through to "none".
    if (key >= vk::kNumpad0 + 1 && key <= vk::kNumpad0 + 9)
        return key - vk::kNumpad0;
    return 0;
}

std::string utf8_of(char32_t c) {
    std::string s;
    append_utf8(s, c);
    return s;
}

// `text` without every "।" and "॥" at its end.
std::string without_trailing_dandas(std::string text) {
    for (;;) {
        if (text.ends_with("\u0964") || text.ends_with("\u0965")) {
            // Both marks take three bytes in UTF-8, so this removes exactly one character.
            text.resize(text.size() - 3);
        } else {
            return text;
        }
    }
}

// Inside a "{" that has not been closed every printable character belongs to the word.
bool inside_open_brace(std::string_view keys) {
    const std::size_t open = keys.rfind('{');
    if (open == std::string_view::npos)
        return false;
    const std::size_t close = keys.rfind('}');
    // With "{a}{b" the last "{" is at 3 and the last "}" at 2, so the brace is open; with "{a}" it
    // is closed.
    return close == std::string_view::npos || open > close;
}

}  // namespace

// The result is a view into the caller's bytes and must be copied before they change, as
// take_commit does before it clears keys_.
std::string_view without_trailing_dots(std::string_view keys) {
    while (!keys.empty() && keys.back() == '.')
        keys.remove_suffix(1);
    return keys;
}

void CompositionEngine::apply_settings(const TypingSettings& settings) {
    scheme_ = settings.scheme;
    suggestions_ = settings.suggestions;
    space_as_typed_ = settings.space_as_typed;
    learn_ = settings.learn;
    suggestion_count_ = settings.suggestion_count;
    preeti_ = settings.mode == TypingMode::Preeti;
    // Must come last: the ranking reads the settings back through the engine's accessors. The
    // typed keys stay, but the selection returns to its default.
    recompute();
}

bool CompositionEngine::is_plain_word() const {
    if (preeti_)
        return false;
    const std::string_view letters = without_trailing_dots(keys_);
    if (letters.empty())
        return false;
    for (char ch : letters) {
        if (!is_ascii_letter(static_cast<unsigned char>(ch)))
            return false;
    }
    return true;
}

bool CompositionEngine::is_word_key(char32_t c) const {
    if (preeti_) {
        return preeti_rules().word_keys.find(utf8_of(c)) != std::string::npos;
    }
    // A space after "{" therefore extends the word instead of ending it. The ranges leave out the
    // control characters.
    if (inside_open_brace(keys_) && c >= 0x20 && !(c >= 0x7F && c <= 0x9F))
        return true;
    return roman_rules().word_keys.contains(c);
}

// Returns the finished word so that the caller can put the next character behind it in a single
// commit.
std::string CompositionEngine::commit_prefix() {
    return keys_.empty() ? std::string() : take_commit();
}

// The order of the tests decides who gets a key: Traditional characters first, then shortcuts,
// then plain typing with Nepali off, then the candidate list, and last the word itself. wants_key
// answers from the same conditions, so a change here usually needs one there.
EngineOutcome CompositionEngine::handle_key(const KeyInput& key) {
    const bool preeti_mode = key.mode == TypingMode::Preeti;
    if (preeti_mode != preeti_) {
        preeti_ = preeti_mode;
        recompute();
    }
    // A modifier has no character and would otherwise end the word, so pressing Shift for a
    // capital in mid-word would commit it.
    if (vk::is_modifier(key.virtual_key))
        return EngineOutcome::pass_through();

    const std::optional<char32_t> c = key_to_char(key.virtual_key, key.shift(), key.caps_lock());
    if (key.mode == TypingMode::Traditional && key.nepali_on && !key.ctrl_or_alt() && c) {
        std::string prefix = commit_prefix();
        return EngineOutcome::commit(prefix + traditional_text(*c), true);
    }
    // The word is committed but the key is not eaten, so the shortcut still reaches the host.
    if (key.ctrl_or_alt())
        return end_of_word();
    if (!key.nepali_on) {
        if (!c)
            return end_of_word();
        std::string prefix = commit_prefix();
        return EngineOutcome::commit(prefix + utf8_of(*c), true);
    }
    bool handled = false;
    // The list is asked before the word, so that a digit picks a candidate instead of being taken
    // as a character.
    EngineOutcome outcome = candidate_key(key, handled);
    if (handled)
        return outcome;
    return by_key(key, c);
}

bool CompositionEngine::wants_key(const KeyInput& key) const {
    if (vk::is_modifier(key.virtual_key))
        return false;
    const std::optional<char32_t> c = key_to_char(key.virtual_key, key.shift(), key.caps_lock());
    if (key.mode == TypingMode::Traditional && key.nepali_on && !key.ctrl_or_alt() && c)
        return true;
    // With a word in progress every other key edits, extends or ends it.
    if (!keys_.empty())
        return true;
    // Nothing composed, so no candidates either: a shortcut passes, and so does
    // every key without a character (Backspace, Enter, Escape and the like).
    return !key.ctrl_or_alt() && c.has_value();
}

// An empty outcome reads as PassThrough, so `handled` is what tells the caller that the key was
// not used here and by_key must decide.
EngineOutcome CompositionEngine::candidate_key(const KeyInput& key, bool& handled) {
    handled = false;
    const std::size_t count = candidates_.size();
    if (count <= 1)
        return {};
    if (key.virtual_key == vk::kUp || key.virtual_key == vk::kDown) {
        // Adding count before subtracting keeps the unsigned index from going below zero: with 5
        // candidates, Up from 0 gives (0 + 5 - 1) % 5 = 4, and Down from 4 gives 0.
        selected_ =
            key.virtual_key == vk::kUp ? (selected_ + count - 1) % count : (selected_ + 1) % count;
        handled = true;
        return EngineOutcome::update(display_text());
    }
    const unsigned n = digit_key_number(key.virtual_key);
    // With Shift a digit key types a sign such as "!", so it does not pick. Digits count from 1
    // and the list from 0: key 3 takes index 2, and a digit beyond the list is left to by_key.
    if (n != 0 && !key.shift() && is_plain_word() && n <= count) {
        selected_ = n - 1;
        handled = true;
        return EngineOutcome::commit(take_commit(), true);
    }
    return {};
}

EngineOutcome CompositionEngine::by_key(const KeyInput& key, std::optional<char32_t> c) {
    switch (key.virtual_key) {
        case vk::kBack:
            if (keys_.empty())
                return EngineOutcome::pass_through();
            {
                // Works on code points, since dropping the last byte could split a character that
                // takes several.
                std::u32string chars = decode_utf8(keys_);
                chars.pop_back();
                keys_ = encode_utf8(chars);
            }
            recompute();
            if (!keys_.empty())
                return EngineOutcome::update(display_text());
            // The last key is gone: the empty commit ends the composition, and eating the
            // Backspace keeps the host from also deleting a character of its own.
            return EngineOutcome::commit("", true);
        case vk::kTab:
        case vk::kReturn:
            return end_of_word();
        case vk::kEscape: {
            if (keys_.empty())
                return EngineOutcome::pass_through();
            // Escape gives the plain conversion whichever candidate is selected. It does not go
            // through take_commit, so no pick is recorded; the text must be taken before the keys
            // are cleared.
            std::string typed = as_typed_text();
            keys_.clear();
            candidates_.clear();
            selected_ = 0;
            default_index_ = 0;
            return EngineOutcome::commit(std::move(typed), true);
        }
        default:
            break;
    }
    if (!c)
        return end_of_word();
    if (is_word_key(*c)) {
        append_utf8(keys_, *c);
        recompute();
        return EngineOutcome::update(display_text());
    }
    // The key is eaten because its character is already part of the committed text.
    std::string prefix = commit_prefix();
    return EngineOutcome::commit(prefix + utf8_of(*c), true);
}

EngineOutcome CompositionEngine::end_of_word() {
    if (keys_.empty())
        return EngineOutcome::pass_through();
    return EngineOutcome::commit(take_commit(), false);
}

std::string CompositionEngine::display_text() const {
    if (preeti_)
        return preeti_to_unicode(keys_);
    // Without a candidate at the selected index the text comes straight from the keys.
    if (selected_ < candidates_.size())
        return candidates_[selected_].text;
    return roman_to_devanagari(keys_, scheme_);
}

std::string CompositionEngine::as_typed_text() const {
    if (preeti_)
        return preeti_to_unicode(keys_);
    return roman_to_devanagari(keys_, scheme_);
}

std::string CompositionEngine::take_commit() {
    std::string text = display_text();
    // Only a choice that differs from the default counts as a pick. It must be noted while keys_
    // still holds the word, and it stays until take_pending_pick fetches it or a later pick
    // replaces it.
    if (learn_ && selected_ != default_index_ && is_plain_word()) {
        pending_pick_ =
            PendingPick{std::string(without_trailing_dots(keys_)), without_trailing_dandas(text)};
    }
    keys_.clear();
    candidates_.clear();
    selected_ = 0;
    default_index_ = 0;
    return text;
}

// Sharing take_commit means that a choice by index is recorded by the same test as one made with
// the keys.
std::string CompositionEngine::choose(std::size_t index) {
    selected_ = index;
    return take_commit();
}

// Drops the word without returning its text; the settings, the context before it and a pending
// pick remain.
void CompositionEngine::clear() {
    keys_.clear();
    candidates_.clear();
    selected_ = 0;
    default_index_ = 0;
}

// Unknown text, or an engine without a word store, resets the context to its default, so that an
// earlier word does not go on affecting the order.
void CompositionEngine::set_text_before(std::optional<std::string_view> text) {
    const BeforeContext before =
        text && words_ != nullptr ? words_->before_context(*text) : BeforeContext{};
    // Recomputing would put the selection back to its default, so an unchanged context must leave
    // the list alone.
    if (before == before_)
        return;
    before_ = before;
    if (!keys_.empty())
        recompute();
}

void CompositionEngine::recompute() {
    if (keys_.empty() || preeti_) {
        candidates_.clear();
        selected_ = 0;
        default_index_ = 0;
        return;
    }
    build_candidates();
}

void CompositionEngine::build_candidates() {
    selected_ = 0;
    default_index_ = 0;
    candidates_.clear();
    for (RankedEntry& e : ranked_candidates(*this, &walks_))
        candidates_.push_back({std::move(e.text), e.as_typed});
    // The default moves together with the selection: if the as-typed entry is at index 2, both
    // become 2, and committing it is no pick while choosing index 0 is one.
    if (space_as_typed_) {
        const auto it = std::find_if(candidates_.begin(), candidates_.end(),
                                     [](const Candidate& c) { return c.as_typed; });
        const auto index = it == candidates_.end()
                               ? std::size_t{0}
                               : static_cast<std::size_t>(it - candidates_.begin());
        selected_ = index;
        default_index_ = index;
    }
}

}  // namespace vantoli
