/*
 * Places one animated object for the whole target list by its user's position and side, and adds a
 * camera shake to the shared effect.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig_all.h"

#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

bool skill_obj_mono_rig_all::refresh_pos() {
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  const ns_unit::unit* from = skill_obj_data_->from();
  if (!from) return false;
  const auto side = from->team_for_find_target();
  if (side == ns_team::team_enum::team_type::NONE) return false;
  const bool is_enemy = side == ns_team::team_enum::team_type::ENEMY_TEAM;
  const bool flip = is_enemy && skill_obj_info_->is_flip_enemy_team();
  const float offset = is_enemy ? skill_obj_info_->pos_x_enemy_offset() : skill_obj_info_->pos_x_offset();
  // Set on every placing, false included, so a reused object doesn't keep an earlier mirroring.
  set_flip(flip);
  const float ratio = skill_obj_info_->pos_y_ratio();
  // Blends between the band's edges: with a bottom of 2 and a top of 6, a ratio of 0.25 gives 3.
  const float y = (1.0f - ratio) * game_enum::UNIT_POS_Y_BTM() + ratio * game_enum::UNIT_POS_Y_TOP();
  transform().set_position({from->x() + offset, y, 0.0f});
  return true;
}

bool skill_obj_mono_rig_all::do_effect() {
  if (!skill_obj_mono_rig::do_effect()) return false;
  shake();
  return true;
}

}  // namespace ns_skill_obj
