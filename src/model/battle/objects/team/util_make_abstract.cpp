/*
 * Turns one make record into a placed and scaled unit. The list makes the unit, the side's query
 * object then positions it, and the scale is set last. Making and placing can both run code that
 * ends the battle, so the query object is fetched anew after the first and the unit is tested
 * again after the second.
 */
#include "src/model/battle/objects/team/util_make_abstract.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"

namespace ns_team {

ns_unit::unit* util_make_abstract::make_unit(team_abstract* in_team, ns_unit::unit_list_abstract* in_list,
                                             const std::shared_ptr<ns_unit::unit_make_data>& in_data,
                                             bool in_need_reset_detail, bool in_is_first, float in_x,
                                             ns_unit::unit_enum::make_type in_make_type) const {
  if (!in_team || !in_list || !in_data || !in_team->util_team()) return nullptr;
  // The announcement may end the battle: the side lives until this make returns.
  const std::shared_ptr<team_abstract> keep = in_team->weak_from_this().lock();
  ns_unit::unit* made = in_list->make_item(in_data, true, in_need_reset_detail, in_make_type);
  if (!made) return nullptr;
  // A plain pointer would not show that the unit went away while being placed, so made is not used
  // again until alive has been tested.
  const engine::ref<ns_unit::unit> alive(made);
  // The query object is looked up again: making may have disposed of the side meanwhile.
  if (util_team_abstract* util = in_team->util_team()) util->refresh_unit_pos(made, in_is_first, in_x);
  if (!alive) return nullptr;
  set_unit_scale(made);
  return made;
}

bool util_make_abstract::set_unit_scale(ns_unit::unit* in_unit) {
  if (!in_unit) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  float scale = 1.0f;
  // Without a scene manager the scale stays 1.0 and is still written.
  if (scenes) {
    if (scenes->is_current_scene_raid()) return false;
    if (scenes->is_current_scene_dungeon()) {
      scale = in_unit->team() == ns_team::team_enum::team_type::MY_TEAM ? 0.9f : 1.0f;
    } else if (scenes->is_current_scene_pvp()) {
      scale = 0.9f;
    }
  }
  // Written even when it is 1.0, so that a pooled unit last used at 0.9 does not keep the smaller
  // size.
  in_unit->transform().set_local_scale({scale, scale, scale});
  return true;
}

}  // namespace ns_team
