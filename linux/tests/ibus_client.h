// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ibus.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantoli::ibus::test {

// A program's side of IBus, as a GTK text field would speak it: one input
// context on the daemon of the test session, with everything the engine sends
// back recorded.
class IbusClient {
  public:
    IbusClient();
    IbusClient(const IbusClient&) = delete;
    IbusClient& operator=(const IbusClient&) = delete;
    ~IbusClient();

    bool connected() const { return context_ != nullptr; }
    // Selects the engine and gives the context the focus; true once the
    // engine answers keys.
    bool start_engine(const char* name = "vantoli");
    // Selects an engine of any program and gives the context the focus; true
    // once the daemon has put it on the context.
    bool use_engine(const char* name);
    // Whether the daemon has an engine on the context.
    bool has_engine();
    // Whether the engine program holds its name on the bus.
    bool engine_on_bus();
    void focus_in();
    void focus_out();
    void reset();
    void set_purpose(IBusInputPurpose purpose, unsigned hints = 0);
    // Says the program gives its text around the caret, and gives `before`
    // as the text before it, with the caret at its end.
    void set_text_before(const std::string& before);
    // What the context shows itself; the daemon sends the rest to the panel.
    void set_capabilities(unsigned capabilities);
    // Takes the panel's place on the bus, so that it can click candidates.
    void become_panel();
    void click_candidate(unsigned index);
    void activate_property(const char* name, unsigned state);

    // One key press and its release; true when the engine took the press.
    // `answered`, when given, gets the time the press took to be answered.
    bool press(std::uint32_t keyval, std::uint32_t state = 0,
               std::chrono::steady_clock::duration* answered = nullptr);
    // Presses the keys of plain ASCII text, Shift where the text has it.
    void type(const std::string& text, std::chrono::steady_clock::duration* answered = nullptr);

    // Runs the main loop until `done` holds or the time is up.
    bool wait_until(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Takes every message that has already arrived.
    void drain();

    std::string take_committed();
    const std::string& committed() const { return committed_; }
    const std::string& preedit() const { return preedit_; }
    bool preedit_visible() const { return preedit_visible_; }
    bool preedit_underlined() const { return preedit_underlined_; }
    const std::vector<std::string>& candidates() const { return candidates_; }
    const std::vector<std::string>& labels() const { return labels_; }
    unsigned cursor() const { return cursor_; }
    bool table_visible() const { return table_visible_; }
    bool table_vertical() const { return table_vertical_; }
    int table_updates() const { return table_updates_; }
    int table_hides() const { return table_hides_; }
    // The auxiliary text: the typed letters above the list, or the hint after a switch.
    const std::string& aux_text() const { return aux_text_; }
    bool aux_visible() const { return aux_visible_; }
    // Property key -> state, and the symbol of the Nepali/English entry.
    const std::map<std::string, unsigned>& property_states() const { return property_states_; }
    const std::string& input_mode_symbol() const { return input_mode_symbol_; }

  private:
    static void on_commit(IBusInputContext*, IBusText* text, gpointer self);
    static void on_preedit(IBusInputContext*, IBusText* text, guint cursor, gboolean visible,
                           gpointer self);
    static void on_hide_preedit(IBusInputContext*, gpointer self);
    static void on_table(IBusInputContext*, IBusLookupTable* table, gboolean visible,
                         gpointer self);
    static void on_hide_table(IBusInputContext*, gpointer self);
    static void on_show_table(IBusInputContext*, gpointer self);
    static void on_aux(IBusInputContext*, IBusText* text, gboolean visible, gpointer self);
    static void on_hide_aux(IBusInputContext*, gpointer self);
    static void on_register_properties(IBusInputContext*, IBusPropList* list, gpointer self);
    static void on_property(IBusInputContext*, IBusProperty* property, gpointer self);
    void note_property(IBusProperty* property);

    IBusBus* bus_ = nullptr;
    IBusInputContext* context_ = nullptr;
    IBusBus* panel_bus_ = nullptr;
    IBusPanelService* panel_ = nullptr;
    std::string committed_;
    std::string preedit_;
    bool preedit_visible_ = false;
    bool preedit_underlined_ = false;
    std::vector<std::string> candidates_;
    std::vector<std::string> labels_;
    unsigned cursor_ = 0;
    bool table_visible_ = false;
    bool table_vertical_ = false;
    int table_updates_ = 0;
    int table_hides_ = 0;
    std::string aux_text_;
    bool aux_visible_ = false;
    std::map<std::string, unsigned> property_states_;
    std::string input_mode_symbol_;
};

// The process id of a running program (the child of `parent_pid`, unless 0), or 0.
int running_program(const std::string& program, int parent_pid = 0);
// The process id of the running engine program, or 0.
int engine_pid();

}  // namespace vantoli::ibus::test
