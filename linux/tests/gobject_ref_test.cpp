// SPDX-License-Identifier: GPL-3.0-or-later
#include "gobject_ref.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <ibus.h>

namespace vantoli::linuxbase {
namespace {

// Whether the object is gone once its holders are.
struct Watch {
    bool gone = false;
    explicit Watch(GObject* object) {
        g_object_weak_ref(
            object, [](gpointer data, GObject*) { static_cast<Watch*>(data)->gone = true; }, this);
    }
};

TEST(GRef, OwnsOneReferenceWhetherTheObjectStartsFloatingOrNot) {
    // A GLib object comes with a reference of its own; an IBus one floats.
    GObject* plain = G_OBJECT(g_simple_action_new("a", nullptr));
    GObject* floating = G_OBJECT(ibus_text_new_from_string("अ"));
    ASSERT_FALSE(g_object_is_floating(plain));
    ASSERT_TRUE(g_object_is_floating(floating));
    Watch plain_watch(plain);
    Watch floating_watch(floating);
    {
        auto held_plain = GRef<GObject>::adopt(plain);
        auto held_floating = GRef<GObject>::adopt(floating);
        EXPECT_FALSE(g_object_is_floating(floating));
        const GRef<GObject> copy = held_plain;
        GRef<GObject> moved = std::move(held_floating);
        EXPECT_EQ(moved.get(), floating);
        EXPECT_FALSE(held_floating);
    }
    EXPECT_TRUE(plain_watch.gone);
    EXPECT_TRUE(floating_watch.gone);
}

}  // namespace
}  // namespace vantoli::linuxbase
