/*
 * Owns the teams of a battle and answers which team, opponent or team helper belongs to a team
 * type. init_team builds the teams and dispose_team tears them down, while the lookups also check
 * the current scene, so they give null outside a battle. The third team exists only for raid
 * scenes. It also holds the sleep mode flag, which overrides the player's effect and damage
 * display settings.
 */
#include "src/battle/objects/battle_mgr.h"

#include "src/app/scene/scene_mgr.h"
#include "src/app/sound/sound_mgr.h"
#include "src/battle/objects/team/enemy_team.h"
#include "src/battle/objects/team/my_team.h"
#include "src/battle/objects/team/other_team.h"
#include "src/battle/objects/team/util_team_enemy.h"
#include "src/battle/objects/team/util_team_my.h"
#include "src/battle/objects/team/util_team_other.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/game_mgr.h"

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
  // A second call without dispose_team in between returns false and leaves the running teams
  // untouched.
  if (my_team_ || enemy_team_) return false;
  my_team_ = std::make_unique<ns_team::my_team>();
  my_team_->init();
  my_team_->add_event();
  enemy_team_ = std::make_unique<ns_team::enemy_team>();
  enemy_team_->init();
  enemy_team_->add_event();
  // The scene is checked once, here, so the raid scene must already be current when the teams are
  // built.
  if (is_raid_scene()) {
    other_team_ = std::make_unique<ns_team::other_team>();
    other_team_->init();
    other_team_->add_event();
  }
  return true;
}

bool battle_mgr::dispose_team() {
  // Each team's dispose runs before its object is deleted, and the emptied pointers let init_team
  // build again. The list holds pointers because a unique_ptr cannot be copied into it.
  for (std::unique_ptr<ns_team::team_abstract>* t : {&my_team_, &enemy_team_, &other_team_}) {
    if (*t) (*t)->dispose();
    t->reset();
  }
  return true;
}

ns_team::team_abstract* battle_mgr::get_team(team_type in_team) const {
  // Teams that still exist after the battle scene is left are not handed out.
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

// The mapping is not symmetric: OTHER_TEAM faces ENEMY_TEAM, but ENEMY_TEAM faces MY_TEAM, so
// applying it twice to OTHER_TEAM gives MY_TEAM.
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

// The helpers are shared instances, not objects made by init_team, so in a battle scene this can
// answer while get_team still returns null.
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

void battle_mgr::set_is_sleep_mode(bool in_value) {
  if (in_value == is_sleep_mode_) return;
  // The flag changes before the calls below, so code they reach that asks about effects or damage
  // gets the new state.
  is_sleep_mode_ = in_value;
  game_mgr::instance().refresh_framerate();
  game_event_mgr::instance().dispatch_sleep_mode_visible(in_value);
  // Only entering sleep mode stops the music; leaving it does not restart it here.
  if (!in_value) return;
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->stop_bgm();
}

bool battle_mgr::is_effect_enable() const { return !is_sleep_mode_ && game_info_mgr::instance().use_effect(); }

bool battle_mgr::is_damage_enable() const { return !is_sleep_mode_ && game_info_mgr::instance().use_damage(); }
