// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_view.h"

#include <string>

namespace vantoli::ibus {
namespace {

// The "as typed" tag's colour, the candidate window's muted grey on Windows.
constexpr guint kMutedColour = 0x5B6372;
// The two leading spaces belong to the tag, so candidate_text colours them along with the words;
// the tag is 10 characters long.
constexpr char kAsTypedTag[] = "  as typed";

// Attribute ranges and the caret count characters, not bytes: "नमस्ते" is 18 bytes of UTF-8 but 6
// characters, so the underline runs from 0 to 6.
IBusText* underlined(const std::string& text) {
    IBusText* shown = ibus_text_new_from_string(text.c_str());
    ibus_text_append_attribute(shown, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0u,
                               static_cast<gint>(g_utf8_strlen(text.c_str(), -1)));
    return shown;
}

IBusText* candidate_text(const Candidate& candidate) {
    if (!candidate.as_typed)
        return ibus_text_new_from_string(candidate.text.c_str());
    const std::string shown = candidate.text + kAsTypedTag;
    IBusText* text = ibus_text_new_from_string(shown.c_str());
    // The tag's range starts where the candidate ends: for "namaste" start is 7 and end is 17,
    // which leaves the word itself in the panel's own colour.
    const auto start = static_cast<guint>(g_utf8_strlen(candidate.text.c_str(), -1));
    const auto end = static_cast<gint>(g_utf8_strlen(shown.c_str(), -1));
    ibus_text_append_attribute(text, IBUS_ATTR_TYPE_FOREGROUND, kMutedColour, start, end);
    return text;
}

}  // namespace

PanelView::PanelView(IBusEngine* engine) : engine_(engine) {}

void PanelView::show_word(const std::string& text) {
    if (text.empty()) {
        // Without a recorded word there is nothing to hide, so repeated calls with "" send
        // nothing.
        if (word_) {
            ibus_engine_update_preedit_text_with_mode(engine_, ibus_text_new_from_string(""), 0,
                                                      FALSE, IBUS_ENGINE_PREEDIT_CLEAR);
            word_.reset();
        }
        return;
    }
    if (word_ == text)
        return;
    const auto length = static_cast<guint>(g_utf8_strlen(text.c_str(), -1));
    // In commit mode IBus itself commits the shown word when the field loses the focus; the clear
    // mode used for hiding leaves nothing behind to commit.
    ibus_engine_update_preedit_text_with_mode(engine_, underlined(text), length, TRUE,
                                              IBUS_ENGINE_PREEDIT_COMMIT);
    word_ = text;
}

void PanelView::show_list(const std::vector<Candidate>& candidates, std::size_t selected) {
    // Hiding keeps table_ and candidates_, so the same list can come back later without being
    // rebuilt.
    if (candidates.size() < 2) {
        if (list_shown_)
            ibus_engine_hide_lookup_table(engine_);
        list_shown_ = false;
        return;
    }
    // list_shown_ has to be part of this test: after a hide the same candidates and selection must
    // still be sent again.
    if (list_shown_ && candidates == candidates_ && selected == selected_)
        return;
    // The entries are made again only when they changed; a move of the
    // highlight sends the same table with its new cursor.
    if (!table_ || candidates != candidates_) {
        // The page size equals the number of candidates, at least 2 here, so the whole list is one
        // page.
        table_ = linuxbase::GRef<IBusLookupTable>::adopt(
            ibus_lookup_table_new(static_cast<guint>(candidates.size()), 0, TRUE, TRUE));
        ibus_lookup_table_set_orientation(table_.get(), IBUS_ORIENTATION_VERTICAL);
        // No labels: the panel numbers the entries from 1 itself, and each
        // label would be one more text for the daemon to unpack and pack again.
        for (const Candidate& candidate : candidates)
            ibus_lookup_table_append_candidate(table_.get(), candidate_text(candidate));
        candidates_ = candidates;
    }
    // `selected` must be an index into `candidates`; it is passed on without a check.
    ibus_lookup_table_set_cursor_pos(table_.get(), static_cast<guint>(selected));
    selected_ = selected;
    ibus_engine_update_lookup_table(engine_, table_.get(), TRUE);
    list_shown_ = true;
}

void PanelView::show_aux(const std::optional<std::string>& text) {
    // An empty string is not the same as none: "" sends an empty visible line, and only nullopt
    // hides it.
    if (text == aux_)
        return;
    if (text)
        ibus_engine_update_auxiliary_text(engine_, ibus_text_new_from_string(text->c_str()), TRUE);
    else
        ibus_engine_hide_auxiliary_text(engine_);
    aux_ = text;
}

void PanelView::commit(const std::string& text) {
    // The shown word is cleared before the text is committed, so the program does not hold both at
    // once. With empty text this only hides the word.
    show_word("");
    if (!text.empty())
        ibus_engine_commit_text(engine_, ibus_text_new_from_string(text.c_str()));
}

void PanelView::word_ended_by_program() {
    show_list({}, 0);
    show_aux(std::nullopt);
    // Only the record is dropped; show_word("") would send a clear for a word the program has
    // already dealt with.
    word_.reset();
}

void PanelView::forget() {
    word_.reset();
    aux_.reset();
    // Nothing is sent here. With the flag down the next show_list of two or more sends its table
    // even if the candidates are unchanged.
    list_shown_ = false;
}

}  // namespace vantoli::ibus
