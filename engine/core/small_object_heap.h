// engine::detail::small_object_heap: where scene objects and components live. Blocks come
// from large chunks in size classes of 16 bytes (up to 1 KB; larger ones from the global heap)
// and go back to a per-class free list, so the components the frame loop walks sit close
// together instead of between every other allocation of the program, and making and
// destroying objects skips the general allocator. Chunks are kept for the process's life (the
// free lists are constant-initialised and never torn down, so objects released during static
// destruction still find their class). One thread, like the rest of the object model.
// Sanitizer builds use the global heap, so that a use after release is still reported.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TW_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_PLAIN_HEAP 1
#endif
#endif

namespace engine::detail {

class small_object_heap {
 public:
  static void* allocate(std::size_t in_size) {
#ifdef TW_PLAIN_HEAP
    return ::operator new(in_size);
#else
    if (in_size - 1 >= largest) return large(in_size);
    free_block*& head = free_[class_of(in_size)];
    if (!head) refill(class_of(in_size));
    free_block* b = head;
    head = b->next;
    return b;
#endif
  }
  static void release(void* in_block, std::size_t in_size) noexcept {
#ifdef TW_PLAIN_HEAP
    ::operator delete(in_block, in_size);
#else
    if (!in_block) return;
    if (in_size - 1 >= largest) return release_large(in_block, in_size);
    auto* b = static_cast<free_block*>(in_block);
    free_block*& head = free_[class_of(in_size)];
    b->next = head;
    head = b;
#endif
  }

 private:
  struct free_block {
    free_block* next;
  };
  static constexpr std::size_t granule = 16;
  static constexpr std::size_t largest = 1024;
  static constexpr std::size_t classes = largest / granule;

  // Size 0 is taken as 1 (it wraps past largest above and is served here).
  static constexpr std::size_t class_of(std::size_t in_size) { return (in_size - 1) / granule; }
  static void refill(std::size_t in_class);
  static void* large(std::size_t in_size);
  static void release_large(void* in_block, std::size_t in_size) noexcept;

  static constinit free_block* free_[classes];
};

}  // namespace engine::detail
