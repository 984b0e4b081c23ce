// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/layout_chart.h"

#include "engine/key_input.h"
#include "preeti/preeti_rules.h"
#include "session/typing_session.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>

namespace vantoli {
namespace {

// The rows of a US keyboard by their unshifted characters.
constexpr std::array<std::string_view, 4> kRows = {
    "`1234567890-=",
    "qwertyuiop[]\\",
    "asdfghjkl;'",
    "zxcvbnm,./",
};

// What the keys of `chars` type one after the other, the last word committed
// as it is shown: the text a typist sees once the keys are typed.
std::string typed(TypingMode mode, std::string_view chars) {
    // A new session for each call keeps a word left open by one key from changing what the next
    // key types.
    TypingSession session;
    TypingSettings settings;
    settings.mode = mode;
    session.apply_settings(settings);
    std::string text;
    for (const char c : chars) {
        const std::optional<UsKey> key = us_key_for(static_cast<char32_t>(c));
        if (!key)
            continue;
        const TypingStep step =
            session.key(KeyPress{key->virtual_key, key->shift ? kModShift : 0u});
        // Only commits are added up. An update carries the display text of the word so far, so
        // adding it too would repeat the earlier letters.
        if (step.outcome.kind == EngineOutcome::Kind::Commit)
            text += step.outcome.text;
    }
    // A word still open after the last key has not been added yet; without this its text would be
    // missing.
    text += session.commit_pending().outcome.text;
    return text;
}

std::vector<ChartSequence> preeti_sequences(TypingMode mode) {
    const PreetiRules& rules = preeti_rules();
    std::vector<std::string> pairs;
    for (const auto& [keys, text] : rules.modifiers)
        pairs.push_back(keys);
    // A key's pair comes before its Shift key's pair: km, then Km.
    std::sort(pairs.begin(), pairs.end(), [](const std::string& a, const std::string& b) {
        // Turns each character into two: its lower-case form, then 1 for a capital or 0. So km
        // becomes k 0 m 0 and Km becomes k 1 m 0, which sorts right after it and before any pair
        // starting with l.
        const auto folded = [](const std::string& s) {
            std::string f;
            for (const char c : s)
                f += {static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c), c >= 'A' && c <= 'Z'};
            return f;
        };
        return folded(a) < folded(b);
    });
    // Added after the sort, so it stays last whatever its characters are.
    pairs.push_back(rules.double_danda);
    std::vector<ChartSequence> sequences;
    // The text comes from typing the keys, not from the rule's own value, so the chart agrees with
    // the session.
    for (const std::string& keys : pairs)
        sequences.push_back({keys, typed(mode, keys)});
    return sequences;
}

// True for the Devanagari combining signs, such as ि (U+093F) and the halant (U+094D). U+093D, the
// avagraha, lies inside the range but stands on its own, so it is excluded.
bool joins_letter_before(char32_t c) {
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F && c != 0x093D) ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963;
}

}  // namespace

LayoutChart layout_chart(TypingMode mode) {
    LayoutChart chart;
    if (mode == TypingMode::Romanized)
        return chart;
    for (const std::string_view row : kRows) {
        std::vector<ChartKey>& keys = chart.rows.emplace_back();
        for (const char plain : row) {
            const std::optional<UsKey> key = us_key_for(static_cast<char32_t>(plain));
            const std::optional<char32_t> shifted =
                key ? key_to_char(key->virtual_key, true, false) : std::nullopt;
            // A key without a shifted character shows its plain one in both places.
            const char shifted_char = shifted ? static_cast<char>(*shifted) : plain;
            // The one-character views need their explicit length, since a lone char has no
            // terminating zero.
            keys.push_back({plain, shifted_char, typed(mode, std::string_view(&plain, 1)),
                            typed(mode, std::string_view(&shifted_char, 1))});
        }
    }
    if (mode == TypingMode::Preeti)
        chart.sequences = preeti_sequences(mode);
    return chart;
}

std::string_view layout_chart_note(TypingMode mode) {
    if (mode == TypingMode::Preeti)
        return "As in Preeti: l (◌ि) comes before its letter, { (र्) after its syllable, "
               "and f after a half letter makes it whole.";
    if (mode == TypingMode::Traditional)
        return "Signs come after their letter: k then l types पि.";
    return {};
}

std::string chart_label(std::string_view text) {
    if (text == "\u200D")
        return "ZWJ";
    if (text == "\u200C")
        return "ZWNJ";
    const std::u32string chars = decode_utf8(text);
    std::string label(text);
    // Only the first character decides: ि gets the circle, पि starts with a letter and stays as it
    // is. The empty test guards front().
    if (!chars.empty() && joins_letter_before(chars.front()))
        label.insert(0, "\u25CC");
    return label;
}

}  // namespace vantoli
