// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <glib-object.h>

#include <utility>

namespace vantoli::linuxbase {

// Owns one reference to a GObject (floating references are sunk on adoption).
template <typename T>
class GRef {
  public:
    GRef() = default;
    // Takes over a reference the caller owns, or sinks a floating one
    // (IBus's objects start floating; most GLib objects do not).
    static GRef adopt(T* object) {
        GRef ref;
        if (object != nullptr && g_object_is_floating(object))
            g_object_ref_sink(object);
        ref.object_ = object;
        return ref;
    }
    GRef(const GRef& other) : object_(other.object_) {
        if (object_ != nullptr)
            g_object_ref(object_);
    }
    GRef(GRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GRef& operator=(GRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~GRef() {
        if (object_ != nullptr)
            g_object_unref(object_);
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    T* object_ = nullptr;
};

}  // namespace vantoli::linuxbase
