// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gio.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantoli::fcitx5::test {

// Fcitx's capability bits a client sends.
inline constexpr std::uint64_t kCapPreedit = 1ull << 1;
inline constexpr std::uint64_t kCapPassword = 1ull << 3;
inline constexpr std::uint64_t kCapFormattedPreedit = 1ull << 4;
inline constexpr std::uint64_t kCapSurroundingText = 1ull << 6;
inline constexpr std::uint64_t kCapClientSideInputPanel = 1ull << 39;
// X modifier bits, as Fcitx reads them.
inline constexpr std::uint32_t kShift = 1u << 0;
inline constexpr std::uint32_t kControl = 1u << 2;

// A program's side of Fcitx 5's D-Bus frontend: one input context on the
// Fcitx of the test session, which the program draws itself (the panel's
// contents arrive as signals), with everything Fcitx sends recorded.
class FcitxClient {
  public:
    FcitxClient();
    FcitxClient(const FcitxClient&) = delete;
    FcitxClient& operator=(const FcitxClient&) = delete;
    ~FcitxClient();

    // Whether Fcitx holds its name on the bus (asked without starting it).
    bool fcitx_on_bus();
    void quit_fcitx();
    // Makes the input context with these capabilities and gives it the focus.
    bool create_context(std::uint64_t capabilities = kCapPreedit | kCapFormattedPreedit |
                                                     kCapClientSideInputPanel);
    void set_capabilities(std::uint64_t capabilities);
    void focus_in();
    void focus_out();
    // Gives `before` as the text around the caret, with the caret at its end.
    void set_text_before(const std::string& before);
    // Makes `name` the context's input method; true once Fcitx says it is.
    bool use_input_method(const std::string& name);
    void select_candidate(int index);

    // One key press and its release; true when the press was taken.
    // `answered`, when given, gets the time the press took to be answered.
    bool press(std::uint32_t keysym, std::uint32_t state = 0,
               std::chrono::steady_clock::duration* answered = nullptr);
    // Presses the keys of plain ASCII text, Shift where the text has it.
    void type(const std::string& text, std::chrono::steady_clock::duration* answered = nullptr);

    bool wait_until(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Takes what has arrived, after a round trip through Fcitx's queue.
    void settle();

    std::string take_committed();
    const std::string& committed() const { return committed_; }
    const std::string& preedit() const { return preedit_; }
    bool preedit_underlined() const { return preedit_underlined_; }
    const std::string& aux_up() const { return aux_up_; }
    const std::vector<std::string>& candidates() const { return candidates_; }
    const std::vector<std::string>& labels() const { return labels_; }
    int cursor() const { return cursor_; }
    int layout() const { return layout_; }
    const std::string& input_method() const { return input_method_; }

  private:
    static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                          const gchar* name, GVariant* parameters, gpointer self);
    void note(const std::string& name, GVariant* parameters);
    GVariant* call(const char* interface, const char* object, const char* method,
                   GVariant* parameters);
    void call_context(const char* method, GVariant* parameters = nullptr);

    GDBusConnection* bus_ = nullptr;
    std::string path_;
    guint subscription_ = 0;
    std::string committed_;
    std::string preedit_;
    bool preedit_underlined_ = false;
    std::string aux_up_;
    std::vector<std::string> candidates_;
    std::vector<std::string> labels_;
    int cursor_ = -1;
    int layout_ = 0;
    std::string input_method_;
};

// The desktop panel's side of Fcitx's panel protocol (its "kimpanel"
// addon): it holds the panel's name, hears the status entries of the focused
// field, and triggers them as a click in the panel's menu does.
class FcitxPanel {
  public:
    FcitxPanel();
    FcitxPanel(const FcitxPanel&) = delete;
    FcitxPanel& operator=(const FcitxPanel&) = delete;
    ~FcitxPanel();

    // Takes the panel's name and tells Fcitx that a panel is there.
    bool start();
    void trigger(const std::string& property);
    // The entries as Fcitx last listed or updated them, each
    // "key:label:icon:tip:hints".
    const std::vector<std::string>& properties() const { return properties_; }
    // The entry with that key, or "".
    std::string property(const std::string& key) const;

  private:
    static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                          const gchar* name, GVariant* parameters, gpointer self);
    void emit(const char* name, GVariant* parameters);

    GDBusConnection* bus_ = nullptr;
    guint subscription_ = 0;
    std::vector<std::string> properties_;
};

// Starts fcitx5 for the test session as the environment sets it up, and
// stops it when it goes. Only the addons the tests need run.
class FcitxProcess {
  public:
    FcitxProcess();
    FcitxProcess(const FcitxProcess&) = delete;
    FcitxProcess& operator=(const FcitxProcess&) = delete;
    ~FcitxProcess() { stop(); }

    // Starts it with the addon of that name besides Fcitx's own.
    bool start(const std::string& addon = "vantoli");
    void stop();

  private:
    GPid pid_ = 0;
};

}  // namespace vantoli::fcitx5::test
