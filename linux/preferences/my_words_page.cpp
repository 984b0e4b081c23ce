// SPDX-License-Identifier: GPL-3.0-or-later
// The My words page: an editor over my-words.txt.

#include "pages.h"
#include "widgets.h"

#include "data_folder.h"
#include "own_file.h"
#include "replace_file.h"

#include "session/my_words_file.h"
#include "suggest/my_words_lines.h"
#include "text/lines.h"

#include <string>

namespace vantoli::preferences {
namespace {

// Lets the user edit the word file as plain text and saves it whole. my_words_page builds the
// editor and the result line and leaves them in the shared state, so it must run before
// load_my_words and save_my_words. The buffer's modified flag ties those two together: loading and
// a successful save clear it, editing sets it, and an unforced save does nothing while it is
// clear. Loading reads through FolderMyWords; saving writes through replace_file.
GtkTextBuffer* buffer(const PreferencesState& state) {
    return gtk_text_view_get_buffer(GTK_TEXT_VIEW(state.editor));
}

// The button forces the save, so the file is written and a result shown even when nothing was
// edited.
void on_save(GtkButton*, gpointer data) {
    save_my_words(*static_cast<PreferencesState*>(data), true);
}

// my-words.txt in the data folder; its copy is the user's alone, like the file.
class FolderMyWords final : public MyWordsFileAccess {
  public:
    explicit FolderMyWords(std::filesystem::path path) : path_(std::move(path)) {}

    bool exists() override { return linuxbase::own_file_status(path_).has_value(); }
    std::optional<std::string> read() override { return linuxbase::read_own_file(path_); }
    // Puts the bytes beside the file under its full name plus the ending, as in my-words.txt.bak,
    // and replaces an earlier copy. False when the file cannot be read or the copy cannot be
    // written.
    bool keep_copy() override {
        const std::optional<std::string> bytes = linuxbase::read_own_file(path_);
        std::filesystem::path copy = path_;
        copy += ".bak";
        return bytes && linuxbase::replace_file(copy, *bytes);
    }

  private:
    std::filesystem::path path_;
};

std::string editor_text(const PreferencesState& state) {
    GtkTextIter start;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(buffer(state), &start, &end);
    // GTK returns a newly allocated string, which is copied into the result and must then be freed
    // with g_free.
    gchar* text = gtk_text_buffer_get_text(buffer(state), &start, &end, FALSE);
    std::string result(text);
    g_free(text);
    return result;
}

}  // namespace

GtkWidget* my_words_page(PreferencesState& state) {
    GtkWidget* page = page_box();
    gtk_box_pack_start(GTK_BOX(page), heading("My words"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page),
                       note("Names and words the word list does not know. One per line: the "
                            "Nepali word, then the Latin spellings you type for it, separated by "
                            "spaces. For example:  ऋचिका richika"),
                       FALSE, FALSE, 0);
    state.editor = gtk_text_view_new();
    gtk_style_context_add_class(gtk_widget_get_style_context(state.editor), "vantoli-editor");
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scroller), state.editor);
    gtk_box_pack_start(GTK_BOX(page), scroller, TRUE, TRUE, 4);

    GtkWidget* save = gtk_button_new_with_mnemonic("_Save my words");
    g_signal_connect(save, "clicked", G_CALLBACK(on_save), &state);
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
    gtk_box_pack_start(GTK_BOX(row), save, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), row, FALSE, FALSE, 0);
    // Under the button: what a save says may take a line for each line it tells about.
    state.save_result = note("");
    gtk_box_pack_start(GTK_BOX(page), state.save_result, FALSE, FALSE, 0);
    return page;
}

void load_my_words(PreferencesState& state) {
    MyWordsShown shown;
    // Without a data folder the editor is filled from a default MyWordsShown.
    if (state.folder) {
        FolderMyWords file(*state.folder / linuxbase::kMyWordsFile);
        shown = load_my_words_file(file);
    }
    gtk_text_buffer_set_text(buffer(state), shown.text.c_str(),
                             static_cast<gint>(shown.text.size()));
    // Setting the text marks the buffer as changed. Without this reset, leaving the page would
    // write the file although the user had typed nothing.
    gtk_text_buffer_set_modified(buffer(state), FALSE);
    if (!shown.problem.empty())
        set_label_text(state.save_result, shown.problem);
}

bool save_my_words(PreferencesState& state, bool forced) {
    // True here means that no edit is waiting, which lets on_delete close the window.
    if (!forced && !gtk_text_buffer_get_modified(buffer(state)))
        return true;
    // The file gets LF line ends, as the Windows settings program writes it.
    const std::string text = crlf_to_lf(editor_text(state));
    // On failure the text stays marked as changed, so leaving the page or
    // closing the window tries again.
    if (!state.folder || !linuxbase::make_data_folder(*state.folder) ||
        !linuxbase::replace_file(*state.folder / linuxbase::kMyWordsFile, text)) {
        set_label_text(state.save_result, kCouldNotSave);
        return false;
    }
    // Reached only once the new file is in place, so the next unforced save has nothing to do
    // until the text is edited again.
    gtk_text_buffer_set_modified(buffer(state), FALSE);
    set_label_text(state.save_result, my_words_saved_text(text));
    return true;
}

}  // namespace vantoli::preferences
