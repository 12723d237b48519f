#include "engine/core/object.h"

namespace engine {

namespace {
std::int64_t next_instance_id = 1;
}

object::object() : life_(std::make_shared<object_life>()), instance_id_(next_instance_id++) {}

object::~object() { life_->alive = false; }

}  // namespace engine
