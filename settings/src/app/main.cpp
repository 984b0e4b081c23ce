// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Nothing may escape the entry point. What gets this far went wrong in a
    // way no mode foresaw: the program ends with a code that no mode gives
    // for success (0 would tell a caller that an update was found or saved).
    constexpr int kUnexpectedFailure = 1;
    try {
        return vantoli::app::run_program();
    } catch (...) {
        return kUnexpectedFailure;
    }
}
