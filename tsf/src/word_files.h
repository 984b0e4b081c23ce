#pragma once

#include <string_view>

// The per-user word files brought into the process-wide suggestion index.
namespace vantoli::tsf {

// The downloaded starter list, once per process: the first activation claims it.
void load_downloaded_starter_list_once();
// learned.tsv and my-words.txt, each when its modification time changed.
void reload_user_words();
// Appends a newly learned pick's line to learned.tsv, then remembers the
// file's new time so that the service's own write is not read back as a
// change. A failed append is logged; the pick then lives in memory only.
void save_learned_line(std::string_view line);

}  // namespace vantoli::tsf
