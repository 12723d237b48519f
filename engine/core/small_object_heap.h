// engine::detail::small_object_heap: where scene objects and components live. Blocks come
// from large chunks in size classes of 16 bytes (up to 1 KB; larger ones from the global heap)
// and go back to a per-class free list, so the components the frame loop walks sit close
// together instead of between every other allocation of the program, and making and
// destroying objects skips the general allocator. Chunks are kept for the process's life.
// One thread, like the rest of the object model. Sanitizer builds use the global heap, so
// that a use after release is still reported.
#pragma once

#include <cstddef>

namespace engine::detail {

class small_object_heap {
 public:
  static void* allocate(std::size_t in_size);
  static void release(void* in_block, std::size_t in_size) noexcept;
};

}  // namespace engine::detail
