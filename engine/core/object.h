// Base of every engine-owned thing a weak handle can point at (scene objects and components).
// The object owns a small shared life record; handles (engine::ref) read it to learn that the
// object was destroyed, so they never touch freed memory.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct object_life {
  bool alive = true;
};

class object {
 public:
  object(const object&) = delete;
  object& operator=(const object&) = delete;
  virtual ~object();

  // Unique per process run, never reused.
  std::int64_t instance_id() const { return instance_id_; }
  // False from the moment the object is destroyed (its memory lives until the frame ends).
  bool alive() const { return life_->alive; }
  const std::shared_ptr<object_life>& life() const { return life_; }

 protected:
  object();
  void mark_dead() { life_->alive = false; }

 private:
  std::shared_ptr<object_life> life_;
  std::int64_t instance_id_;
};

}  // namespace engine
