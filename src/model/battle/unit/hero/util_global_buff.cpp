/*
 * Republishes the hero's level-up and growth abilities to the shared buff store.
 * refresh_global_buff runs the whole sequence: it asks check_refresh whether work is due, empties
 * the side's part for the scene, publishes both rosters under one unit id and then marks unit
 * stats as stale. The two partial refreshes only add entries and clear nothing themselves, so the
 * emptying has to come first.
 */
#include "src/model/battle/unit/hero/util_global_buff.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::hero {

namespace {

// Serves both rosters, which need only index_list() and get_item(). A key without an info is
// skipped; only a null roster gives false.
template <class Roster>
bool publish(const Roster* in_roster, util_global_buff::scene_index in_scene, util_global_buff::team_type in_team,
             int in_unit_id) {
  if (!in_roster) return false;
  auto& store = ns_global_buff::global_buff_mgr::instance();
  for (const auto key : in_roster->index_list()) {
    if (const auto info = in_roster->get_item(key)) {
      store.add(in_scene, util_global_buff::PART_TYPE, info->ability().get(), in_team, in_unit_id);
    }
  }
  return true;
}

}  // namespace

bool util_global_buff::refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch,
                                           bool in_is_force, bool in_use_unit_id) {
  if (in_scene == scene_index::NONE || in_team == team_type::NONE) return false;
  if (!check_refresh(in_scene, in_is_force)) return false;
  ns_global_buff::global_buff_mgr::instance().reset_part(in_team, in_scene, PART_TYPE);
  const int unit_id = get_unit_id(in_team, in_use_unit_id);
  // Both results are ignored: a side lacking one roster still gets the other's abilities, and the
  // refresh counts as done.
  refresh_global_buff_levelup(in_scene, in_team, unit_id);
  refresh_global_buff_growth(in_scene, in_team, unit_id);
  ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  // Runs after publishing and whatever in_need_dispatch says; that flag governs only the dispatch
  // that follows.
  units.reset_did_refresh_stat();
  if (in_need_dispatch) units.dispatch_refresh_stat();
  return true;
}

bool util_global_buff::refresh_global_buff_levelup(scene_index in_scene, team_type in_team, int in_unit_id) {
  return publish(hero_levelup_info_mgr::get_info_mgr(in_team), in_scene, in_team, in_unit_id);
}

bool util_global_buff::refresh_global_buff_growth(scene_index in_scene, team_type in_team, int in_unit_id) {
  return publish(hero_growth_info_mgr::get_info_mgr(in_team), in_scene, in_team, in_unit_id);
}

int util_global_buff::get_unit_id(team_type in_team, bool in_use_unit_id) const {
  if (!in_use_unit_id) return -1;
  const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(in_team);
  return hero ? hero->id() : -1;
}

}  // namespace ns_unit::hero
