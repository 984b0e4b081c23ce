#pragma once

// What was seen of a file when last looked at, so that a file is read again
// only when it changed. Each platform knows a present file by its own `Mark`
// (the modification time, and where the platform has them, the size and the
// file number), compared with ==; looking at the file is the platform's part.
namespace vantoli {

template <class Mark>
struct FileStamp {
    enum class State { NeverLooked, Absent, Present };
    State state = State::NeverLooked;
    Mark mark{};

    static FileStamp absent() { return {State::Absent, Mark{}}; }
    static FileStamp present(const Mark& mark) { return {State::Present, mark}; }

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
