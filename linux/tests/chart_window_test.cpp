// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard chart opened from the preferences' Typing page, on a real
// display: which layout it shows first, that every key shows the engine's
// chart, one window however often it is asked for; and its screenshots.

#include "pages.h"
#include "preferences_window.h"

#include "chart/layout_chart.h"
#include "typing_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vantoli::preferences {
namespace {

// Clicks through the real preferences window and its keyboard chart, once for each tested typing
// mode. SetUp stores the mode, loads the settings and opens the window; the test then presses
// buttons, finds widgets by name and compares the key caps with layout_chart. settle() runs the
// waiting GTK events after each action, so that handlers have finished before anything is checked.
// The windows' handlers work on the fixture's state_, so TearDown destroys the window while state_
// still exists.
void settle() {
    while (gtk_events_pending())
        gtk_main_iteration();
}

// Every widget under `widget`, depth first.
void collect(GtkWidget* widget, std::vector<GtkWidget*>& out) {
    out.push_back(widget);
    if (!GTK_IS_CONTAINER(widget))
        return;
    // The list belongs to the caller and is freed below; the widgets in it still belong to the
    // container.
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c != nullptr; c = c->next)
        collect(GTK_WIDGET(c->data), out);
    g_list_free(children);
}

// The pointers hold no references, so they are good only until the widgets are destroyed.
std::vector<GtkWidget*> widgets_of(GtkWidget* root) {
    std::vector<GtkWidget*> all;
    collect(root, all);
    return all;
}

// Gives the first match in depth-first order, `root` included, or nullptr.
GtkWidget* named(GtkWidget* root, const char* name) {
    for (GtkWidget* w : widgets_of(root)) {
        if (g_strcmp0(gtk_widget_get_name(w), name) == 0)
            return w;
    }
    return nullptr;
}

// The texts each key cap shows, by its key's character: the key with Shift and
// without, then the texts with Shift and without.
std::map<char, std::vector<std::string>> shown_keys(GtkWidget* chart) {
    std::map<char, std::vector<std::string>> keys;
    for (GtkWidget* w : widgets_of(chart)) {
        const char* name = gtk_widget_get_name(w);
        // A key cap is a frame named by one character. A frame without a name of its own reports
        // its class name, which is longer, and is passed over.
        if (!GTK_IS_FRAME(w) || std::strlen(name) != 1)
            continue;
        // Two caps with the same name would put eight texts in one entry, which then fails the
        // comparison with four.
        std::vector<std::string>& texts = keys[name[0]];
        for (const char* place : {"shifted-key", "plain-key", "shifted-text", "plain-text"}) {
            GtkWidget* label = named(w, place);
            // A label not found is recorded as "missing", so the failure message shows which of
            // the four places lacks it.
            texts.emplace_back(label != nullptr && GTK_IS_LABEL(label)
                                   ? gtk_label_get_text(GTK_LABEL(label))
                                   : "missing");
        }
    }
    return keys;
}

// Checks both ways: each key of the engine's chart has a cap with the right texts, and the equal
// sizes rule out extra caps or keys sharing a character. The order in `wanted` must be that of
// shown_keys. A failed ASSERT leaves this function only; the calling test goes on.
void expect_shows_chart(GtkWidget* chart, TypingMode mode) {
    const std::map<char, std::vector<std::string>> shown = shown_keys(chart);
    std::size_t count = 0;
    for (const auto& row : layout_chart(mode).rows) {
        for (const ChartKey& key : row) {
            ++count;
            const auto it = shown.find(key.plain);
            ASSERT_NE(it, shown.end()) << key.plain;
            const std::vector<std::string> wanted = {
                std::string(1, key.shifted), std::string(1, key.plain),
                chart_label(key.shifted_text), chart_label(key.plain_text)};
            EXPECT_EQ(it->second, wanted) << key.plain;
        }
    }
    EXPECT_EQ(shown.size(), count);
    EXPECT_EQ(count, 47u);
}

void save_screenshot(GtkWidget* window, const char* name) {
    settle();
    // No GTK events run during these 0.3 seconds; the second settle() handles what the display
    // sent meanwhile, so the picture shows the finished window.
    g_usleep(300000);
    settle();
    GdkWindow* gdk = gtk_widget_get_window(window);
    ASSERT_NE(gdk, nullptr);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk, 0, 0, gdk_window_get_width(gdk),
                                                 gdk_window_get_height(gdk));
    ASSERT_NE(shot, nullptr);
    std::filesystem::create_directories(VANTOLI_SCREENSHOT_FOLDER);
    const std::string file = std::string(VANTOLI_SCREENSHOT_FOLDER) + "/" + name;
    EXPECT_TRUE(gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr));
    g_object_unref(shot);
}

class ChartWindowTest : public ::testing::TestWithParam<TypingMode> {
  protected:
    // gtk_init_check returns false when there is no display, where gtk_init would end the program.
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

    void SetUp() override {
        settings_ = linuxbase::open_typing_settings();
        ASSERT_TRUE(settings_) << "the schema is not installed for the test";
        // Stored before loading, so that the window opens with the mode under test.
        g_settings_set_uint(settings_.get(), "mode", stored_number(GetParam()));
        state_.settings = settings_;
        state_.typing = linuxbase::load_typing_settings(settings_.get());
        open_preferences_window(state_);
        settle();
    }

    void TearDown() override {
        if (state_.window != nullptr)
            gtk_widget_destroy(state_.window);
        settle();
        // The stored mode would otherwise outlast this test.
        g_settings_reset(settings_.get(), "mode");
    }

    linuxbase::GRef<GSettings> settings_;
    PreferencesState state_;
};

TEST_P(ChartWindowTest, OpensOnTheLayoutInUseAndShowsEveryKey) {
    ASSERT_NE(state_.chart_button, nullptr);
    gtk_button_clicked(GTK_BUTTON(state_.chart_button));
    settle();
    GtkWidget* chart = state_.chart;
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(gtk_widget_get_visible(chart));
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(chart)), "Keyboard chart");
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(chart)), GTK_WINDOW(state_.window));

    // Asked again, the chart that is open comes forward.
    gtk_button_clicked(GTK_BUTTON(state_.chart_button));
    settle();
    EXPECT_EQ(state_.chart, chart);

    // Romanized typing has no layout of its own in the chart, so it opens on Traditional; only
    // Preeti opens on Preeti.
    const bool preeti_first = GetParam() == TypingMode::Preeti;
    GtkWidget* first = named(chart, preeti_first ? "chart-preeti" : "chart-traditional");
    GtkWidget* other = named(chart, preeti_first ? "chart-traditional" : "chart-preeti");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(first)));
    const TypingMode shown = preeti_first ? TypingMode::Preeti : TypingMode::Traditional;
    expect_shows_chart(chart, shown);
    save_screenshot(chart, preeti_first ? "linux-chart-preeti.png" : "linux-chart-traditional.png");

    // The same window must now redraw its caps for the other layout.
    gtk_button_clicked(GTK_BUTTON(other));
    settle();
    expect_shows_chart(chart, preeti_first ? TypingMode::Traditional : TypingMode::Preeti);

    GtkWidget* close = nullptr;
    // The layout choices are toggle buttons, so the plain button is the one that closes the
    // window.
    for (GtkWidget* w : widgets_of(chart)) {
        if (GTK_IS_BUTTON(w) && !GTK_IS_TOGGLE_BUTTON(w))
            close = w;
    }
    ASSERT_NE(close, nullptr);
    gtk_button_clicked(GTK_BUTTON(close));
    settle();
    // Cleared by the chart's "destroy" handler, which lets the next click open a new one.
    EXPECT_EQ(state_.chart, nullptr);
}

// These two modes reach both cases of the test: Romanized starts on the Traditional chart, Preeti
// on its own.
INSTANTIATE_TEST_SUITE_P(Modes, ChartWindowTest,
                         ::testing::Values(TypingMode::Romanized, TypingMode::Preeti));

}  // namespace
}  // namespace vantoli::preferences
