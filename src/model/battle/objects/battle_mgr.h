// battle_mgr: the one process-wide object that stands for the running battle. It owns the team
// containers of the running battle (my team, the enemy and, in the raid only, the other side),
// answers which container, query object and roster belongs to a side (the containers and query
// objects only while a battle scene is current), carries the battle-wide events (a unit was made,
// a unit died, a health gauge must be redrawn, a reward drops, the battle restarts), a forced
// outcome and the scene reserved for re-entering the same battle scene, and the sleep mode (the
// idle game's battery-saving screen) with the two display switches derived from it, which every
// battle visual asks before it shows anything. Made on first use; lives for the process. Main
// thread only.
#pragma once

#include <memory>

#include "engine/core/vec2.h"
#include "src/model/battle/unit/unit_dead_data.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
namespace hero {
class hero_info_mgr;
}  // namespace hero
namespace soldier {
class soldier_info_mgr;
}  // namespace soldier
}  // namespace ns_unit

namespace ns_reward {
class reward_data;
}  // namespace ns_reward

namespace ns_team {
class team_abstract;
class util_team_abstract;
}  // namespace ns_team

class battle_mgr {
 public:
  static constexpr const char* TAG = "battle_mgr";
  using team_type = ns_team::team_enum::team_type;
  using delegate_unit_add = void(ns_unit::unit* in_unit);
  using scene_index = ns_scene::scene_enum::index;
  using delegate_unit_dead = bool(const ns_unit::unit_dead_data* in_data);
  using delegate_boss_hp_gauge_refresh = void(ns_unit::unit* in_unit);
  using delegate_hero_hp_gauge_refresh = void(ns_unit::unit* in_unit);
  using delegate_reward_make = void(float in_x, float in_y);
  using delegate_reward_show = void(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end);
  using delegate_scroll_manual_start = void();
  using delegate_scroll_manual_end = void();
  using delegate_battle_restart = void();

  // A unit list made a unit for a side; every team container hears it.
  ns_custom::event<delegate_unit_add> event_unit_add;
  // A unit of a team died (announced by its container's removal pass).
  ns_custom::event<delegate_unit_dead> event_unit_dead;
  // The boss health gauge must show this unit.
  ns_custom::event<delegate_boss_hp_gauge_refresh> event_boss_gauge_hp_refresh;
  // The hero health gauge must show this unit (the PvP hero view).
  ns_custom::event<delegate_hero_hp_gauge_refresh> event_hero_hp_gauge_refresh;
  // A reward drops at a world position.
  ns_custom::event<delegate_reward_make> event_reward_make;
  // A granted reward flies from start to end as a drop on the battle field.
  ns_custom::event<delegate_reward_show> event_reward_show;
  // Hooks for a hand-driven scroll; nothing raises or hears them yet.
  ns_custom::event<delegate_scroll_manual_start> event_scroll_manual_start;
  ns_custom::event<delegate_scroll_manual_end> event_scroll_manual_end;
  // The battle restarts (a boss battle starts or a stage is selected).
  ns_custom::event<delegate_battle_restart> event_battle_restart;

  static battle_mgr& instance();

  void init() {}

  // Makes my team and the enemy team (and, in the raid scene, the other team) and lets each
  // listen for its units; false while my team or the enemy team exists.
  bool init_team();
  // Disposes and drops every team; true.
  bool dispose_team();
  // The forced outcome back to NONE; true.
  bool reset();
  // Every unit of the three sides' query objects idle; true.
  bool reset_units_state();

  // The container of a side while a battle scene is current (OTHER_TEAM only in the raid);
  // null otherwise.
  ns_team::team_abstract* get_team(team_type in_team) const;
  ns_team::team_abstract* my_team() const { return get_team(team_type::MY_TEAM); }
  ns_team::team_abstract* enemy_team() const { return get_team(team_type::ENEMY_TEAM); }
  ns_team::team_abstract* other_team() const { return get_team(team_type::OTHER_TEAM); }
  // The opposing container: the enemy for MY_TEAM and OTHER_TEAM, my team for ENEMY_TEAM.
  ns_team::team_abstract* get_opponent_team(team_type in_team) const;
  // MY_TEAM <-> ENEMY_TEAM, OTHER_TEAM -> ENEMY_TEAM, else NONE; whatever the scene.
  static team_type get_opponent_team_type(team_type in_team);
  // The query object of a side (or of its opponents) under the same rules as get_team.
  ns_team::util_team_abstract* get_util_team(team_type in_team) const;
  ns_team::util_team_abstract* get_opponent_util_team(team_type in_team) const;
  // The hero and soldier rosters of MY_TEAM and ENEMY_TEAM, whatever the scene; null otherwise.
  static ns_unit::hero::hero_info_mgr* get_hero_info_mgr(team_type in_team);
  static ns_unit::soldier::soldier_info_mgr* get_soldier_info_mgr(team_type in_team);
  // The computer plays the side: ENEMY_TEAM only.
  static bool is_cpu(team_type in_team) { return in_team == team_type::ENEMY_TEAM; }
  // Auto battle is always allowed.
  static bool is_auto_enabled() { return true; }

  // Raises event_unit_add; false without listeners.
  bool dispatch_unit_add(ns_unit::unit* in_unit) { return event_unit_add.raise(in_unit); }
  // Raises event_unit_dead with a new record of the six values; false without listeners.
  bool dispatch_unit_dead(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index, team_type in_team,
                          engine::vec2 in_unit_pos, engine::vec2 in_unit_center_pos, int in_unit_id);
  // Raises event_boss_gauge_hp_refresh; false for no unit or without listeners.
  bool dispatch_boss_hp_gauge_refresh(ns_unit::unit* in_unit) {
    return in_unit && event_boss_gauge_hp_refresh.raise(in_unit);
  }
  // Raises event_hero_hp_gauge_refresh; false for no unit or without listeners.
  bool dispatch_hero_hp_gauge_refresh(ns_unit::unit* in_unit) {
    return in_unit && event_hero_hp_gauge_refresh.raise(in_unit);
  }
  bool dispatch_reward_make(float in_x, float in_y) { return event_reward_make.raise(in_x, in_y); }
  bool dispatch_scroll_manual_start() { return event_scroll_manual_start.raise(); }
  bool dispatch_scroll_manual_end() { return event_scroll_manual_end.raise(); }
  bool dispatch_battle_restart() { return event_battle_restart.raise(); }

  // A side that counts as wholly dead (ENEMY_TEAM: the battle counts as cleared, MY_TEAM: as
  // failed); NONE when none. A plain value.
  team_type dead_all_team() const { return dead_all_team_; }
  void set_dead_all_team(team_type in_value) { dead_all_team_ = in_value; }
  // The battle scene the battle-delay bounce scene loads next; -1 when none. A plain value, kept
  // in the game's run state where the bounce scene reads it.
  scene_index scene_index_reserved() const;
  void set_scene_index_reserved(scene_index in_value);
  // Loads a battle scene: the running one again through the battle-delay bounce scene (without
  // the loading scene, the scene reserved), another one through the loading scene. False for a
  // scene that is no battle scene (nothing changes) and when the change is refused (the game
  // then goes back to the main stage). The loading flag does not change the path.
  bool next_battle_scene(scene_index in_scene_index, bool in_use_loading);

  // The sleep mode, kept in the game's run state (game_info_mgr) where the shell reads it. A
  // change applies the frame rate, raises the hub's sleep-mode event and, going to sleep, stops
  // the background music; setting the current value does nothing.
  bool is_sleep_mode() const;
  void set_is_sleep_mode(bool in_value);
  // Sleep mode to restore after the main stage reloads itself through a bounce scene.
  bool is_sleep_mode_reserved() const { return is_sleep_mode_reserved_; }
  void set_is_sleep_mode_reserved(bool in_value) { is_sleep_mode_reserved_ = in_value; }

  // Effects and particles: awake and the player's effect setting on.
  bool is_effect_enable() const;
  // Damage numbers and kill counters: awake and the player's damage setting on.
  bool is_damage_enable() const;

  // Test fixtures: the teams gone and both flags back to their start values, without the side
  // effects of a change.
  void reset_for_test();

 private:
  battle_mgr();
  ~battle_mgr();

  // The scene checks of the lookups.
  static bool is_battle_scene();
  static bool is_raid_scene();

  // Shared so that a container being stepped outlives a disposal from inside its own step.
  std::shared_ptr<ns_team::team_abstract> my_team_;
  std::shared_ptr<ns_team::team_abstract> enemy_team_;
  std::shared_ptr<ns_team::team_abstract> other_team_;
  team_type dead_all_team_ = team_type::NONE;

  bool is_sleep_mode_reserved_ = false;
};
