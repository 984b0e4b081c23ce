// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

namespace vantoli::tsf {

// A group of a text service's fields that one call at a time may use. The
// framework can call back into the service while one of the service's own calls
// waits for it; a call that finds a group taken gets an empty Use and does the
// harmless thing instead of waiting. All uses happen on the service's thread.
template <class T>
class FieldGroup {
  public:
    class Use {
      public:
        Use(Use&& other) noexcept : group_(std::exchange(other.group_, nullptr)) {}
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        Use& operator=(Use&&) = delete;
        ~Use() {
            if (group_)
                group_->taken_ = false;
        }

        explicit operator bool() const { return group_ != nullptr; }
        T& operator*() const { return group_->value_; }
        T* operator->() const { return &group_->value_; }

      private:
        friend class FieldGroup;
        explicit Use(FieldGroup* group) : group_(group) {
            if (group_)
                group_->taken_ = true;
        }
        FieldGroup* group_;
    };

    FieldGroup() = default;
    explicit FieldGroup(T value) : value_(std::move(value)) {}

    // The group for one use, or an empty Use when a call in progress has it.
    Use take() { return Use(taken_ ? nullptr : this); }

  private:
    T value_{};
    bool taken_ = false;
};

}  // namespace vantoli::tsf
