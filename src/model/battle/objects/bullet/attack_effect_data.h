// ns_bullet::attack_effect_data: one choice of hit effect for a direct hit: shown by the effect
// manager (RIG, an effect type) or the particle manager (PARTICLE, a particle type), its uniform
// scale and its offset from the attacker's hit point. Each lookup makes a new one.
#pragma once

#include "engine/core/vec2.h"
#include "src/model/battle/objects/effect/effect_enum.h"

namespace ns_bullet {

class attack_effect_data {
 public:
  attack_effect_data(ns_effect::effect_enum::obj_type in_obj_type, int in_effect_index, float in_scale,
                     engine::vec2 in_pos_offset)
      : obj_type_(in_obj_type), effect_index_(in_effect_index), scale_(in_scale), pos_offset_(in_pos_offset) {}

  ns_effect::effect_enum::obj_type obj_type() const { return obj_type_; }
  int effect_index() const { return effect_index_; }
  float scale() const { return scale_; }
  engine::vec2 pos_offset() const { return pos_offset_; }

 private:
  ns_effect::effect_enum::obj_type obj_type_ = ns_effect::effect_enum::obj_type::NONE;
  int effect_index_ = -1;
  float scale_ = 1.0f;
  engine::vec2 pos_offset_{};
};

}  // namespace ns_bullet
