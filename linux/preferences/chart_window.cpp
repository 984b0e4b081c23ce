// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard chart: the engine's chart of a layout as key caps in the rows
// of a US keyboard.

#include "chart_window.h"

#include "widgets.h"

#include "chart/layout_chart.h"

#include <string>

namespace vantoli::preferences {
namespace {

// Builds a window that draws a layout as framed key caps and redraws it when the other layout is
// chosen. layout_chart_window creates the fixed widgets and one ChartParts, which the toggle
// handlers receive; show_layout empties and refills whatever depends on the layout. The handlers
// are connected only after the first choice is set and drawn, so opening the window builds the
// caps once.
constexpr int kKeyWidth = 58;
constexpr int kKeyHeight = 56;
constexpr int kKeyGap = 4;
// Where each row starts, in quarter keys, as on a US keyboard.
constexpr int kRowIndentQuarters[4] = {0, 6, 7, 9};

// The widgets that change with the layout. These are plain pointers: the window's container tree
// holds the widgets themselves.
struct ChartParts {
    GtkWidget* keys = nullptr;
    GtkWidget* pairs = nullptr;
    GtkWidget* note = nullptr;
};

// Wraps the text in a Pango span. The text is escaped, so that a key such as < or & shows as
// itself; the attributes go in as they are and must already be valid markup.
std::string markup(std::string_view text, const char* attributes) {
    gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
    std::string out = std::string("<span ") + attributes + ">" + escaped + "</span>";
    g_free(escaped);
    return out;
}

// The label expands to fill its grid cell, which gives xalign and yalign room to move the text: 0
// and 1 are the two edges, 0.5 is the middle.
GtkWidget* cap_label(const std::string& text, float xalign, float yalign) {
    GtkWidget* label = gtk_label_new(nullptr);
    gtk_label_set_markup(GTK_LABEL(label), text.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), xalign);
    gtk_label_set_yalign(GTK_LABEL(label), yalign);
    gtk_widget_set_hexpand(label, TRUE);
    gtk_widget_set_vexpand(label, TRUE);
    return label;
}

// A key's output: Devanagari large; the name of an invisible joiner small.
std::string output_markup(std::string_view text, const char* colour) {
    const std::string label = chart_label(text);
    // Two or more bytes, all of them capitals from A to Z, count as a name: "ZWJ" would be set
    // x-small, while a single "A" stays large.
    const bool name = label.size() > 1 &&
                      label.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    // One Devanagari font for a sign and the dotted circle it sits on: split
    // between two fonts, the sign would get a second circle of its own.
    const std::string attributes =
        std::string("foreground=\"") + colour + "\" size=\"" + (name ? "x-small" : "large") +
        "\" font_family=\"Noto Sans Devanagari, Lohit Devanagari, FreeSans, sans-serif\"";
    return markup(label, attributes.c_str());
}

// The key cap's four texts, each named for its place.
GtkWidget* key_cap(const ChartKey& key) {
    GtkWidget* grid = gtk_grid_new();
    gtk_container_set_border_width(GTK_CONTAINER(grid), 3);
    const char* latin = "foreground=\"#707070\" size=\"small\"";
    const auto place = [&](const std::string& text, float xalign, float yalign, int column, int row,
                           const char* name) {
        GtkWidget* label = cap_label(text, xalign, yalign);
        gtk_widget_set_name(label, name);
        gtk_grid_attach(GTK_GRID(grid), label, column, row, 1, 1);
    };
    // Column 0 holds the Latin characters and column 1 what they type; row 0 is the level with
    // Shift, row 1 the one without.
    place(markup(std::string(1, key.shifted), latin), 0, 0, 0, 0, "shifted-key");
    place(markup(std::string(1, key.plain), latin), 0, 1, 0, 1, "plain-key");
    place(output_markup(key.shifted_text, "#1a5fb4"), 0.5, 0.5, 1, 0, "shifted-text");
    place(output_markup(key.plain_text, "#202020"), 0.5, 0.5, 1, 1, "plain-text");
    GtkWidget* frame = gtk_frame_new(nullptr);
    gtk_widget_set_size_request(frame, kKeyWidth, kKeyHeight);
    gtk_container_add(GTK_CONTAINER(frame), grid);
    gtk_widget_set_name(frame, std::string(1, key.plain).c_str());
    return frame;
}

void show_layout(ChartParts& parts, TypingMode mode) {
    // The list is a copy, so destroying a child, which takes it out of the box, does not disturb
    // the walk. g_list_free then frees the list alone.
    GList* old = gtk_container_get_children(GTK_CONTAINER(parts.keys));
    for (GList* child = old; child != nullptr; child = child->next)
        gtk_widget_destroy(GTK_WIDGET(child->data));
    g_list_free(old);

    const LayoutChart chart = layout_chart(mode);
    for (std::size_t r = 0; r < chart.rows.size(); ++r) {
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kKeyGap);
        // From quarter keys to pixels: a key and its gap take 58 + 4 = 62, so the second row, 6
        // quarters in, starts at 6 * 62 / 4 = 93. Dividing last loses less: 7 quarters give 108,
        // where 62 / 4 first would give 105.
        gtk_widget_set_margin_start(row, kRowIndentQuarters[r % 4] * (kKeyWidth + kKeyGap) / 4);
        for (const ChartKey& key : chart.rows[r])
            gtk_box_pack_start(GTK_BOX(row), key_cap(key), FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(parts.keys), row, FALSE, FALSE, 0);
    }
    std::string pairs;
    for (const ChartSequence& s : chart.sequences) {
        // The heading comes only before the first pair, a comma before each later one. Keys "ab"
        // with the text "x" add "a b = x".
        pairs += pairs.empty() ? "Key pairs, one key after the other:   " : ",   ";
        for (std::size_t i = 0; i < s.keys.size(); ++i)
            pairs.append(i == 0 ? "" : " ").push_back(s.keys[i]);
        pairs += " = " + s.text;
    }
    set_label_text(parts.pairs, pairs);
    gtk_widget_set_visible(parts.pairs, !pairs.empty());
    set_label_text(parts.note, layout_chart_note(mode));
    // GTK 3 creates widgets hidden, so the new rows have to be shown. Only the keys box is named,
    // which leaves the pairs line as set above.
    gtk_widget_show_all(parts.keys);
}

// A new choice fires "toggled" on both radio buttons; the one switched off returns at once, so the
// chart is rebuilt once. The widget name tells the layout and must match the one set in
// layout_chart_window.
void on_choice(GtkToggleButton* button, gpointer data) {
    if (!gtk_toggle_button_get_active(button))
        return;
    const bool preeti = g_strcmp0(gtk_widget_get_name(GTK_WIDGET(button)), "chart-preeti") == 0;
    show_layout(*static_cast<ChartParts*>(data),
                preeti ? TypingMode::Preeti : TypingMode::Traditional);
}

void free_parts(gpointer data) {
    delete static_cast<ChartParts*>(data);
}

}  // namespace

GtkWidget* layout_chart_window(GtkWindow* parent, TypingMode mode) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Keyboard chart");
    gtk_window_set_transient_for(GTK_WINDOW(window), parent);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(window), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);

    GtkWidget* page = page_box();
    GtkWidget* choices = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 24);
    GtkWidget* traditional = radio(nullptr, "_Traditional layout");
    GtkWidget* preeti = radio(traditional, "_Preeti layout");
    gtk_widget_set_name(traditional, "chart-traditional");
    gtk_widget_set_name(preeti, "chart-preeti");
    gtk_box_pack_start(GTK_BOX(choices), traditional, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(choices), preeti, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), choices, FALSE, FALSE, 0);
    gtk_box_pack_start(
        GTK_BOX(page),
        note("On each key: below, what the key types; above, in blue, what it types with Shift."),
        FALSE, FALSE, 0);

    auto* parts = new ChartParts;
    // From here the window owns the parts, and free_parts deletes them along with it; the handlers
    // connected below only borrow the pointer.
    g_object_set_data_full(G_OBJECT(window), "vantoli-chart", parts, free_parts);
    parts->keys = gtk_box_new(GTK_ORIENTATION_VERTICAL, kKeyGap);
    parts->pairs = label("");
    parts->note = note("");
    gtk_box_pack_start(GTK_BOX(page), parts->keys, FALSE, FALSE, 4);
    gtk_box_pack_start(GTK_BOX(page), parts->pairs, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), parts->note, FALSE, FALSE, 0);

    GtkWidget* close = gtk_button_new_with_mnemonic("_Close");
    gtk_widget_set_halign(close, GTK_ALIGN_END);
    g_signal_connect_swapped(close, "clicked", G_CALLBACK(gtk_widget_destroy), window);
    gtk_box_pack_start(GTK_BOX(page), close, FALSE, FALSE, 8);
    gtk_container_add(GTK_CONTAINER(window), page);

    const bool preeti_first = mode == TypingMode::Preeti;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(preeti_first ? preeti : traditional), TRUE);
    show_layout(*parts, preeti_first ? TypingMode::Preeti : TypingMode::Traditional);
    g_signal_connect(traditional, "toggled", G_CALLBACK(on_choice), parts);
    g_signal_connect(preeti, "toggled", G_CALLBACK(on_choice), parts);
    gtk_widget_show_all(window);
    // gtk_widget_show_all also shows the pairs line when show_layout has hidden it as empty, so
    // its visibility is set once more, on only when the chart opens with Preeti.
    gtk_widget_set_visible(parts->pairs, preeti_first);
    return window;
}

}  // namespace vantoli::preferences
