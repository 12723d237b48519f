/*
 * Works out which way and how far a struck unit moves and hands the target x to its model object,
 * which performs the move. knock_back picks the skill route or the ordinary route from the attack
 * type and the distance. Both take a signed offset from calc_knock_back_distance, where 0 means no
 * direction and so no push. The ordinary route yields to a running push, while the skill route can
 * break one off.
 */
#include "src/model/battle/rules/knock_back/util_knock_back.h"

#include <algorithm>
#include <cmath>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_model_obj.h"

namespace ns_unit {

namespace {

bool is_pvp() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_pvp();
}

// Units that cannot walk are never pushed.
bool can_move(const unit* in_unit) { return in_unit->stat() && in_unit->stat()->move_speed() > 0.0f; }

float model_x(const unit_model_obj* in_obj) { return in_obj->transform().position().x; }

}  // namespace

util_knock_back& util_knock_back::instance() {
  static util_knock_back util;
  return util;
}

bool util_knock_back::knock_back(unit* in_unit, unit* in_from_unit, float in_distance,
                                 unit_enum::attack_type in_attack_type) const {
  // This covers the ordinary route as well, which has no PvP test of its own.
  if (!in_unit || is_pvp()) return false;
  switch (in_attack_type) {
    case unit_enum::attack_type::SKILL:
    case unit_enum::attack_type::SKILL_UNABLE_DODGE:
    case unit_enum::attack_type::SKILL_DIRECT:
      // Skills push by the target's side, so where the caster stands makes no difference.
      return knock_back_by_skill(in_unit, in_from_unit,
                                 in_distance > 0.0f ? in_distance : unit_enum::DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL,
                                 true, false);
    default:
      if (in_distance > 0.0f) return knock_back_by_skill(in_unit, in_from_unit, in_distance, true, true);
      return knock_back_by_normal_attack(in_unit, in_from_unit);
  }
}

// A push of 1.05 units gives (1.05 - 0.1) / 1.9 = 0.5, and so 0.1 + 0.4 * 0.5 = 0.3 seconds.
float util_knock_back::calc_skill_duration(float in_distance) {
  return 0.1f + 0.4f * std::clamp((in_distance - 0.1f) / 1.9f, 0.0f, 1.0f);
}

bool util_knock_back::knock_back_by_skill(unit* in_unit, unit* in_from_unit, float in_distance, bool in_is_force,
                                          bool in_is_find_dir_using_pos) const {
  if (!in_unit || is_pvp() || !(in_distance > 0.0f)) return false;
  unit_model_obj* obj = in_unit->model_obj();
  if (!obj) return false;
  if (obj->is_knock_back_skill_ing()) {
    if (!in_is_force) return false;
    // The old push is stopped before the remaining tests, so it stays stopped even when no new one
    // follows. The position is read further down, after the reset, so the new push starts from
    // wherever that left the unit.
    obj->dispatch_pos_reset();
    obj->kill_tween_move();
  }
  if (!can_move(in_unit)) return false;
  const float offset = calc_knock_back_distance(in_unit, in_from_unit, in_distance, in_is_find_dir_using_pos);
  if (offset == 0.0f) return false;
  const float x = model_x(obj);
  const float target_x = x + offset;
  // At a large x a small offset can vanish in float rounding; there is then nothing to move.
  if (target_x == x) return false;
  return obj->knock_back_skill(target_x, calc_skill_duration(in_distance), in_is_force);
}

bool util_knock_back::knock_back_by_normal_attack(unit* in_unit, unit* in_from_unit) const {
  // A unit without a brain counts as not moving.
  if (!in_unit || (in_unit->brain() && in_unit->brain()->is_moving_state())) return false;
  unit_model_obj* obj = in_unit->model_obj();
  if (!obj || obj->is_knock_back_ing() || !can_move(in_unit)) return false;
  const float offset = calc_knock_back_distance(in_unit, in_from_unit, NORMAL_DISTANCE, true);
  if (offset == 0.0f) return false;
  return obj->knock_back_normal(model_x(obj) + offset, NORMAL_DURATION);
}

unit_enum::dir util_knock_back::find_knock_back_dir(const unit* in_unit, const unit* in_from_unit,
                                                    bool in_is_find_dir_using_pos) const {
  if (!in_unit) return unit_enum::dir::NONE;
  if (in_is_find_dir_using_pos) {
    if (!in_from_unit) {
      if (!in_unit->data()) return unit_enum::dir::NONE;
      // Any facing other than RIGHT, NONE included, pushes right.
      return in_unit->target_dir() == unit_enum::dir::RIGHT ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
    }
    return in_unit->center_x() < in_from_unit->center_x() ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
  }
  switch (in_unit->team()) {
    case ns_team::team_enum::team_type::MY_TEAM: return unit_enum::dir::LEFT;
    case ns_team::team_enum::team_type::ENEMY_TEAM: return unit_enum::dir::RIGHT;
    default: return unit_enum::dir::NONE;
  }
}

float util_knock_back::calc_knock_back_distance(const unit* in_unit, const unit* in_from_unit, float in_distance,
                                                bool in_is_find_dir_using_pos) const {
  switch (find_knock_back_dir(in_unit, in_from_unit, in_is_find_dir_using_pos)) {
    // Taking the absolute value leaves the sign to the direction alone: -0.5 and 0.5 both give
    // -0.5 for LEFT.
    case unit_enum::dir::LEFT: return -std::fabs(in_distance);
    case unit_enum::dir::RIGHT: return std::fabs(in_distance);
    default: return 0.0f;
  }
}

}  // namespace ns_unit
