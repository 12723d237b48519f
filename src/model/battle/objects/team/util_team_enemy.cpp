/*
 * Binds the shared queries to the enemy side and sends each placement to the rule of the current
 * scene. The rule objects are members that stay once made, so an x remembered in one battle is
 * still there in the next unless a first placement or a reset replaces it.
 */
#include "src/model/battle/objects/team/util_team_enemy.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"

namespace ns_team {

namespace {

// The rule of a scene, made the first time it is needed.
template <class Rule>
Rule& rule_of(std::unique_ptr<Rule>& in_out_rule) {
  if (!in_out_rule) in_out_rule = std::make_unique<Rule>();
  return *in_out_rule;
}

}  // namespace

util_team_enemy& util_team_enemy::instance() {
  // Built on the first call; the constructor runs init, so the main stage's rule exists before a
  // caller gets the object.
  static util_team_enemy util;
  return util;
}

void util_team_enemy::init() {
  util_team_abstract::init();
  util_pos_normal_enemy_ = std::make_unique<util_pos_normal_enemy>();
}

// Asked anew on each call and not cached, so a replaced container is picked up at once.
team_abstract* util_team_enemy::team() const { return battle_mgr::instance().enemy_team(); }

bool util_team_enemy::refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) {
  if (!in_unit) return false;
  using scene = ns_scene::scene_enum::index;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the scene counts as NONE and falls to the default, the main stage's
  // rule.
  switch (scenes ? scenes->current_scene_index() : scene::NONE) {
    case scene::DUNGEON_DWARF:
      return refresh_unit_pos_dungeon_dwarf(in_unit, in_x);
    case scene::DUNGEON_FLAME:
      return refresh_unit_pos_dungeon_flame(in_unit, in_x);
    case scene::DUNGEON_GATE:
      return refresh_unit_pos_dungeon_gate(in_unit, in_x);
    case scene::PVP_BASIC:
      return refresh_unit_pos_pvp_basic(in_unit);
    case scene::DUNGEON_VORUN:
      return refresh_unit_pos_dungeon_vorun(in_unit, in_is_first);
    default:
      return refresh_uni_pos_normal(in_unit, in_is_first);
  }
}

bool util_team_enemy::refresh_unit_pos_dungeon_dwarf(ns_unit::unit* in_unit, float in_x) {
  return rule_of(util_pos_dungeon_dwarf_).refresh_pos(in_unit, in_x);
}

bool util_team_enemy::refresh_unit_pos_dungeon_flame(ns_unit::unit* in_unit, float in_x) {
  return rule_of(util_pos_dungeon_flame_).refresh_pos(in_unit, in_x);
}

bool util_team_enemy::refresh_unit_pos_dungeon_gate(ns_unit::unit* in_unit, float in_x) {
  return rule_of(util_pos_dungeon_gate_).refresh_pos(in_unit, in_x);
}

bool util_team_enemy::refresh_unit_pos_pvp_basic(ns_unit::unit* in_unit) {
  return rule_of(util_pos_pvp_basic_).refresh_pos(in_unit);
}

bool util_team_enemy::refresh_unit_pos_dungeon_vorun(ns_unit::unit* in_unit, bool in_is_first) {
  return rule_of(util_pos_dungeon_vorun_).refresh_pos(in_unit, in_is_first);
}

bool util_team_enemy::refresh_uni_pos_normal(ns_unit::unit* in_unit, bool in_is_first) {
  return util_pos_normal_enemy_ && util_pos_normal_enemy_->refresh_pos(in_unit, in_is_first);
}

bool util_team_enemy::reset_prev_unit_pos_using_camera() {
  // Touches the main stage's rule only; the vorun dungeon's rule keeps its own remembered x.
  return util_pos_normal_enemy_ && util_pos_normal_enemy_->reset_prev_unit_pos_using_camera();
}

}  // namespace ns_team
