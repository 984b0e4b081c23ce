// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_append.h"

namespace vantoli::tsf {
namespace {

// Every appender locks this one byte, far past any end the file will reach,
// around its write. Windows places an append-only write at the end as one
// piece by itself; the lock keeps systems that find the end first and write
// there afterwards (Wine among them) from writing two lines at one place.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kLockOffsetLow = 0xFFFFFFF0;
// A writer holds the lock for one write only; one that does not let go in
// this time (a program stopped in a debugger) is not waited for any longer.
constexpr int kLockTries = 200;
constexpr DWORD kLockPauseMs = 5;

class RangeLock {
  public:
    explicit RangeLock(HANDLE file) : file_(file) {
        for (int i = 0; i < kLockTries && !held_; ++i) {
            OVERLAPPED at = lock_position();
            held_ = LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                               &at) != FALSE;
            if (!held_)
                Sleep(kLockPauseMs);
        }
    }
    RangeLock(const RangeLock&) = delete;
    RangeLock& operator=(const RangeLock&) = delete;
    ~RangeLock() {
        if (held_) {
            OVERLAPPED at = lock_position();
            UnlockFileEx(file_, 0, 1, 0, &at);
        }
    }

  private:
    static OVERLAPPED lock_position() {
        OVERLAPPED at{};
        at.Offset = kLockOffsetLow;
        at.OffsetHigh = kLockOffsetHigh;
        return at;
    }

    HANDLE file_;
    bool held_ = false;
};

}  // namespace

DWORD append_whole_line(const wchar_t* path, std::string_view line) {
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA | FILE_READ_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD written = 0;
    DWORD error = ERROR_SUCCESS;
    {
        const RangeLock lock(file);
        if (!WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr))
            error = GetLastError();
        else if (written != line.size())
            error = ERROR_DISK_FULL;
    }
    CloseHandle(file);
    return error;
}

}  // namespace vantoli::tsf
