/*
 * Keeps one process-wide set of flags, joined atomically so that no thread's flag is lost.
 */
#include "data/rule_file.h"

#include <atomic>

namespace vantoli::data {
namespace {
std::atomic<unsigned> parsed{0};
}

unsigned parsed_rule_files() {
    return parsed.load();
}

void note_rule_file_parsed(RuleFile file) {
    parsed.fetch_or(file);
}

}  // namespace vantoli::data
