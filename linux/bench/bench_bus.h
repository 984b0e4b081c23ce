// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ibus.h>

#include <cstdio>

namespace vantoli::linuxbench {

// The IBus daemon of IBUS_ADDRESS for one of the benchmark's own programs,
// which ends its main loop when the daemon goes; null, said on standard
// error in `program`'s name, when the daemon cannot be reached.
inline IBusBus* connect_bench_bus(const char* program) {
    ibus_init();
    IBusBus* bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "%s: cannot reach the IBus daemon\n", program);
        return nullptr;
    }
    g_signal_connect(bus, "disconnected", G_CALLBACK(+[](IBusBus*, gpointer) { ibus_quit(); }),
                     nullptr);
    return bus;
}

}  // namespace vantoli::linuxbench
