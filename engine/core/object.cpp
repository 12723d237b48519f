/*
 * Gives each object a new instance id and a shared life record that its destructor marks dead.
 */
#include "engine/core/object.h"

#include "engine/core/small_object_allocator.h"

namespace engine {

namespace {
std::int64_t next_instance_id = 1;
}

object::object()
    : life_(std::allocate_shared<object_life>(detail::small_object_allocator<object_life>())),
      instance_id_(next_instance_id++) {}

object::~object() { life_->alive = false; }

}  // namespace engine
