// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services.h"

#include <ibus.h>

// The IBus engine object: a thin GObject whose callbacks drive an
// EngineSession. No exception leaves a callback.
namespace vantoli::ibus {

GType engine_type();
// A new engine at `object_path` on the factory's connection, typing with `services`.
IBusEngine* make_engine(const char* engine_name, const char* object_path,
                        GDBusConnection* connection, EngineServices& services);

}  // namespace vantoli::ibus
