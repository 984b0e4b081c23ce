// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the key-time benchmark's IBus sessions: it takes the panel's
// name on the daemon of IBUS_ADDRESS and receives the lists and lines the
// daemon sends it, as the desktop's panel does, drawing nothing.

#include "bench_bus.h"

int main() {
    IBusBus* bus = vantoli::linuxbench::connect_bench_bus("vantoli-bench-panel");
    if (bus == nullptr)
        return 1;
    IBusPanelService* panel = ibus_panel_service_new(ibus_bus_get_connection(bus));
    ibus_bus_request_name(bus, IBUS_SERVICE_PANEL, 0);
    ibus_main();
    g_object_unref(panel);
    return 0;
}
