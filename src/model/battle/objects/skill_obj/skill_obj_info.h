// ns_skill_obj::skill_obj_info: how one skill's object shows: when its effect lands and when it
// completes (seconds from the start of play), the visual of a timed object (kind, effect or
// particle type, delay between visuals, count, attached to the target), the placement of an
// animated object (offsets from the user per side, height in the units' band, mirroring for the
// enemy side, its own anchor and the target point), and the camera shake when the effect lands.
// The rows are the per-skill table's (util_skill_obj_info); read-only once made.
#pragma once

#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/framework/core/enums.h"

namespace ns_skill_obj {

class skill_obj_info {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_info";
  using index = ns_skill::skill_enum::index;
  using obj_type = ns_effect::effect_enum::obj_type;
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  skill_obj_info() = default;
  // A timed object for all targets.
  skill_obj_info(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                 float in_complete_time, float in_delay_sec, int in_max_count, float in_shake_amount,
                 float in_shake_time)
      : skill_index_(in_skill_index),
        effect_time_(in_effect_time),
        complete_time_(in_complete_time),
        delay_sec_(in_delay_sec),
        obj_type_(in_obj_type),
        sub_type_(in_sub_type),
        max_count_(in_max_count),
        shake_amount_(in_shake_amount),
        shake_time_(in_shake_time) {}
  // A timed object on each target.
  skill_obj_info(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                 float in_complete_time, float in_delay_sec, int in_max_count, bool in_is_effect_need_parent,
                 float in_shake_amount, float in_shake_time)
      : skill_obj_info(in_skill_index, in_obj_type, in_sub_type, in_effect_time, in_complete_time, in_delay_sec,
                       in_max_count, in_shake_amount, in_shake_time) {
    is_effect_need_parent_ = in_is_effect_need_parent;
  }
  // An animated object for all targets, placed from its user.
  skill_obj_info(index in_skill_index, float in_effect_time, float in_complete_time, float in_pos_x_offset,
                 float in_pos_x_enemy_offset, float in_pos_y_ratio, bool in_is_flip_enemy_team, ANCHOR_PRESET in_anchor,
                 ANCHOR_PRESET in_show_pos, float in_shake_amount, float in_shake_time)
      : skill_index_(in_skill_index),
        effect_time_(in_effect_time),
        complete_time_(in_complete_time),
        anchor_(in_anchor),
        show_pos_(in_show_pos),
        pos_x_offset_(in_pos_x_offset),
        pos_x_enemy_offset_(in_pos_x_enemy_offset),
        pos_y_ratio_(in_pos_y_ratio),
        is_flip_enemy_team_(in_is_flip_enemy_team),
        shake_amount_(in_shake_amount),
        shake_time_(in_shake_time) {}
  // An animated object on each target.
  skill_obj_info(index in_skill_index, float in_effect_time, float in_complete_time, ANCHOR_PRESET in_anchor,
                 ANCHOR_PRESET in_show_pos, float in_shake_amount, float in_shake_time)
      : skill_index_(in_skill_index),
        effect_time_(in_effect_time),
        complete_time_(in_complete_time),
        anchor_(in_anchor),
        show_pos_(in_show_pos),
        shake_amount_(in_shake_amount),
        shake_time_(in_shake_time) {}

  index skill_index() const { return skill_index_; }
  float effect_time() const { return effect_time_; }
  float complete_time() const { return complete_time_; }
  float delay_sec() const { return delay_sec_; }
  ANCHOR_PRESET anchor() const { return anchor_; }
  ANCHOR_PRESET show_pos() const { return show_pos_; }
  obj_type get_obj_type() const { return obj_type_; }
  int sub_type() const { return sub_type_; }
  bool is_effect_need_parent() const { return is_effect_need_parent_; }
  int max_count() const { return max_count_; }
  float pos_x_offset() const { return pos_x_offset_; }
  float pos_x_enemy_offset() const { return pos_x_enemy_offset_; }
  float pos_y_ratio() const { return pos_y_ratio_; }
  bool is_flip_enemy_team() const { return is_flip_enemy_team_; }
  float shake_amount() const { return shake_amount_; }
  float shake_time() const { return shake_time_; }

 private:
  index skill_index_ = index::NONE;
  float effect_time_ = 0.0f;
  float complete_time_ = 0.0f;
  float delay_sec_ = 0.0f;
  ANCHOR_PRESET anchor_ = ANCHOR_PRESET::NONE;
  ANCHOR_PRESET show_pos_ = ANCHOR_PRESET::NONE;
  obj_type obj_type_ = obj_type::NONE;
  int sub_type_ = -1;
  bool is_effect_need_parent_ = false;
  int max_count_ = -1;
  float pos_x_offset_ = 0.0f;
  float pos_x_enemy_offset_ = 0.0f;
  float pos_y_ratio_ = 0.0f;
  bool is_flip_enemy_team_ = true;
  float shake_amount_ = 0.0f;
  float shake_time_ = 0.0f;
};

}  // namespace ns_skill_obj
