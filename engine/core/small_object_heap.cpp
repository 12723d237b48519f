#include "engine/core/small_object_heap.h"

namespace engine::detail {

constinit small_object_heap::free_block* small_object_heap::free_[classes] = {};

void small_object_heap::refill(std::size_t in_class) {
  constexpr std::size_t chunk_bytes = 64 * 1024;
  const std::size_t block = (in_class + 1) * granule;
  // Never returned: blocks of this class live in it for the process's life.
  auto* base = static_cast<std::byte*>(::operator new(chunk_bytes));
  const std::size_t count = chunk_bytes / block;
  // Threaded in address order, so blocks taken one after another are neighbours.
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<free_block*>(base + i * block);
    b->next = free_[in_class];
    free_[in_class] = b;
  }
}

void* small_object_heap::large(std::size_t in_size) { return ::operator new(in_size == 0 ? 1 : in_size); }

void small_object_heap::release_large(void* in_block, std::size_t in_size) noexcept {
  ::operator delete(in_block, in_size == 0 ? 1 : in_size);
}

}  // namespace engine::detail
