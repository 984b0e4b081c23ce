// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Identifiers of the settings window's controls, by page.
namespace vantoli::app::id {

// Numbers the settings window's controls so that the control table can create them and other code
// can find them again. The values fit in 16 bits because WM_COMMAND carries a control's identifier
// in one word. Headings, labels and fixed text share kNone, so they cannot be told apart by
// identifier; a control that code must reach needs a value of its own.
inline constexpr std::uint16_t kNone = 0;

inline constexpr std::uint16_t kPageList = 100;
inline constexpr std::uint16_t kClose = 101;
inline constexpr std::uint16_t kVersion = 601;

// Typing
inline constexpr std::uint16_t kRomanized = 200;
// The chart window has its own kTraditional and kPreeti in chart_id, with the values 10 and 11, so
// the namespace decides which window's control is meant.
inline constexpr std::uint16_t kTraditional = 201;
inline constexpr std::uint16_t kPreeti = 202;
inline constexpr std::uint16_t kKeyboardChart = 203;
inline constexpr std::uint16_t kStandard = 210;
inline constexpr std::uint16_t kClassic = 211;

// Suggestions
inline constexpr std::uint16_t kSuggestionsNote = 600;
inline constexpr std::uint16_t kShowSuggestions = 300;
inline constexpr std::uint16_t kSpaceFirst = 310;
inline constexpr std::uint16_t kSpaceAsTyped = 311;
inline constexpr std::uint16_t kCount3 = 320;
inline constexpr std::uint16_t kCount5 = 321;
inline constexpr std::uint16_t kCount9 = 322;
inline constexpr std::uint16_t kLearn = 330;
inline constexpr std::uint16_t kForgetLearned = 331;
inline constexpr std::uint16_t kLearnedCount = 332;

// My words
inline constexpr std::uint16_t kMyWordsEditor = 400;
inline constexpr std::uint16_t kSaveMyWords = 401;
inline constexpr std::uint16_t kSaveResult = 402;

// Updates
inline constexpr std::uint16_t kUpdatesAsk = 700;
inline constexpr std::uint16_t kUpdatesOff = 701;
inline constexpr std::uint16_t kCheckNow = 702;
inline constexpr std::uint16_t kCheckStatus = 703;
inline constexpr std::uint16_t kVersionLine = 704;

// About
inline constexpr std::uint16_t kAboutText = 500;
// Has the same rectangle as kAboutText in the control table, so only one of the two can be
// readable at a time.
inline constexpr std::uint16_t kNotices = 602;
inline constexpr std::uint16_t kWebSite = 510;
inline constexpr std::uint16_t kFeedback = 511;
inline constexpr std::uint16_t kNoticesButton = 512;
inline constexpr std::uint16_t kLayoutChart = 513;

}  // namespace vantoli::app::id
