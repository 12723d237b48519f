// engine::detail::small_object_allocator<T>: a standard allocator over the small-object heap,
// for the little containers and life records that every scene object and component carries.
#pragma once

#include <cstddef>

#include "engine/core/small_object_heap.h"

namespace engine::detail {

template <class T>
class small_object_allocator {
 public:
  using value_type = T;

  small_object_allocator() = default;
  template <class U>
  small_object_allocator(const small_object_allocator<U>&) noexcept {}  // NOLINT: rebinding

  T* allocate(std::size_t n) { return static_cast<T*>(small_object_heap::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { small_object_heap::release(p, n * sizeof(T)); }

  template <class U>
  friend bool operator==(const small_object_allocator&, const small_object_allocator<U>&) {
    return true;
  }
};

}  // namespace engine::detail
