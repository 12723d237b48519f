/*
 * Lines up the player's side, either through the maker registered for the battle scene or, when
 * there is none, from the player's own roster and party. The hero is queued before the soldiers,
 * and the queue keeps that order.
 */
#include "src/model/battle/objects/team/util_make_reserved_my.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/team/scene_team_maker.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/my_hero_list.h"
#include "src/model/battle/unit/soldier/my_soldier_list.h"

namespace ns_team {

bool util_make_reserved_my::make(team_abstract* in_team) {
  if (!in_team) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes) {
    const auto scene = scenes->current_battle_scene_index();
    // Having no maker is a normal case for this side and falls through to the roster, whereas the
    // enemy's filler logs it as an error.
    if (scene_team_maker* maker = team_mgr::instance().get_scene_maker(scene, team_enum::team_type::MY_TEAM)) {
      return maker->make(in_team);
    }
  }
  if (!make_hero(in_team)) return false;
  // The answer is dropped on purpose of the rule that the hero alone decides: a party without
  // slots still gives true.
  make_soldier(in_team);
  return true;
}

bool util_make_reserved_my::make_hero(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::hero::my_hero_list*>(in_team->hero_list());
  // A failed cast passes null on, and make_roster_hero answers false for it.
  return make_roster_hero(in_team, list, ns_unit::hero::hero_info_mgr_my::instance());
}

bool util_make_reserved_my::make_soldier(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::soldier::my_soldier_list*>(in_team->soldier_list());
  if (!list) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The party is chosen by the current scene, while make looks up its maker by the current battle
  // scene.
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::GAME;
  return make_party_soldier(in_team, list, team_enum::team_type::MY_TEAM, scene);
}

}  // namespace ns_team
