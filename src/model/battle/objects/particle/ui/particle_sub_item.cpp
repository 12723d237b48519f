/*
 * Scales one part of a particle from values captured once. init resolves the system before reading
 * its start sizes, and set_scale then takes the transform or the start size route by scale_type_.
 */
#include "src/model/battle/objects/particle/ui/particle_sub_item.h"

#include "engine/core/game_object.h"

namespace ns_particle {

void particle_sub_item::init() {
  // A second pass could capture an already scaled size: 2 scaled by 1.5 would make 3 the new
  // origin.
  if (did_init_) return;
  did_init_ = true;
  if (!particle_system_) particle_system_ = get_component<engine::particle_system>();
  set_origin_scale();
  set_origin_minmax_curve();
}

bool particle_sub_item::set_origin_scale() {
  // Only x is kept; set_scale_transform writes its product to all three axes.
  origin_scale_ = transform().local_scale().x;
  return true;
}

bool particle_sub_item::set_origin_minmax_curve() {
  if (!particle_system_) return false;
  origin_start_size_min_ = particle_system_->start_size_min();
  origin_start_size_max_ = particle_system_->start_size_max();
  return true;
}

bool particle_sub_item::set_scale(float in_scale) {
  if (!(in_scale >= SCALE_MIN) || !particle_system_) return false;
  switch (scale_type_) {
    case scale_type::SCALE: return set_scale_transform(in_scale);
    case scale_type::START_SIZE: return set_scale_start_size(in_scale);
    case scale_type::NONE: return true;
  }
  return true;
}

bool particle_sub_item::set_scale_transform(float in_scale) {
  const float s = origin_scale_ * in_scale;
  transform().set_local_scale({s, s, s});
  return true;
}

bool particle_sub_item::set_scale_start_size(float in_scale) {
  if (!particle_system_) return false;
  const float max_size = origin_start_size_max_ * in_scale;
  float min_size = origin_start_size_min_ * in_scale;
  // A range of 0 to 4 at scale 0.5 becomes 2 to 2.
  if (!(min_size > 0.0f)) min_size = max_size;
  particle_system_->set_start_size(min_size, max_size);
  return true;
}

}  // namespace ns_particle
