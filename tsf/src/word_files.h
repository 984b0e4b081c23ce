#pragma once

// The per-user word files brought into the process-wide suggestion index.
namespace vantoli::tsf {

// The downloaded starter list, once per process: the first activation claims it.
void load_downloaded_starter_list_once();
// learned.tsv and my-words.txt, each when its modification time changed.
void reload_user_words();
// After the service appended to learned.tsv itself: remember the new time so
// that its own write is not read back as a change.
void note_own_learned_write();

}  // namespace vantoli::tsf
