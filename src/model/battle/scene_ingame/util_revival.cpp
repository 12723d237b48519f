/*
 * Revives a unit from the record its team stored for it, and answers which units and unit types
 * have to do with revival. revival_one goes from the scene to its controller for permission, to
 * the team for the record, and to the unit list of the record's type, which does the revival.
 */
#include "src/model/battle/scene_ingame/util_revival.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_ingame/controller_abstract.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_revival_data.h"

namespace ns_scene_ingame {

bool util_revival::revival_one(scene_ingame_abstract* in_scene, ns_team::team_enum::team_type in_team,
                               float in_hp_ratio, engine::vec2 in_pos, int in_unit_id,
                               float in_invincible_time) const {
  // Written as a negated comparison so that a NaN ratio is refused along with zero and negative
  // ones.
  if (in_unit_id < 0 || !(in_hp_ratio > 0.0f) || !in_scene) return false;
  controller_abstract* controller = in_scene->controller();
  if (!controller || !controller->is_revival_enable_state()) return false;
  ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
  if (!side) return false;
  // Popping takes the record out of the team, so it comes after the scene, controller and team
  // tests: a refusal by those leaves the record for a later attempt.
  std::shared_ptr<ns_unit::unit_revival_data> record = side->pop_dead_unit_revival_data(in_unit_id);
  if (!record) return false;
  ns_unit::unit_list_abstract* list = side->get_unit_list(record->unit_type());
  if (!list) return false;
  // The ratio, invincible time and position travel inside the record, so they are set before the
  // list receives it.
  record->set_hp_ratio(in_hp_ratio);
  record->set_invincible_time(in_invincible_time);
  record->set_pos(in_pos);
  return list->revival(record.get());
}

std::vector<ns_unit::unit*> util_revival::get_revival_skill_has_unit_list(
    const ns_team::util_team_abstract* in_util_team) const {
  if (!in_util_team) return {};
  using ns_skill::skill_enum;
  return in_util_team->get_unit_list_using_skill_index(
      {skill_enum::index::REVIVAL_ONE_AND_DEAD, skill_enum::index::REVIVAL_ONE}, true);
}

bool util_revival::is_revival_enable_type(ns_unit::unit_enum::unit_type in_type) {
  using kind = ns_unit::unit_enum::unit_type;
  return in_type == kind::HERO || in_type == kind::SOLDIER || in_type == kind::MONSTER;
}

}  // namespace ns_scene_ingame
