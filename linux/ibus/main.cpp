// SPDX-License-Identifier: GPL-3.0-or-later
// ibus-engine-vantoli: IBus starts it with --ibus when the user picks the
// engine; started by hand it registers its own component, for tests.

#include "engine_info.h"
#include "vantoli_engine.h"

#include "data_folder.h"

#include <ibus.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace {

using vantoli::ibus::EngineServices;

// Passed to create_engine as its user data. It lives in main's frame, which stays in place while
// ibus_main runs, and refers to the services that all engines share.
struct Factory {
    EngineServices& services;
    unsigned made = 0;
};

// Runs when the daemon asks the factory for an engine. The caller is C code, so a standard
// exception is reported here and turned into a null result.
IBusEngine* create_engine(IBusFactory* factory, const gchar* engine_name, gpointer data) {
    auto* owner = static_cast<Factory*>(data);
    try {
        // Each engine needs its own D-Bus object path. The count is raised before use, so the
        // first path ends in 1 and the second in 2.
        const std::string path =
            "/org/freedesktop/IBus/Engine/Vantoli/" + std::to_string(++owner->made);
        return vantoli::ibus::make_engine(engine_name, path.c_str(),
                                          ibus_service_get_connection(IBUS_SERVICE(factory)),
                                          owner->services);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ibus-engine-vantoli: %s\n", e.what());
    }
    return nullptr;
}

// Describes the component and its single engine to the daemon, for a start without --ibus. The
// null at the end closes the property list.
IBusComponent* own_component() {
    using namespace vantoli::ibus::info;
    IBusComponent* component =
        ibus_component_new(kBusName, kDescription, kVersion, kLicence, kAuthor, "", "", "vantoli");
    IBusEngineDesc* engine = ibus_engine_desc_new_varargs(
        "name", kEngineName, "longname", kLongName, "description", kDescription, "language",
        kLanguage, "license", kLicence, "author", kAuthor, "icon", kIcon, "layout", kLayout,
        "symbol", kSymbol, "rank", 80, nullptr);
    ibus_component_add_engine(component, engine);
    return component;
}

// The preferences program installed beside the engine (bin/ next to
// libexec/), else where the package puts it.
std::string preferences_program() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Goes up two levels from the executable: /usr/libexec/ibus-engine-vantoli gives /usr,
        // then /usr/bin/vantoli-preferences. The error_code overloads make a failed lookup fall
        // through to the packaged path instead of throwing.
        const std::filesystem::path beside =
            self.parent_path().parent_path() / "bin" / "vantoli-preferences";
        if (std::filesystem::exists(beside, error))
            return beside.string();
    }
    return vantoli::ibus::info::kPreferencesProgram;
}

// When the daemon goes away, this ends ibus_main and with it the process.
void quit(IBusBus*, gpointer) {
    ibus_quit();
}

int usage(FILE* out) {
    std::fprintf(out,
                 "usage: ibus-engine-vantoli [--ibus]\n"
                 "Types Nepali through IBus. IBus starts it with --ibus; without it the\n"
                 "engine registers itself with the running IBus daemon.\n");
    // Help that was asked for succeeds with 0; an unknown argument gives 2.
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool started_by_ibus = false;
    // Arguments are checked before IBus is touched, so the usage text also works without a daemon.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ibus") == 0 || std::strcmp(argv[i], "-i") == 0)
            started_by_ibus = true;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return usage(stdout);
        else
            return usage(stderr);
    }

    ibus_init();
    IBusBus* bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "ibus-engine-vantoli: cannot reach the IBus daemon\n");
        return 1;
    }
    g_signal_connect(bus, "disconnected", G_CALLBACK(quit), nullptr);

    // Engines keep using these services by reference, so they are made before the factory can
    // create one and stay until main returns.
    EngineServices services(vantoli::linuxbase::data_folder(), preferences_program());
    Factory owner{services};
    IBusFactory* factory = ibus_factory_new(ibus_bus_get_connection(bus));
    // Connected before the name is requested or the component registered, as the daemon may ask
    // for an engine right after that.
    g_signal_connect(factory, "create-engine", G_CALLBACK(create_engine), &owner);

    if (started_by_ibus) {
        // Started by the daemon, the component is already known to it, so claiming its bus name is
        // enough.
        ibus_bus_request_name(bus, vantoli::ibus::info::kBusName, 0);
    } else if (!ibus_bus_register_component(bus, own_component())) {
        std::fprintf(stderr, "ibus-engine-vantoli: the IBus daemon refused the component\n");
        return 1;
    }
    // Blocks here, serving engines, until quit is called.
    ibus_main();
    g_object_unref(factory);
    g_object_unref(bus);
    return 0;
}
