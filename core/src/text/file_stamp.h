// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What was seen of a file when last looked at, so that a file is read again
// only when it changed.
namespace vantoli {

// What a present file is known by, as its platform reads it off the file: the
// modification time, and where the platform has them, the size and the file
// number (a platform leaves what it does not know at zero). Compared whole.
struct FileMark {
    std::int64_t time = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t size = 0;
    std::uint64_t file_number = 0;

    bool operator==(const FileMark&) const = default;
};

struct FileStamp {
    enum class State { NeverLooked, Absent, Present };
    State state = State::NeverLooked;
    FileMark mark{};

    static FileStamp absent() { return {State::Absent, FileMark{}}; }
    static FileStamp present(const FileMark& mark) { return {State::Present, mark}; }

    bool looked() const { return state != State::NeverLooked; }

    // Never looked differs from every observation, so the first look always
    // reads the file; an absent file equals another absent one.
    bool operator==(const FileStamp& other) const {
        if (state != other.state || state == State::NeverLooked)
            return false;
        return state == State::Absent || mark == other.mark;
    }
};

}  // namespace vantoli
