// SPDX-License-Identifier: GPL-3.0-or-later
// Types with the installed service, which the test host finds as the framework
// does: through COM and the class entry of the program's own registry view, so
// the 32-bit build of this program loads the 32-bit library. Prints one JSON
// object with the path of the library it typed with ("module"):
//   tsf_installed_service type              namaste Space, the Traditional
//                                           keys kK Space, the Preeti word g]kfn
//   tsf_installed_service learn WORD COUNT  commits WORD with its second
//                                           candidate COUNT times ("picked")
//   tsf_installed_service first WORD        what WORD and Space give ("first")
//   tsf_installed_service hold READY STOP   types namaste and writes READY; once
//                                           STOP exists, Space, and READY again

#include "host/test_host.h"
#include "store/settings_store.h"
#include "store/settings_write.h"
#include "win/utf16.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using vantoli::tsf::host::Library;
using vantoli::tsf::host::TestHost;
using Json = nlohmann::ordered_json;
namespace store = vantoli::store;

std::string loaded_module() {
    const HMODULE module = GetModuleHandleW(L"vanto_tsf.dll");
    wchar_t path[MAX_PATH] = {};
    if (module == nullptr || GetModuleFileNameW(module, path, MAX_PATH) == 0)
        return {};
    return vantoli::win::to_utf8(path);
}

// Activates a host of its own, types `keys` and gives the document's text;
// "activation failed" when the service could not be made.
struct Typed {
    std::string text;
    std::string module;
};

Typed type_in_new_host(std::string_view keys) {
    TestHost host(Library::Registered);
    if (host.activate() != S_OK)
        return {"activation failed", {}};
    host.type(keys);
    Typed typed{host.text(), loaded_module()};
    host.release_all();
    return typed;
}

int type_modes() {
    Json out;
    // Learning stays off: these words must not become picks of the other tests.
    store::write_dword(store::kLearn, 0);
    store::write_dword(store::kMode, 0);
    const Typed romanized = type_in_new_host("namaste ");
    out["module"] = romanized.module;
    out["romanized"] = romanized.text;
    store::write_dword(store::kMode, 1);
    out["traditional"] = type_in_new_host("kK ").text;
    store::write_dword(store::kMode, 2);
    out["preeti"] = type_in_new_host("g]kfn ").text;
    RegDeleteTreeW(HKEY_CURRENT_USER, store::kSubKey);
    std::puts(out.dump().c_str());
    return 0;
}

int learn(const std::string& word, long count) {
    TestHost host(Library::Registered);
    if (host.activate() != S_OK)
        return 3;
    std::string picked;
    for (long i = 0; i < count; ++i) {
        const std::size_t before = host.text().size();
        host.type(word);
        host.press(VK_DOWN);
        host.press(VK_SPACE);
        picked = host.text().substr(before);
    }
    Json out;
    out["module"] = loaded_module();
    out["picked"] = picked;
    host.release_all();
    std::puts(out.dump().c_str());
    return 0;
}

int first(const std::string& word) {
    const Typed typed = type_in_new_host(word + " ");
    Json out;
    out["module"] = typed.module;
    out["first"] = typed.text;
    std::puts(out.dump().c_str());
    return 0;
}

// Written under another name first, so the test never reads half of it.
void write_for_test(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path part = std::filesystem::path(path).concat(".part");
    std::ofstream(part, std::ios::binary) << text;
    MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// A program that keeps the service loaded, with a word being typed, while
// another version is installed; it finishes the word afterwards.
int hold(const std::filesystem::path& ready, const std::filesystem::path& stop) {
    TestHost host(Library::Registered);
    if (host.activate() != S_OK)
        return 3;
    host.type("namaste");
    Json out;
    out["module"] = loaded_module();
    out["text"] = host.text();
    write_for_test(ready, out.dump());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (!std::filesystem::exists(stop)) {
        if (std::chrono::steady_clock::now() > until)
            return 4;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    host.type(" ");
    out["after"] = {{"module", loaded_module()}, {"text", host.text()}};
    write_for_test(ready, out.dump());
    host.release_all();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"type" && argc == 2)
        return type_modes();
    if (command == L"learn" && argc == 4)
        return learn(vantoli::win::to_utf8(argv[2]), std::wcstol(argv[3], nullptr, 10));
    if (command == L"first" && argc == 3)
        return first(vantoli::win::to_utf8(argv[2]));
    if (command == L"hold" && argc == 4)
        return hold(argv[2], argv[3]);
    std::fputs(
        "usage: tsf_installed_service type | learn WORD COUNT | first WORD | hold READY STOP\n",
        stderr);
    return 2;
}
