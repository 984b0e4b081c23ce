#include "app/run_program.h"

#include "app/windowed_entry.h"

namespace vantoli::app {

int run_program() {
    return run_windowed();
}

}  // namespace vantoli::app
