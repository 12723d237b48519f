// Base of every engine-owned thing a weak handle can point at (scene objects and components).
// The object owns a small shared life record; handles (engine::ref) read it to learn that the
// object was destroyed, so they never touch freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/small_object_heap.h"

namespace engine {

struct object_life {
  bool alive = true;
};

class object {
 public:
  object(const object&) = delete;
  object& operator=(const object&) = delete;
  virtual ~object();

  // Scene objects and components are made in the engine's small-object heap.
  static void* operator new(std::size_t n) { return detail::small_object_heap::allocate(n); }
  static void operator delete(void* p, std::size_t n) noexcept { detail::small_object_heap::release(p, n); }
  static void* operator new(std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
  static void operator delete(void* p, std::size_t n, std::align_val_t a) noexcept { ::operator delete(p, n, a); }

  // Unique per process run, never reused.
  std::int64_t instance_id() const { return instance_id_; }
  // False from the moment the object is destroyed (its memory lives until the frame ends).
  bool alive() const { return alive_; }
  const std::shared_ptr<object_life>& life() const { return life_; }

 protected:
  object();
  void mark_dead() {
    alive_ = false;
    life_->alive = false;
  }

 private:
  std::shared_ptr<object_life> life_;
  std::int64_t instance_id_;
  // A copy of life_->alive kept in the object itself, so the frame loop reads it without
  // touching the life record.
  bool alive_ = true;
};

}  // namespace engine
