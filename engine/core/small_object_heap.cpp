#include "engine/core/small_object_heap.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TW_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_PLAIN_HEAP 1
#endif
#endif

namespace engine::detail {

#ifndef TW_PLAIN_HEAP
namespace {

constexpr std::size_t granule = 16;
constexpr std::size_t largest = 1024;
constexpr std::size_t classes = largest / granule;
constexpr std::size_t chunk_bytes = 64 * 1024;

struct free_block {
  free_block* next;
};

struct heap_state {
  std::array<free_block*, classes> free{};
  std::vector<std::unique_ptr<std::byte[]>> chunks;
};

heap_state& state() {
  // Never destroyed: objects released during static destruction still find their class.
  static heap_state* s = new heap_state();
  return *s;
}

std::size_t class_of(std::size_t size) { return (size + granule - 1) / granule - 1; }

void refill(heap_state& s, std::size_t cls) {
  const std::size_t block = (cls + 1) * granule;
  auto chunk = std::make_unique<std::byte[]>(chunk_bytes);
  std::byte* base = chunk.get();
  const std::size_t count = chunk_bytes / block;
  // Threaded in address order, so blocks taken one after another are neighbours.
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<free_block*>(base + i * block);
    b->next = s.free[cls];
    s.free[cls] = b;
  }
  s.chunks.push_back(std::move(chunk));
}

}  // namespace
#endif

void* small_object_heap::allocate(std::size_t in_size) {
#ifdef TW_PLAIN_HEAP
  return ::operator new(in_size);
#else
  if (in_size == 0) in_size = 1;
  if (in_size > largest) return ::operator new(in_size);
  heap_state& s = state();
  const std::size_t cls = class_of(in_size);
  if (!s.free[cls]) refill(s, cls);
  free_block* b = s.free[cls];
  s.free[cls] = b->next;
  return b;
#endif
}

void small_object_heap::release(void* in_block, std::size_t in_size) noexcept {
#ifdef TW_PLAIN_HEAP
  ::operator delete(in_block, in_size);
#else
  if (!in_block) return;
  if (in_size == 0) in_size = 1;
  if (in_size > largest) {
    ::operator delete(in_block, in_size);
    return;
  }
  heap_state& s = state();
  const std::size_t cls = class_of(in_size);
  auto* b = static_cast<free_block*>(in_block);
  b->next = s.free[cls];
  s.free[cls] = b;
#endif
}

}  // namespace engine::detail
