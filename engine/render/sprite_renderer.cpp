/*
 * Looks a sprite up when its name is set and keeps that object, so registering the name again
 * later does not change it.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprites.h"

namespace engine {

void sprite_renderer::set_sprite(std::string_view name) { sprite_ = sprites::get(name); }

vec2 sprite_renderer::size() const {
  if (has_size_) return size_;
  return sprite_ ? sprite_->world_size() : vec2{};
}

}  // namespace engine
