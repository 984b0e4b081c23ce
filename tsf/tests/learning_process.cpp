// SPDX-License-Identifier: GPL-3.0-or-later
// One program learning picks: activates the service in the test host and
// commits "mero" with the second candidate the given number of times. The
// learned word then changes with every commit, so each one appends a line.
// Usage: tsf_learning_process COUNT

#include "host/test_host.h"

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    using vantoli::tsf::host::TestHost;
    if (argc != 2)
        return 2;
    const long count = std::wcstol(argv[1], nullptr, 10);
    TestHost host;
    if (host.activate() != S_OK)
        return 3;
    for (long i = 0; i < count; ++i) {
        host.type("mero");
        host.press(VK_DOWN);
        host.press(VK_SPACE);
    }
    host.release_all();
    return 0;
}
