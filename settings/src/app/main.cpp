#include "app/run_program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Nothing may escape the entry point; the program then ends as a window close would.
    try {
        return vantoli::app::run_program();
    } catch (...) {
        return 0;
    }
}
