// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a settings window brings my-words.txt into its editor, and what it tells
// the user under the editor. Every front end's settings window follows it.
namespace vantoli {

inline constexpr std::string_view kCouldNotSave = "Could not save. Try again.";
inline constexpr std::string_view kMyWordsNotUtf8 =
    "my-words.txt was not valid UTF-8 text; a copy of it is kept as my-words.txt.bak.";
inline constexpr std::string_view kMyWordsNotReadable =
    "my-words.txt could not be read; a copy of it is kept as my-words.txt.bak.";
inline constexpr std::string_view kMyWordsNotReadableNoCopy =
    "my-words.txt could not be read. Saving replaces it with what is shown here.";
inline constexpr std::string_view kCloseNotSaved =
    "Could not save, so the window stays open. Close it again to leave without saving.";

// What the platform gives the rule: whether the file is there, its bytes, and
// a copy of it kept as my-words.txt.bak beside it.
class MyWordsFileAccess {
  public:
    virtual ~MyWordsFileAccess() = default;
    virtual bool exists() = 0;
    // None when the file cannot be read.
    virtual std::optional<std::string> read() = 0;
    // Copies the file as it stands to my-words.txt.bak; false when no copy was made.
    virtual bool keep_copy() = 0;
};

// What the editor shows, and the problem to tell (empty when there is none).
struct MyWordsShown {
    std::string text;
    std::string_view problem;
};

// A missing file shows nothing. A file that cannot be shown as it stands is
// copied aside first, so that saving the editor never loses what it held: one
// that cannot be read shows nothing, one that is not UTF-8 shows each bad byte
// replaced so that the words around it stay.
MyWordsShown load_my_words_file(MyWordsFileAccess& file);

}  // namespace vantoli
