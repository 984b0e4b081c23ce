/*
 * Ties a GDI handle to the life of one object: a move empties the source, so the handle is not
 * deleted twice, and null means that nothing is owned.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace vantoli::app {

// Owns one GDI object and deletes it when replaced or dropped.
template <class Handle>
class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        // Moving an object onto itself would otherwise delete the handle it is meant to keep.
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    ~GdiObject() { reset(); }

    Handle get() const { return handle_; }
    void reset() {
        if (handle_ != nullptr)
            DeleteObject(handle_);
        handle_ = nullptr;
    }

  private:
    Handle handle_ = nullptr;
};

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;

}  // namespace vantoli::app
