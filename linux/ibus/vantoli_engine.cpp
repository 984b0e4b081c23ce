// SPDX-License-Identifier: GPL-3.0-or-later
#include "vantoli_engine.h"

#include "engine_session.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace {

// Registers a GObject subclass of IBusEngine and forwards its callbacks to a C++ EngineSession.
// make_engine creates the object and then attaches the session; from there IBus calls the
// functions that class_init installed, and each session callback goes through with_session,
// directly or by way of run_session. destroy deletes the session and hands over to the parent
// class. A callback that finds no session returns its fallback.
struct VantoliEngine {
    // This must stay the first member: GObject treats the instance as its parent type, and self()
    // casts the same pointer back.
    IBusEngine parent;
    // Owned by this object. GObject zero-fills new instances, so it is null until make_engine sets
    // it, and null again after destroy.
    vantoli::ibus::EngineSession* session;
};

struct VantoliEngineClass {
    IBusEngineClass parent;
};

// Set in class_init and needed by destroy to reach the parent's implementation.
IBusEngineClass* parent_class = nullptr;

VantoliEngine* self(IBusEngine* engine) {
    return reinterpret_cast<VantoliEngine*>(engine);
}

// Runs `action` on the engine's session; a failure is reported and swallowed,
// so that the program the user types in keeps its input method.
template <typename Result, typename Action>
Result with_session(IBusEngine* engine, Result fallback, Action action) {
    vantoli::ibus::EngineSession* session = self(engine)->session;
    if (session == nullptr)
        return fallback;
    // The callers are C code in GLib and IBus, which an exception must not unwind through.
    try {
        return action(*session);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ibus-engine-vantoli: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "ibus-engine-vantoli: unknown failure\n");
    }
    return fallback;
}

template <typename Action>
void run_session(IBusEngine* engine, Action action) {
    // with_session needs a value to return, so a dummy 0 stands in for actions that have none.
    with_session(engine, 0, [&](vantoli::ibus::EngineSession& session) {
        action(session);
        return 0;
    });
}

gboolean process_key_event(IBusEngine* engine, guint keyval, guint, guint state) {
    // The fallback FALSE means "not handled", so when the session fails the key still goes on to
    // the program.
    return with_session(engine, FALSE, [&](vantoli::ibus::EngineSession& session) {
        return session.process_key(keyval, state) ? TRUE : FALSE;
    });
}

void focus_in(IBusEngine* engine) {
    run_session(engine, [](auto& session) { session.focus_in(); });
}

void commit_word(IBusEngine* engine) {
    run_session(engine, [](auto& session) { session.commit_word(); });
}

void end_shown_word(IBusEngine* engine) {
    run_session(engine, [](auto& session) { session.end_shown_word(); });
}

// The mouse button and modifier state are ignored, so a click with any button counts the same.
void candidate_clicked(IBusEngine* engine, guint index, guint, guint) {
    run_session(engine, [&](auto& session) { session.candidate_clicked(index); });
}

void cursor_up(IBusEngine* engine) {
    run_session(engine, [](auto& session) { session.move_selection(false); });
}

void cursor_down(IBusEngine* engine) {
    run_session(engine, [](auto& session) { session.move_selection(true); });
}

void property_activate(IBusEngine* engine, const gchar* name, guint state) {
    run_session(engine, [&](auto& session) { session.property_activate(name, state); });
}

void set_content_type(IBusEngine* engine, guint purpose, guint hints) {
    run_session(engine, [&](auto& session) { session.set_content_type(purpose, hints); });
}

void destroy(IBusObject* object) {
    auto* engine = reinterpret_cast<VantoliEngine*>(object);
    // The pointer is nulled as the session is deleted, so a repeated destroy deletes nothing and a
    // late callback takes the fallback. The session goes first because it was built on this
    // engine, which the parent's destroy then tears down.
    delete std::exchange(engine->session, nullptr);
    IBUS_OBJECT_CLASS(parent_class)->destroy(object);
}

void class_init(gpointer klass, gpointer) {
    parent_class = static_cast<IBusEngineClass*>(g_type_class_peek_parent(klass));
    auto* engine_class = static_cast<IBusEngineClass*>(klass);
    // destroy is a slot of the IBusObject base class, not of IBusEngineClass, hence the cast.
    IBUS_OBJECT_CLASS(klass)->destroy = destroy;
    engine_class->process_key_event = process_key_event;
    engine_class->focus_in = focus_in;
    // Losing the focus and a reset both end the word as already shown in the program; disable goes
    // through commit_word instead.
    engine_class->focus_out = end_shown_word;
    engine_class->reset = end_shown_word;
    engine_class->disable = commit_word;
    engine_class->candidate_clicked = candidate_clicked;
    engine_class->cursor_up = cursor_up;
    engine_class->cursor_down = cursor_down;
    // PanelView puts all candidates on one page, so there is no other page to turn to and the page
    // callbacks move the highlight by one.
    engine_class->page_up = cursor_up;
    engine_class->page_down = cursor_down;
    engine_class->property_activate = property_activate;
    engine_class->set_content_type = set_content_type;
}

}  // namespace

namespace vantoli::ibus {

GType engine_type() {
    // A type name can be registered only once per process; the static makes later calls return the
    // same GType.
    static const GType type =
        g_type_register_static_simple(IBUS_TYPE_ENGINE, "VantoliEngine", sizeof(VantoliEngineClass),
                                      class_init, sizeof(VantoliEngine), nullptr, G_TYPE_FLAG_NONE);
    return type;
}

IBusEngine* make_engine(const char* engine_name, const char* object_path,
                        GDBusConnection* connection, EngineServices& services) {
    auto* engine = static_cast<IBusEngine*>(g_object_new(engine_type(), "engine-name", engine_name,
                                                         "object-path", object_path, "connection",
                                                         connection, nullptr));
    // The session takes the finished engine object, so it can only be made after g_object_new.
    // `services` is passed by reference and stays owned by the caller.
    self(engine)->session = new EngineSession(engine, services);
    return engine;
}

}  // namespace vantoli::ibus
