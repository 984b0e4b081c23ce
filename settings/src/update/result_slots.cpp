// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/result_slots.h"

#include <mutex>

namespace vantoli::update {
namespace {

using signed_files::Release;

// Values go in and out by move, because a CheckedInstaller cannot be copied.
template <typename T>
class Slot {
  public:
    void put(T value) {
        const std::lock_guard lock(mutex_);
        // A value nobody took is lost here; for an unclaimed installer that also closes its held
        // file.
        value_ = std::move(value);
    }
    std::optional<T> take() {
        const std::lock_guard lock(mutex_);
        std::optional<T> out = std::move(value_);
        // A moved-from optional still counts as holding a value, so without this the next take
        // would return a hollow one.
        value_.reset();
        return out;
    }

  private:
    std::mutex mutex_;
    std::optional<T> value_;
};

// Each slot is a local static, built on first use, which the language makes safe across threads.
Slot<Release>& found_release() {
    static Slot<Release> slot;
    return slot;
}
Slot<std::string>& check_text() {
    static Slot<std::string> slot;
    return slot;
}
Slot<Result<CheckedInstaller>>& install_result() {
    static Slot<Result<CheckedInstaller>> slot;
    return slot;
}

}  // namespace

void put_found_release(Release release) {
    found_release().put(std::move(release));
}
std::optional<Release> take_found_release() {
    return found_release().take();
}
void put_check_text(std::string text) {
    check_text().put(std::move(text));
}
std::optional<std::string> take_check_text() {
    return check_text().take();
}
void put_install_result(Result<CheckedInstaller> result) {
    install_result().put(std::move(result));
}
std::optional<Result<CheckedInstaller>> take_install_result() {
    return install_result().take();
}

}  // namespace vantoli::update
