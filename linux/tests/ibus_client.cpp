// SPDX-License-Identifier: GPL-3.0-or-later
#include "ibus_client.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

namespace vantoli::ibus::test {
namespace {

// Plays an application towards a running IBus daemon and, after become_panel, the desktop's panel
// as well. The constructor connects, makes one input context and attaches the handlers, which
// store what the daemon sends in the object they get as `self`. Those handlers run while the
// default main context is iterated, which drain and wait_until do, so a test acts, waits and then
// reads. An engine has to be chosen with start_engine or use_engine before keys can reach it. The
// functions at the end look through /proc for the engine's process.
constexpr guint kCapabilities = IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_AUXILIARY_TEXT |
                                IBUS_CAP_LOOKUP_TABLE | IBUS_CAP_FOCUS | IBUS_CAP_PROPERTY;

IbusClient& client(gpointer self) {
    return *static_cast<IbusClient*>(self);
}

// A missing text and a text without a string both become "".
std::string text_of(IBusText* text) {
    const gchar* s = text != nullptr ? ibus_text_get_text(text) : nullptr;
    return s != nullptr ? s : "";
}

struct KeyOf {
    std::uint32_t keyval;
    bool shift;
};

// Other printable ASCII characters use their own code as the key value, with Shift as on a US
// keyboard: '1' goes without it and '!' with it.
KeyOf key_of(char c) {
    if (c == ' ')
        return {IBUS_KEY_space, false};
    const bool shift = (c >= 'A' && c <= 'Z') ||
                       std::string_view("~!@#$%^&*()_+{}|:\"<>?").find(c) != std::string_view::npos;
    return {static_cast<std::uint32_t>(static_cast<unsigned char>(c)), shift};
}

}  // namespace

IbusClient::IbusClient() {
    ibus_init();
    bus_ = ibus_bus_new();
    wait_until([&] { return ibus_bus_is_connected(bus_) != FALSE; });
    // Without a connection the constructor ends here and context_ stays null, which the destructor
    // allows for.
    if (!ibus_bus_is_connected(bus_))
        return;
    context_ = ibus_bus_create_input_context(bus_, "vantoli-test");
    if (context_ == nullptr)
        return;
    // Surrounding text is left out of the starting set; set_text_before adds it when a test needs
    // it.
    ibus_input_context_set_capabilities(context_, kCapabilities);
    g_signal_connect(context_, "commit-text", G_CALLBACK(on_commit), this);
    g_signal_connect(context_, "update-preedit-text", G_CALLBACK(on_preedit), this);
    g_signal_connect(context_, "hide-preedit-text", G_CALLBACK(on_hide_preedit), this);
    g_signal_connect(context_, "update-lookup-table", G_CALLBACK(on_table), this);
    g_signal_connect(context_, "hide-lookup-table", G_CALLBACK(on_hide_table), this);
    g_signal_connect(context_, "show-lookup-table", G_CALLBACK(on_show_table), this);
    g_signal_connect(context_, "update-auxiliary-text", G_CALLBACK(on_aux), this);
    g_signal_connect(context_, "hide-auxiliary-text", G_CALLBACK(on_hide_aux), this);
    g_signal_connect(context_, "register-properties", G_CALLBACK(on_register_properties), this);
    g_signal_connect(context_, "update-property", G_CALLBACK(on_property), this);
}

IbusClient::~IbusClient() {
    // The daemon aborts when a message it is still sending to a connection
    // meets that connection closing (an assertion in its message filter), and
    // destroying a context makes it send a burst of signals. So the context
    // is destroyed with a call that waits, and one more call through the
    // daemon's queue makes sure that burst has gone out before the bus closes.
    if (context_ != nullptr) {
        // Goes first, so that the signals the destruction causes do not reach an object that is
        // being torn down.
        g_signal_handlers_disconnect_by_data(context_, this);
        // With `own` cleared, ibus_proxy_destroy further down sends no second Destroy for a
        // context that is already gone.
        IBUS_PROXY(context_)->own = FALSE;
        if (GVariant* reply = g_dbus_proxy_call_sync(
                G_DBUS_PROXY(context_), "org.freedesktop.IBus.Service.Destroy", nullptr,
                G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr))
            g_variant_unref(reply);
    }
    if (panel_ != nullptr)
        ibus_bus_release_name(panel_bus_, IBUS_SERVICE_PANEL);
    // The answer is of no interest, only the round trip. Without become_panel the first pointer is
    // null and is skipped.
    for (IBusBus* bus : {panel_bus_, bus_}) {
        if (bus != nullptr && ibus_bus_is_connected(bus))
            ibus_bus_name_has_owner(bus, IBUS_SERVICE_IBUS);
    }
    // Handles what those calls brought in while the proxies and buses still exist.
    drain();
    if (context_ != nullptr) {
        ibus_proxy_destroy(IBUS_PROXY(context_));
        g_object_unref(context_);
    }
    if (panel_ != nullptr) {
        ibus_object_destroy(IBUS_OBJECT(panel_));
        g_object_unref(panel_);
        g_object_unref(panel_bus_);
    }
    if (bus_ != nullptr)
        g_object_unref(bus_);
}

// Succeeds only when the context reports an engine and engine_pid finds its process, so it depends
// on the environment variables read there.
bool IbusClient::start_engine(const char* name) {
    // As the desktop does when the user picks the engine: it becomes the
    // global engine, which the focused context then uses. A daemon that has
    // only just seen the engine program end may lose a request (it then
    // waits for a factory that never comes), and an engine started by hand
    // may not have registered yet, so the request is made again until the
    // engine answers or the time is up.
    focus_in();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
        bool answered = false;
        // The callback sets the flag on success and on failure alike; whether the engine is there
        // is decided by the check below, which gets half a second before the next request.
        ibus_bus_set_global_engine_async(
            bus_, name, 3000, nullptr,
            [](GObject*, GAsyncResult*, gpointer done) { *static_cast<bool*>(done) = true; },
            &answered);
        wait_until([&] { return answered; });
        if (wait_until([&] { return has_engine() && engine_pid() != 0; },
                       std::chrono::milliseconds(500)))
            return true;
    }
    return false;
}

// Asks with a blocking call and does not look for a process, so it also works for an engine other
// than the one engine_pid searches for.
bool IbusClient::use_engine(const char* name) {
    focus_in();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
        ibus_bus_set_global_engine(bus_, name);
        if (wait_until([&] { return has_engine(); }, std::chrono::milliseconds(500)))
            return true;
    }
    return false;
}

// Tells whether the context has an engine, not which one. The description is handed over to the
// caller, so it is released here.
bool IbusClient::has_engine() {
    IBusEngineDesc* desc = ibus_input_context_get_engine(context_);
    if (desc == nullptr)
        return false;
    g_object_unref(desc);
    return true;
}

bool IbusClient::engine_on_bus() {
    return ibus_bus_name_has_owner(bus_, "org.freedesktop.IBus.Vantoli") != FALSE;
}

void IbusClient::focus_in() {
    ibus_input_context_focus_in(context_);
}

void IbusClient::focus_out() {
    ibus_input_context_focus_out(context_);
}

void IbusClient::reset() {
    ibus_input_context_reset(context_);
}

void IbusClient::set_text_before(const std::string& before) {
    // This sets the whole capability set anew, so it replaces what set_capabilities gave before.
    ibus_input_context_set_capabilities(context_, kCapabilities | IBUS_CAP_SURROUNDING_TEXT);
    // Counted in characters: "घर" is 6 bytes but gives 2. Caret and anchor are the same, so there
    // is no selection.
    const auto caret = static_cast<guint>(g_utf8_strlen(before.c_str(), -1));
    ibus_input_context_set_surrounding_text(context_, ibus_text_new_from_string(before.c_str()),
                                            caret, caret);
    drain();
}

void IbusClient::set_purpose(IBusInputPurpose purpose, unsigned hints) {
    ibus_input_context_set_content_type(context_, static_cast<guint>(purpose), hints);
}

void IbusClient::set_capabilities(unsigned capabilities) {
    ibus_input_context_set_capabilities(context_, capabilities);
}

void IbusClient::become_panel() {
    // A click on a row reaches the engine from the panel: the test becomes the
    // panel, and the daemon tells it which context has the focus.
    panel_bus_ = ibus_bus_new();
    panel_ = ibus_panel_service_new(ibus_bus_get_connection(panel_bus_));
    ibus_bus_request_name(panel_bus_, IBUS_SERVICE_PANEL, 0);
    // Leaving and entering again makes the daemon announce the focus once more, now to the new
    // panel.
    focus_out();
    focus_in();
    // The condition never holds, so this is a plain wait of 200 ms during which arriving messages
    // are still handled.
    wait_until([] { return false; }, std::chrono::milliseconds(200));
}

void IbusClient::click_candidate(unsigned index) {
    // Button 1 with no modifiers. Needs become_panel first, as panel_ is null until then.
    ibus_panel_service_candidate_clicked(panel_, index, 1, 0);
}

void IbusClient::activate_property(const char* name, unsigned state) {
    ibus_input_context_property_activate(context_, name, state);
}

bool IbusClient::press(std::uint32_t keyval, std::uint32_t state,
                       std::chrono::steady_clock::duration* answered) {
    const auto start = std::chrono::steady_clock::now();
    // The call waits for the engine's answer, so the time taken around it is that of the press
    // alone.
    const bool taken = ibus_input_context_process_key_event(context_, keyval, 0, state) != FALSE;
    if (answered != nullptr)
        *answered = std::chrono::steady_clock::now() - start;
    // The release repeats the key and its modifiers with the release bit added, and its answer is
    // not used.
    ibus_input_context_process_key_event(context_, keyval, 0, state | IBUS_RELEASE_MASK);
    drain();
    return taken;
}

// `answered` is overwritten for each character and ends with the time of the last press.
void IbusClient::type(const std::string& text, std::chrono::steady_clock::duration* answered) {
    for (char c : text) {
        const KeyOf key = key_of(c);
        press(key.keyval, key.shift ? IBUS_SHIFT_MASK : 0, answered);
    }
}

bool IbusClient::wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // Tested again right after the messages are handled, so a signal that has just arrived is
        // noticed without another 10 ms of sleep.
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Handles only what has already arrived and does not wait for more.
void IbusClient::drain() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

std::string IbusClient::take_committed() {
    return std::exchange(committed_, std::string());
}

void IbusClient::on_commit(IBusInputContext*, IBusText* text, gpointer self) {
    client(self).committed_ += text_of(text);
}

void IbusClient::on_preedit(IBusInputContext*, IBusText* text, guint, gboolean visible,
                            gpointer self) {
    IbusClient& c = client(self);
    c.preedit_ = text_of(text);
    c.preedit_visible_ = visible != FALSE;
    // Cleared first, so that an underline from the previous preedit does not carry over.
    c.preedit_underlined_ = false;
    if (IBusAttrList* attributes = text != nullptr ? text->attrs : nullptr) {
        for (guint i = 0; IBusAttribute* a = ibus_attr_list_get(attributes, i); ++i) {
            // One single-line underline must span the whole text, counted in characters. For
            // "मेरी", with length 4, a range of 0 to 4 counts; 0 to 3 does not, nor do two ranges
            // of 0 to 2 and 2 to 4.
            if (ibus_attribute_get_attr_type(a) == IBUS_ATTR_TYPE_UNDERLINE &&
                ibus_attribute_get_value(a) == IBUS_ATTR_UNDERLINE_SINGLE &&
                ibus_attribute_get_start_index(a) == 0 &&
                ibus_attribute_get_end_index(a) == ibus_text_get_length(text))
                c.preedit_underlined_ = true;
        }
    }
}

void IbusClient::on_hide_preedit(IBusInputContext*, gpointer self) {
    // The text itself is kept; only its visibility changes.
    client(self).preedit_visible_ = false;
}

void IbusClient::on_table(IBusInputContext*, IBusLookupTable* table, gboolean visible,
                          gpointer self) {
    IbusClient& c = client(self);
    // Counted so that a test can tell how often the table was sent, even when its contents stay
    // the same.
    ++c.table_updates_;
    c.candidates_.clear();
    c.labels_.clear();
    for (guint i = 0; i < ibus_lookup_table_get_number_of_candidates(table); ++i) {
        c.candidates_.push_back(text_of(ibus_lookup_table_get_candidate(table, i)));
        // Rows without a label add nothing, so labels_ can be shorter than candidates_.
        if (IBusText* label = ibus_lookup_table_get_label(table, i))
            c.labels_.push_back(text_of(label));
    }
    c.cursor_ = ibus_lookup_table_get_cursor_pos(table);
    c.table_vertical_ = ibus_lookup_table_get_orientation(table) == IBUS_ORIENTATION_VERTICAL;
    c.table_visible_ = visible != FALSE;
}

void IbusClient::on_hide_table(IBusInputContext*, gpointer self) {
    client(self).table_visible_ = false;
    ++client(self).table_hides_;
}

void IbusClient::on_aux(IBusInputContext*, IBusText* text, gboolean visible, gpointer self) {
    client(self).aux_text_ = text_of(text);
    client(self).aux_visible_ = visible != FALSE;
}

void IbusClient::on_hide_aux(IBusInputContext*, gpointer self) {
    client(self).aux_visible_ = false;
}

void IbusClient::on_show_table(IBusInputContext*, gpointer self) {
    client(self).table_visible_ = true;
}

// Records the state under the property's key, then does the same for the entries of its submenu,
// to any depth. A later report overwrites the same key, and keys that are not mentioned keep their
// last state.
void IbusClient::note_property(IBusProperty* property) {
    property_states_[ibus_property_get_key(property)] = ibus_property_get_state(property);
    if (std::string_view(ibus_property_get_key(property)) == "InputMode")
        input_mode_symbol_ = text_of(ibus_property_get_symbol(property));
    if (IBusPropList* sub = ibus_property_get_sub_props(property)) {
        for (guint i = 0; IBusProperty* entry = ibus_prop_list_get(sub, i); ++i)
            note_property(entry);
    }
}

void IbusClient::on_register_properties(IBusInputContext*, IBusPropList* list, gpointer self) {
    for (guint i = 0; IBusProperty* entry = ibus_prop_list_get(list, i); ++i)
        client(self).note_property(entry);
}

void IbusClient::on_property(IBusInputContext*, IBusProperty* property, gpointer self) {
    client(self).note_property(property);
}

// Returns the pid of a live process whose executable is `program`, or 0 for none; with several
// matches the last one read wins. The comparison is with the target of the exe link, so `program`
// must be the full, resolved path.
int running_program(const std::string& program, int parent_pid) {
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return 0;
    int found = 0;
    while (dirent* entry = readdir(proc)) {
        const int pid = std::atoi(entry->d_name);
        // Names such as "self" or "meminfo" become 0 and are passed over.
        if (pid <= 0)
            continue;
        const std::string base = "/proc/" + std::string(entry->d_name);
        char exe[4096] = {};
        // readlink adds no terminator, so the length it returns marks the end of the path. It
        // fails for processes this user may not inspect, and those are skipped.
        const ssize_t n = readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
        if (n <= 0 || std::string(exe, static_cast<std::size_t>(n)) != program)
            continue;
        std::ifstream stat(base + "/stat");
        std::string pid_field, name, state;
        int parent = 0;
        // The line begins like "412 (engine) S 97", which gives the state S and the parent 97.
        stat >> pid_field >> name >> state >> parent;
        // A parent_pid of 0 accepts any parent. A process in state Z has ended and only waits to
        // be collected, so it does not count as running.
        if ((parent_pid == 0 || parent == parent_pid) && state != "Z")
            found = pid;
    }
    closedir(proc);
    return found;
}

int engine_pid() {
    const char* engine = std::getenv("VANTOLI_TEST_ENGINE");
    // The daemon started it, or a test that started it by hand; only that
    // parent's child counts, as a package test may run another engine.
    const char* parent_pid = std::getenv("VANTOLI_ENGINE_PARENT_PID");
    // Both variables are needed; without them the answer is 0, which start_engine takes as "not
    // running yet".
    if (engine == nullptr || parent_pid == nullptr)
        return 0;
    return running_program(engine, std::atoi(parent_pid));
}

}  // namespace vantoli::ibus::test
