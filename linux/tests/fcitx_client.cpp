// SPDX-License-Identifier: GPL-3.0-or-later
#include "fcitx_client.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace vantoli::fcitx5::test {
namespace {

// Drives Fcitx 5 over the session bus in three roles: as an application with an input context, as
// the desktop's panel, and as the parent of the fcitx5 process. Requests go out as blocking D-Bus
// calls, but what Fcitx sends on its own comes as signals, which are delivered only while the
// default main context is iterated, in wait_until and settle. FcitxClient::note turns those
// signals into the fields the accessors return, so a test acts, lets things settle and then looks.
// Keys, focus and text go to the object path that create_context stores, so it has to succeed
// first.
constexpr char kService[] = "org.fcitx.Fcitx5";
constexpr char kInputMethod[] = "org.fcitx.Fcitx.InputMethod1";
constexpr char kInputContext[] = "org.fcitx.Fcitx.InputContext1";
constexpr char kController[] = "org.fcitx.Fcitx.Controller1";
// This is 8, tested as a bit, so a piece may carry other format bits beside it.
constexpr int kUnderline = 1 << 3;
constexpr std::uint32_t kSpace = 0x20;

struct KeyOf {
    std::uint32_t keysym;
    bool shift;
};

// Printable ASCII characters have keysyms equal to their codes, so 'a' gives 0x61 without Shift
// and 'A' gives 0x41 with it. Which punctuation needs Shift follows the US layout. The cast
// through unsigned char keeps a byte above 0x7f from turning into a huge sign-extended number.
KeyOf key_of(char c) {
    const bool shift = (c >= 'A' && c <= 'Z') ||
                       std::string_view("~!@#$%^&*()_+{}|:\"<>?").find(c) != std::string_view::npos;
    return {c == ' ' ? kSpace : static_cast<std::uint32_t>(static_cast<unsigned char>(c)), shift};
}

// The text of an a(si) formatted text, and whether all of it is underlined.
std::string formatted_text(GVariant* parts, bool* underlined = nullptr) {
    std::string text;
    // An empty list starts as false, so a preedit with no pieces does not count as underlined.
    bool all_underlined = g_variant_n_children(parts) > 0;
    GVariantIter iter;
    g_variant_iter_init(&iter, parts);
    const gchar* piece = nullptr;
    gint format = 0;
    // "&s" lends a pointer into `parts`, so nothing is freed here and the text is copied at once.
    while (g_variant_iter_next(&iter, "(&si)", &piece, &format)) {
        text += piece;
        // One plain piece settles it for good: formats 8 and 8 give true, 8 and 0 give false.
        all_underlined = all_underlined && (format & kUnderline) != 0;
    }
    if (underlined != nullptr)
        *underlined = all_underlined;
    return text;
}

bool exited_within(GPid pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        // WNOWAIT leaves the ended child in place, so that stop() can still collect it with
        // waitpid. With WNOHANG the call also returns 0 while the child is running, and si_pid
        // then stays 0, which is why the pid is compared.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return true;
        g_usleep(10'000);
    }
    return false;
}

}  // namespace

FcitxClient::FcitxClient() {
    // GLib hands out one shared session connection and adds a reference for each caller. Where
    // there is no bus the pointer stays null, and create_context then returns false.
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

FcitxClient::~FcitxClient() {
    if (bus_ == nullptr)
        return;
    // The subscription holds `this` as its user data, so it must end before the object does. It
    // ends before DestroyIC, so nothing that call sets off is recorded.
    if (subscription_ != 0)
        g_dbus_connection_signal_unsubscribe(bus_, subscription_);
    if (!path_.empty())
        call_context("DestroyIC");
    g_object_unref(bus_);
}

bool FcitxClient::fcitx_on_bus() {
    GVariant* reply = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "NameHasOwner",
                           g_variant_new("(s)", kService));
    // A failed question counts as "not there", which lets wait_until go on asking.
    if (reply == nullptr)
        return false;
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned != FALSE;
}

GVariant* FcitxClient::call(const char* interface, const char* object, const char* method,
                            GVariant* parameters) {
    // The match is exact on purpose: settle() uses "org.freedesktop.DBus.Peer", which is not
    // equal, so its Ping goes to Fcitx and not to the bus daemon.
    const bool to_bus = std::string_view(interface) == "org.freedesktop.DBus";
    // Blocks for at most five seconds and drops the error, so null is the one sign of failure. A
    // reply belongs to the caller, who unrefs it, while floating `parameters` are consumed by the
    // call.
    return g_dbus_connection_call_sync(bus_, to_bus ? "org.freedesktop.DBus" : kService, object,
                                       interface, method, parameters, nullptr,
                                       G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, nullptr);
}

// For calls whose reply carries nothing of use; a failure goes unreported to the caller.
void FcitxClient::call_context(const char* method, GVariant* parameters) {
    if (GVariant* reply = call(kInputContext, path_.c_str(), method, parameters))
        g_variant_unref(reply);
}

bool FcitxClient::create_context(std::uint64_t capabilities) {
    if (bus_ == nullptr || !wait_until([&] { return fcitx_on_bus(); }))
        return false;
    GVariantBuilder info;
    g_variant_builder_init(&info, G_VARIANT_TYPE("a(ss)"));
    g_variant_builder_add(&info, "(ss)", "program", "vantoli-test");
    GVariant* reply = call(kInputMethod, "/org/freedesktop/portal/inputmethod",
                           "CreateInputContext", g_variant_new("(a(ss))", &info));
    if (reply == nullptr)
        return false;
    const gchar* path = nullptr;
    // "&o" points into the reply, so the path is copied before the unref below. The second value,
    // the byte array, is skipped.
    g_variant_get(reply, "(&o@ay)", &path, nullptr);
    path_ = path;
    g_variant_unref(reply);
    // Subscribed before the capabilities and the focus are sent, so that the signals those calls
    // bring are recorded too. The path filter keeps out the signals of other contexts.
    subscription_ = g_dbus_connection_signal_subscribe(
        bus_, kService, kInputContext, nullptr, path_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        &FcitxClient::on_signal, this, nullptr);
    set_capabilities(capabilities);
    focus_in();
    return true;
}

void FcitxClient::quit_fcitx() {
    if (GVariant* reply = call(kController, "/controller", "Exit", nullptr))
        g_variant_unref(reply);
}

void FcitxClient::set_capabilities(std::uint64_t capabilities) {
    call_context("SetCapability", g_variant_new("(t)", capabilities));
}

void FcitxClient::focus_in() {
    call_context("FocusIn");
    settle();
}

void FcitxClient::set_text_before(const std::string& before) {
    // The caret counts characters and not bytes: "मेरी" is 12 bytes but 4 characters, so it gives
    // 4. The same number passed for cursor and anchor means that nothing is selected.
    const auto caret = static_cast<guint32>(g_utf8_strlen(before.c_str(), -1));
    call_context("SetSurroundingText", g_variant_new("(suu)", before.c_str(), caret, caret));
    settle();
}

void FcitxClient::focus_out() {
    call_context("FocusOut");
    settle();
}

bool FcitxClient::use_input_method(const std::string& name) {
    if (GVariant* reply =
            call(kController, "/controller", "SetCurrentIM", g_variant_new("(s)", name.c_str())))
        g_variant_unref(reply);
    // The reply alone does not change input_method_; only a CurrentIM signal does. If that name is
    // already recorded, this returns true at once.
    return wait_until([&] { return input_method_ == name; });
}

void FcitxClient::select_candidate(int index) {
    call_context("SelectCandidate", g_variant_new("(i)", index));
    settle();
}

bool FcitxClient::press(std::uint32_t keysym, std::uint32_t state,
                        std::chrono::steady_clock::duration* answered) {
    const auto start = std::chrono::steady_clock::now();
    // The FALSE marks a press and the TRUE below a release. Only the press is timed, and an
    // unanswered press counts as not taken.
    GVariant* reply = call(kInputContext, path_.c_str(), "ProcessKeyEvent",
                           g_variant_new("(uuubu)", keysym, 0u, state, FALSE, 0u));
    if (answered != nullptr)
        *answered = std::chrono::steady_clock::now() - start;
    gboolean taken = FALSE;
    if (reply != nullptr) {
        g_variant_get(reply, "(b)", &taken);
        g_variant_unref(reply);
    }
    // The release is sent whether or not the press was taken, so that no key is left held down for
    // the next one.
    call_context("ProcessKeyEvent", g_variant_new("(uuubu)", keysym, 0u, state, TRUE, 0u));
    settle();
    return taken != FALSE;
}

// Shift goes along as a modifier bit, without a key event of its own. `answered` is overwritten at
// each character and ends with the time of the last one.
void FcitxClient::type(const std::string& text, std::chrono::steady_clock::duration* answered) {
    for (const char c : text) {
        const KeyOf key = key_of(c);
        press(key.keysym, key.shift ? kShift : 0, answered);
    }
}

// The condition is tested before the deadline, so one that already holds succeeds even with a
// limit of zero. Passing nullptr iterates the default context, so the signal handlers run here, on
// the calling thread, between two tests of `done`.
bool FcitxClient::wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        g_usleep(10'000);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }
    return true;
}

// Fcitx draws the panel after the event that changed it: a call made after
// that is answered after the panel's signals have gone out.
void FcitxClient::settle() {
    // D-Bus keeps the messages of one sender in order, so once the reply is here, the signals sent
    // before it are already queued in this process. The loop below then hands them to note().
    if (GVariant* reply = call("org.freedesktop.DBus.Peer", "/controller", "Ping", nullptr))
        g_variant_unref(reply);
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

std::string FcitxClient::take_committed() {
    // Leaves committed_ empty, so the next call returns only what was committed since this one.
    return std::exchange(committed_, std::string());
}

void FcitxClient::on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                            const gchar* name, GVariant* parameters, gpointer self) {
    static_cast<FcitxClient*>(self)->note(name, parameters);
}

// Committed text adds up until it is taken, while the preedit, the auxiliary text and the
// candidates are replaced by each signal that brings them. Signals with other names are ignored.
void FcitxClient::note(const std::string& name, GVariant* parameters) {
    if (name == "CommitString") {
        const gchar* text = nullptr;
        g_variant_get(parameters, "(&s)", &text);
        committed_ += text;
    } else if (name == "UpdateFormattedPreedit") {
        GVariant* parts = g_variant_get_child_value(parameters, 0);
        preedit_ = formatted_text(parts, &preedit_underlined_);
        g_variant_unref(parts);
    } else if (name == "UpdateClientSideUI") {
        // Values are picked by position, counted from 0: 2 is the auxiliary text, 4 the list of
        // label and text pairs, 5 the cursor and 6 the layout.
        GVariant* aux = g_variant_get_child_value(parameters, 2);
        aux_up_ = formatted_text(aux);
        g_variant_unref(aux);
        GVariant* list = g_variant_get_child_value(parameters, 4);
        // Each signal brings the whole list, so the old rows go first; an empty list leaves both
        // vectors empty.
        candidates_.clear();
        labels_.clear();
        GVariantIter iter;
        g_variant_iter_init(&iter, list);
        const gchar* label = nullptr;
        const gchar* text = nullptr;
        while (g_variant_iter_next(&iter, "(&s&s)", &label, &text)) {
            labels_.emplace_back(label);
            candidates_.emplace_back(text);
        }
        g_variant_unref(list);
        g_variant_get_child(parameters, 5, "i", &cursor_);
        g_variant_get_child(parameters, 6, "i", &layout_);
    } else if (name == "CurrentIM") {
        const gchar* unique = nullptr;
        g_variant_get_child(parameters, 1, "&s", &unique);
        input_method_ = unique;
    }
}

FcitxPanel::FcitxPanel() {
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

FcitxPanel::~FcitxPanel() {
    if (bus_ == nullptr)
        return;
    if (subscription_ != 0)
        g_dbus_connection_signal_unsubscribe(bus_, subscription_);
    g_object_unref(bus_);
}

bool FcitxPanel::start() {
    if (bus_ == nullptr)
        return false;
    // Listens before taking the name and announcing itself, so that entries sent in answer to
    // PanelCreated are not missed. Any sender is accepted. The handler runs only when something
    // iterates the default main context, which this class does not do itself.
    subscription_ = g_dbus_connection_signal_subscribe(
        bus_, nullptr, "org.kde.kimpanel.inputmethod", nullptr, nullptr, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, &FcitxPanel::on_signal, this, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", "org.kde.impanel", 0u), nullptr,
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (reply == nullptr)
        return false;
    g_variant_unref(reply);
    emit("PanelCreated", nullptr);
    return true;
}

void FcitxPanel::trigger(const std::string& property) {
    emit("TriggerProperty", g_variant_new("(s)", property.c_str()));
}

void FcitxPanel::emit(const char* name, GVariant* parameters) {
    g_dbus_connection_emit_signal(bus_, nullptr, "/org/kde/impanel", "org.kde.impanel", name,
                                  parameters, nullptr);
    // Emitting only queues the signal; the flush waits until it has been written to the bus.
    g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
}

std::string FcitxPanel::property(const std::string& key) const {
    for (const std::string& entry : properties_) {
        // The colon is part of the comparison, so the key "ab" finds "ab:..." but not "abc:...".
        if (entry.compare(0, key.size() + 1, key + ":") == 0)
            return entry;
    }
    return "";
}

void FcitxPanel::on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                           const gchar* name, GVariant* parameters, gpointer self) {
    auto& panel = *static_cast<FcitxPanel*>(self);
    const std::string signal = name;
    if (signal == "RegisterProperties") {
        panel.properties_.clear();
        GVariant* list = g_variant_get_child_value(parameters, 0);
        GVariantIter iter;
        g_variant_iter_init(&iter, list);
        const gchar* entry = nullptr;
        while (g_variant_iter_next(&iter, "&s", &entry))
            panel.properties_.emplace_back(entry);
        g_variant_unref(list);
    } else if (signal == "UpdateProperty") {
        const gchar* entry = nullptr;
        g_variant_get(parameters, "(&s)", &entry);
        const std::string updated = entry;
        // "mode:Label:icon" gives the key "mode"; without a colon the whole entry becomes the key.
        const std::string key = updated.substr(0, updated.find(':'));
        bool replaced = false;
        for (std::string& known : panel.properties_) {
            if (known.compare(0, key.size() + 1, key + ":") == 0) {
                // Replaced in place, so the entries keep their order; an unknown key goes to the
                // end.
                known = updated;
                replaced = true;
            }
        }
        if (!replaced)
            panel.properties_.push_back(updated);
    }
}

FcitxProcess::FcitxProcess() = default;

bool FcitxProcess::start(const std::string& addon) {
    // Everything is disabled first and only these are switched on again. The string must stay
    // alive until the spawn, as argv only points into it.
    const std::string enable = "--enable=dbus,dbusfrontend,keyboard," + addon;
    gchar* argv[] = {const_cast<gchar*>("fcitx5"), const_cast<gchar*>("--disable=all"),
                     const_cast<gchar*>(enable.c_str()), nullptr};
    // Its messages go to a log beside the session's other files.
    const std::string log = std::string(g_get_user_runtime_dir()) + "/fcitx5.log";
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // G_SPAWN_DO_NOT_REAP_CHILD keeps the process a child of this one, which waitid and waitpid in
    // stop() depend on. If the log could not be opened, `out` is -1 and no descriptor is
    // redirected.
    const gboolean started = g_spawn_async_with_fds(
        nullptr, argv, nullptr,
        static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
        &pid_, -1, out, out, nullptr);
    if (out >= 0)
        close(out);
    if (!started)
        return false;
    // The probe makes no context and only asks for the name. If that times out, pid_ is still set,
    // so stop() ends the process all the same.
    FcitxClient probe;
    return probe.wait_until([&] { return probe.fcitx_on_bus(); });
}

void FcitxProcess::stop() {
    // Zero means nothing is running, so the destructor may call this again after an explicit stop.
    if (pid_ == 0)
        return;
    // Asked to quit, Fcitx unloads its addons as it would at the end of a
    // session; a signal only where it does not answer.
    {
        FcitxClient client;
        client.quit_fcitx();
    }
    if (!exited_within(pid_, std::chrono::seconds(5)))
        kill(pid_, SIGKILL);
    // Collects the child in both cases. Until this point its pid cannot be given to another
    // process, so the signal above can only reach this child.
    waitpid(pid_, nullptr, 0);
    g_spawn_close_pid(pid_);
    pid_ = 0;
}

}  // namespace vantoli::fcitx5::test
