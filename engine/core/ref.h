// engine::ref<T>: a weak handle to a scene object or component. It reads as null once its
// target is destroyed (the engine's "missing reference"), so nothing ever holds a dangling
// pointer across frames. Copy it freely; it never keeps its target alive.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class ref {
 public:
  ref() = default;
  ref(std::nullptr_t) {}  // NOLINT: implicit, as a null pointer converts
  ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}  // NOLINT
  ref(T& target) : ref(&target) {}  // NOLINT

  template <class U>
    requires std::is_convertible_v<U*, T*>
  ref(const ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->life() : nullptr) {}  // NOLINT

  // The target, or null when it was never set or has been destroyed.
  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    assert(get() && "dereferencing a missing reference");
    return get();
  }
  T& operator*() const { return *operator->(); }

  // True when a target was set and has since been destroyed.
  bool missing() const { return life_ && !life_->alive; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // A handle of another type to the same target, null when it is not of that type.
  template <class U>
  ref<U> as() const {
    return ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const ref& a, const ref& b) { return a.get() == b.get(); }
  friend bool operator==(const ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<object_life> life_;
};

}  // namespace engine
