// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_table.h"

#include "app/control_ids.h"
#include "update/build_settings.h"

namespace vantoli::app {
namespace {

using K = ControlKind;

// Describes the whole settings window as data, one row for each control, so that moving, resizing
// or rewording a control means changing its row. make_table builds the rows and control_table
// keeps them and hands the same vector to each caller. The order of the rows matters as much as
// their contents: the left column comes first, then the pages one after another, and Close last,
// so that Tab passes through the visible page before it reaches Close. Text known only at run time
// is left empty here and set through the control's identifier.
std::vector<ControlDef> make_table() {
    // The host comes from the build settings, the same source site_address uses, so the update
    // note and the web site button name the host that links lead to. The note joins it to string
    // literals with +, which needs a std::string on one side.
    const std::string host(update::site_host());
    // A row gives page, x, y, width, height, identifier, kind, group and text. Group is 1 on the
    // first radio button of a set and 0 on the rest: kRomanized has 1, kTraditional and kPreeti
    // have 0, and the chart button after them has 1 again. The page area runs from x 216 to 736
    // (216 + 520), and Close ends at the same edge (636 + 100). The layout choices end at 588 (216
    // + 372), which leaves 12 pixels before the chart button at 600.
    return {
        {kEveryPage, 16, 16, 184, 32, id::kNone, K::Heading, 0, "Vantoli"},
        {kEveryPage, 16, 60, 184, 108, id::kPageList, K::PageList, 1, ""},
        {kEveryPage, 16, 392, 184, 20, id::kVersion, K::Text, 0, ""},
        {kEveryPage, 16, 416, 184, 40, id::kNone, K::Text, 0, "What you type stays on this PC."},

        {kTypingPage, 216, 16, 520, 34, id::kNone, K::Heading, 0, "Typing"},
        {kTypingPage, 216, 62, 520, 20, id::kNone, K::Label, 0, "How keys become Nepali"},
        {kTypingPage, 216, 86, 520, 26, id::kRomanized, K::Radio, 1,
         "&Romanized: type by sound (namaste → नमस्ते), with suggestions"},
        // The two layout choices leave room beside them for the button to their chart.
        {kTypingPage, 216, 114, 372, 26, id::kTraditional, K::Radio, 0,
         "&Traditional layout: each key types one letter (k → प)"},
        {kTypingPage, 216, 142, 372, 26, id::kPreeti, K::Radio, 0,
         "&Preeti layout: type as in Preeti, get Unicode (wd{ → धर्म)"},
        {kTypingPage, 600, 124, 136, 32, id::kKeyboardChart, K::Button, 1, "&Keyboard chart…"},
        {kTypingPage, 216, 186, 520, 20, id::kNone, K::Label, 0, "Romanized spelling"},
        {kTypingPage, 216, 210, 520, 26, id::kStandard, K::Radio, 1,
         "&Standard: doubled vowels and capitals (kaaThmaaDauM → काठमाडौं)"},
        {kTypingPage, 216, 238, 520, 26, id::kClassic, K::Radio, 0,
         "&Classic: ha* → हं, ha** → हँ, / keeps letters apart"},
        {kTypingPage, 216, 282, 520, 20, id::kNone, K::Label, 0, "Shortcuts"},
        {kTypingPage, 216, 306, 520, 84, id::kNone, K::Text, 0,
         "Ctrl + G switches between Nepali and English typing.\r\n"
         "Win + Space switches between keyboards (English and Vantoli).\r\n"
         "In the suggestion list: Space or Enter takes the highlighted word, Up and Down move, "
         "1 to 9 pick, Esc keeps exactly what the rules give."},
        {kTypingPage, 216, 404, 520, 20, id::kNone, K::Text, 0,
         "Changes apply in a program when you next switch to it."},

        {kSuggestionsPage, 216, 16, 520, 34, id::kNone, K::Heading, 0, "Suggestions"},
        {kSuggestionsPage, 216, 54, 520, 20, id::kSuggestionsNote, K::Text, 0, ""},
        {kSuggestionsPage, 216, 78, 520, 24, id::kShowSuggestions, K::Check, 1,
         "Show &word suggestions"},
        {kSuggestionsPage, 216, 102, 520, 20, id::kNone, K::Text, 0,
         "A list of Nepali words appears while you type Romanized."},
        {kSuggestionsPage, 216, 136, 520, 20, id::kNone, K::Label, 0, "Space key chooses"},
        {kSuggestionsPage, 216, 160, 240, 24, id::kSpaceFirst, K::Radio, 1,
         "The &first suggestion"},
        {kSuggestionsPage, 466, 160, 260, 24, id::kSpaceAsTyped, K::Radio, 0,
         "&Exactly what I typed"},
        {kSuggestionsPage, 216, 200, 520, 20, id::kNone, K::Label, 0, "Number of suggestions"},
        {kSuggestionsPage, 216, 224, 70, 24, id::kCount3, K::Radio, 1, "&3"},
        {kSuggestionsPage, 296, 224, 70, 24, id::kCount5, K::Radio, 0, "&5"},
        {kSuggestionsPage, 376, 224, 70, 24, id::kCount9, K::Radio, 0, "&9"},
        {kSuggestionsPage, 216, 266, 520, 24, id::kLearn, K::Check, 1, "&Learn from my choices"},
        {kSuggestionsPage, 216, 290, 520, 20, id::kNone, K::Text, 0,
         "Words you pick move up next time. Stored only on this PC."},
        {kSuggestionsPage, 216, 320, 220, 32, id::kForgetLearned, K::Button, 1,
         "Clear what it &learned…"},
        {kSuggestionsPage, 448, 326, 280, 20, id::kLearnedCount, K::Text, 0, ""},
        {kSuggestionsPage, 216, 376, 520, 44, id::kNone, K::Text, 0,
         "Your typing stays on this PC. Vantoli never sends what you type anywhere, works "
         "without internet, and types English letters in password boxes."},

        {kMyWordsPage, 216, 16, 520, 34, id::kNone, K::Heading, 0, "My words"},
        {kMyWordsPage, 216, 56, 520, 60, id::kNone, K::Text, 0,
         "Names and words the word list does not know. One per line: the Nepali word, then the "
         "Latin spellings you type for it, separated by spaces. For example:  ऋचिका richika"},
        {kMyWordsPage, 216, 124, 520, 160, id::kMyWordsEditor, K::Editor, 1, ""},
        {kMyWordsPage, 216, 296, 160, 32, id::kSaveMyWords, K::Button, 1, "&Save my words"},
        // Room for what a save says about the lines it could not use.
        {kMyWordsPage, 216, 336, 520, 112, id::kSaveResult, K::Text, 0, ""},

        {kUpdatesPage, 216, 16, 520, 34, id::kNone, K::Heading, 0, "Updates"},
        {kUpdatesPage, 216, 62, 520, 26, id::kUpdatesAsk, K::Radio, 1,
         "&Ask me when an update is ready (checked once a week)"},
        {kUpdatesPage, 216, 90, 520, 26, id::kUpdatesOff, K::Radio, 0, "Do &not check for updates"},
        {kUpdatesPage, 216, 124, 520, 84, id::kNone, K::Text, 0,
         "The check downloads one small file from " + host +
             " and sends only this app's version number. We count checks by version and "
             "country, never by address. Nothing about you or your typing is sent. An update is "
             "installed only if it carries Vantoli's signature, and only when you choose "
             "Install."},
        {kUpdatesPage, 216, 220, 140, 32, id::kCheckNow, K::Button, 1, "&Check now"},
        {kUpdatesPage, 368, 226, 360, 40, id::kCheckStatus, K::Text, 0, ""},
        {kUpdatesPage, 216, 280, 520, 44, id::kVersionLine, K::Text, 0, ""},

        {kAboutPage, 216, 16, 520, 34, id::kNone, K::Heading, 0, "About"},
        {kAboutPage, 216, 60, 520, 220, id::kAboutText, K::Text, 0, ""},
        {kAboutPage, 216, 60, 520, 220, id::kNotices, K::ReadOnlyText, 0, ""},
        {kAboutPage, 216, 296, 200, 32, id::kWebSite, K::Button, 1, host},
        {kAboutPage, 428, 296, 200, 32, id::kLayoutChart, K::Button, 0, "Keyboard layout chart"},
        {kAboutPage, 216, 340, 200, 32, id::kFeedback, K::Button, 0, "Send feedback"},
        {kAboutPage, 428, 340, 200, 32, id::kNoticesButton, K::Button, 0, "Third-party notices"},

        {kEveryPage, 636, 452, 100, 32, id::kClose, K::Button, 1, "Close"},
    };
}

}  // namespace

// Returns a reference, not a copy. The vector is const and is not rebuilt after it is made, so
// pointers to its rows stay valid until static objects are destroyed at program exit.
const std::vector<ControlDef>& control_table() {
    // Built on the first call, and only once even if two threads get here together, as the
    // language guarantees for a local static. If building throws, nothing is kept and the next
    // call tries again.
    static const std::vector<ControlDef> table = make_table();
    return table;
}

}  // namespace vantoli::app
