#pragma once

namespace vantoli::app {

// The whole program; gives the process exit code.
int run_program();

}  // namespace vantoli::app
