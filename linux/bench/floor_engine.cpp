// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the key-time benchmark: an IBus engine that commits each
// printable key as it comes and shows nothing else, so that what a key costs
// it is IBus's own round trip. Started by hand, it registers its own
// component ("vantoli-floor") with the daemon of IBUS_ADDRESS.

#include "bench_bus.h"

#include <ibus.h>

#include <cstdio>

namespace {

struct FloorEngine {
    IBusEngine parent;
};

struct FloorEngineClass {
    IBusEngineClass parent;
};

gboolean process_key_event(IBusEngine* engine, guint keyval, guint, guint state) {
    if ((state & (IBUS_RELEASE_MASK | IBUS_CONTROL_MASK | IBUS_MOD1_MASK)) != 0 || keyval < 0x20 ||
        keyval > 0x7E)
        return FALSE;
    const gchar text[] = {static_cast<gchar>(keyval), '\0'};
    ibus_engine_commit_text(engine, ibus_text_new_from_string(text));
    return TRUE;
}

void class_init(gpointer klass, gpointer) {
    static_cast<IBusEngineClass*>(klass)->process_key_event = process_key_event;
}

GType floor_engine_type() {
    static const GType type = g_type_register_static_simple(
        IBUS_TYPE_ENGINE, "VantoliFloorEngine", sizeof(FloorEngineClass), class_init,
        sizeof(FloorEngine), nullptr, G_TYPE_FLAG_NONE);
    return type;
}

}  // namespace

int main() {
    IBusBus* bus = vantoli::linuxbench::connect_bench_bus("vantoli-floor-engine");
    if (bus == nullptr)
        return 1;
    IBusFactory* factory = ibus_factory_new(ibus_bus_get_connection(bus));
    ibus_factory_add_engine(factory, "vantoli-floor", floor_engine_type());
    IBusComponent* component =
        ibus_component_new("org.freedesktop.IBus.VantoliFloor", "Key-time floor", "1",
                           "GPL-3.0-or-later", "The Vantoli developers", "", "", "vantoli");
    ibus_component_add_engine(
        component, ibus_engine_desc_new("vantoli-floor", "Floor", "Commits each key", "en",
                                        "GPL-3.0-or-later", "The Vantoli developers", "", "us"));
    if (!ibus_bus_register_component(bus, component)) {
        std::fprintf(stderr, "vantoli-floor-engine: the IBus daemon refused the component\n");
        return 1;
    }
    ibus_main();
    return 0;
}
