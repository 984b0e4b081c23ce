// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the key-time benchmark's IBus sessions: it takes the panel's
// name on the daemon of IBUS_ADDRESS and receives the lists and lines the
// daemon sends it, as the desktop's panel does, drawing nothing.

#include <ibus.h>

#include <cstdio>

namespace {

void quit(IBusBus*, gpointer) {
    ibus_quit();
}

}  // namespace

int main() {
    ibus_init();
    IBusBus* bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "vantoli-bench-panel: cannot reach the IBus daemon\n");
        return 1;
    }
    g_signal_connect(bus, "disconnected", G_CALLBACK(quit), nullptr);
    IBusPanelService* panel = ibus_panel_service_new(ibus_bus_get_connection(bus));
    ibus_bus_request_name(bus, IBUS_SERVICE_PANEL, 0);
    ibus_main();
    g_object_unref(panel);
    return 0;
}
