/*
 * Owns the team containers of a battle and finds the team, team utility or roster that belongs to
 * a side. init_team has to run before get_team can give a container, and dispose_team before
 * init_team will build new ones. The team and utility lookups also depend on the current scene:
 * outside a battle they give null even while containers exist, and the third team is reached only
 * in a raid. Sleep mode, the effect and damage switches and the reserved scene live in
 * game_info_mgr, and the accessors here pass through to it.
 */
#include "src/model/battle/objects/battle_mgr.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/team/enemy_team.h"
#include "src/model/battle/objects/team/my_team.h"
#include "src/model/battle/objects/team/other_team.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/objects/team/util_team_other.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

battle_mgr& battle_mgr::instance() {
  static battle_mgr mgr;
  return mgr;
}

battle_mgr::battle_mgr() = default;
battle_mgr::~battle_mgr() = default;

bool battle_mgr::is_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_battle();
}

bool battle_mgr::is_raid_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_raid();
}

bool battle_mgr::init_team() {
  // Standing teams are never replaced: a second call changes nothing and returns false.
  if (my_team_ || enemy_team_) return false;
  // Constructing a container initialises it and subscribes it.
  my_team_ = std::make_shared<ns_team::my_team>();
  enemy_team_ = std::make_shared<ns_team::enemy_team>();
  // Decided by the scene that is current now, so the raid scene must already be entered when this
  // runs.
  if (is_raid_scene()) other_team_ = std::make_shared<ns_team::other_team>();
  return true;
}

bool battle_mgr::dispose_team() {
  for (std::shared_ptr<ns_team::team_abstract>* t : {&my_team_, &enemy_team_, &other_team_}) {
    // Disposed explicitly, since dropping the pointer would not end a container that another
    // holder still shares. Teams that were never made are skipped, so a repeated call does no
    // harm.
    if (*t) (*t)->dispose();
    t->reset();
  }
  return true;
}

// Clears only the record of the wiped-out team; the containers stay.
bool battle_mgr::reset() {
  dead_all_team_ = team_type::NONE;
  return true;
}

bool battle_mgr::reset_units_state() {
  ns_team::util_team_my::instance().set_state_idle();
  ns_team::util_team_enemy::instance().set_state_idle();
  ns_team::util_team_other::instance().set_state_idle();
  return true;
}

ns_unit::hero::hero_info_mgr* battle_mgr::get_hero_info_mgr(team_type in_team) {
  // The third team has no roster of its own here, so OTHER_TEAM gives null just as NONE does.
  if (in_team != team_type::MY_TEAM && in_team != team_type::ENEMY_TEAM) return nullptr;
  return ns_unit::hero::hero_info_mgr::get_info_mgr(in_team);
}

ns_unit::soldier::soldier_info_mgr* battle_mgr::get_soldier_info_mgr(team_type in_team) {
  if (in_team != team_type::MY_TEAM && in_team != team_type::ENEMY_TEAM) return nullptr;
  return ns_unit::soldier::soldier_info_mgr::get_info_mgr(in_team);
}

bool battle_mgr::dispatch_unit_dead(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index, team_type in_team,
                                    engine::vec2 in_unit_pos, engine::vec2 in_unit_center_pos, int in_unit_id) {
  // The data lives in this call's frame, so a listener must not keep the pointer after the event.
  const ns_unit::unit_dead_data data(in_unit_type, in_unit_index, in_team, in_unit_pos, in_unit_center_pos, in_unit_id);
  return event_unit_dead.raise(&data);
}

bool battle_mgr::next_battle_scene(scene_index in_scene_index, bool in_use_loading) {
  (void)in_use_loading;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || !scenes->is_battle_scene(in_scene_index)) return false;
  scene_index target = in_scene_index;
  bool use_loading_scene = true;
  // Going again to the scene that is already current takes a detour: the wanted scene is reserved
  // and the change goes to BATTLE_DELAY without the loading scene. Going from one battle scene to
  // a different one is direct, with the loading scene.
  if (in_scene_index == scenes->current_scene_index()) {
    set_scene_index_reserved(in_scene_index);
    target = scene_index::BATTLE_DELAY;
    use_loading_scene = false;
  }
  if (scenes->change_scene(target, use_loading_scene, false, true, true)) return true;
  // A refused change falls back to entering the game, and false tells the caller that the battle
  // did not follow. An index that is no battle scene also gives false, but leaves the current
  // scene alone.
  game_mgr::instance().enter_game();
  return false;
}

ns_team::team_abstract* battle_mgr::get_team(team_type in_team) const {
  if (!is_battle_scene()) return nullptr;
  switch (in_team) {
    case team_type::MY_TEAM:
      return my_team_.get();
    case team_type::ENEMY_TEAM:
      return enemy_team_.get();
    case team_type::OTHER_TEAM:
      return is_raid_scene() ? other_team_.get() : nullptr;
    default:
      return nullptr;
  }
}

ns_team::team_abstract* battle_mgr::get_opponent_team(team_type in_team) const {
  if (in_team == team_type::NONE) return nullptr;
  return get_team(get_opponent_team_type(in_team));
}

// Not symmetric: MY_TEAM and OTHER_TEAM both face ENEMY_TEAM, but ENEMY_TEAM faces only MY_TEAM.
// Asking twice from OTHER_TEAM therefore ends at MY_TEAM.
battle_mgr::team_type battle_mgr::get_opponent_team_type(team_type in_team) {
  switch (in_team) {
    case team_type::MY_TEAM:
    case team_type::OTHER_TEAM:
      return team_type::ENEMY_TEAM;
    case team_type::ENEMY_TEAM:
      return team_type::MY_TEAM;
    default:
      return team_type::NONE;
  }
}

// The utilities are singletons and do not wait for init_team, so a result here does not prove that
// get_team has a container for the same side.
ns_team::util_team_abstract* battle_mgr::get_util_team(team_type in_team) const {
  if (!is_battle_scene()) return nullptr;
  switch (in_team) {
    case team_type::MY_TEAM:
      return &ns_team::util_team_my::instance();
    case team_type::ENEMY_TEAM:
      return &ns_team::util_team_enemy::instance();
    case team_type::OTHER_TEAM:
      return is_raid_scene() ? &ns_team::util_team_other::instance() : nullptr;
    default:
      return nullptr;
  }
}

ns_team::util_team_abstract* battle_mgr::get_opponent_util_team(team_type in_team) const {
  if (in_team == team_type::NONE) return nullptr;
  return get_util_team(get_opponent_team_type(in_team));
}

bool battle_mgr::is_sleep_mode() const { return game_info_mgr::instance().is_sleep_mode(); }

void battle_mgr::set_is_sleep_mode(bool in_value) { game_info_mgr::instance().set_is_sleep_mode(in_value); }

bool battle_mgr::is_effect_enable() const { return game_info_mgr::instance().is_effect_enable(); }

bool battle_mgr::is_damage_enable() const { return game_info_mgr::instance().is_damage_enable(); }

battle_mgr::scene_index battle_mgr::scene_index_reserved() const {
  return game_info_mgr::instance().battle_scene_reserved();
}

void battle_mgr::set_scene_index_reserved(scene_index in_value) {
  game_info_mgr::instance().set_battle_scene_reserved(in_value);
}

// Goes further than reset: it also drops the teams, the run state held in game_info_mgr and the
// reserved sleep mode, so that one test leaves none of these to the next.
void battle_mgr::reset_for_test() {
  dispose_team();
  game_info_mgr::instance().reset_battle_run_state();
  is_sleep_mode_reserved_ = false;
  dead_all_team_ = team_type::NONE;
}
