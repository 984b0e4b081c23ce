// SPDX-License-Identifier: GPL-3.0-or-later
// The layout charts for the page: each key of the Traditional or Preeti
// layout with what it types, as plain JavaScript objects.
#include "chart/layout_chart.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace vantoli::web {
namespace {

using emscripten::val;

val key_object(const ChartKey& key) {
    val out = val::object();
    out.set("plain", std::string(1, key.plain));
    out.set("shifted", std::string(1, key.shifted));
    out.set("plainText", key.plain_text);
    out.set("shiftedText", key.shifted_text);
    out.set("plainLabel", chart_label(key.plain_text));
    out.set("shiftedLabel", chart_label(key.shifted_text));
    return out;
}

// `mode` is the stored typing mode: 1 Traditional, 2 Preeti; any other
// number gives an empty chart.
val layout_chart_object(unsigned mode) {
    const TypingMode typing_mode = mode == 1   ? TypingMode::Traditional
                                   : mode == 2 ? TypingMode::Preeti
                                               : TypingMode::Romanized;
    const LayoutChart chart = layout_chart(typing_mode);
    val rows = val::array();
    for (const auto& row : chart.rows) {
        val keys = val::array();
        for (const ChartKey& key : row)
            keys.call<void>("push", key_object(key));
        rows.call<void>("push", keys);
    }
    val sequences = val::array();
    for (const ChartSequence& s : chart.sequences) {
        val entry = val::object();
        entry.set("keys", s.keys);
        entry.set("text", s.text);
        sequences.call<void>("push", entry);
    }
    val out = val::object();
    out.set("rows", rows);
    out.set("sequences", sequences);
    out.set("note", std::string(layout_chart_note(typing_mode)));
    return out;
}

}  // namespace
}  // namespace vantoli::web

EMSCRIPTEN_BINDINGS(vantoli_chart) {
    emscripten::function("layoutChart", &vantoli::web::layout_chart_object);
}
