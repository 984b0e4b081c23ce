// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantoli::update {

// Downloads the signed word list and, when it is newer than the built-in list
// and any list installed before, replaces starter-words.csv in the data folder
// and then records WordsVersion. True only when both happened; silent.
bool update_word_list();

}  // namespace vantoli::update
