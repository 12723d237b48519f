// battle_mgr: the one process-wide object that stands for the running battle. It owns the team
// containers of the running battle (my team, the enemy and, in the raid only, the other side),
// answers which container and which query object belongs to a side (only while a battle scene is
// current), raises the unit-added and boss-gauge events, and carries the sleep mode (the idle game's
// battery-saving screen) with the two display switches derived from it, which every battle
// visual asks before it shows anything. Its other battle events join it with the battle teams.
// Made on first use; lives for the process. Main thread only.
#pragma once

#include <memory>

#include "src/core/event.h"
#include "src/core/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {
class team_abstract;
class util_team_abstract;
}  // namespace ns_team

class battle_mgr {
 public:
  static constexpr const char* TAG = "battle_mgr";
  using team_type = ns_team::team_enum::team_type;
  using delegate_unit_add = void(ns_unit::unit* in_unit);
  using delegate_boss_hp_gauge_refresh = void(ns_unit::unit* in_unit);

  // A unit list made a unit for a side; every team container hears it.
  ns_custom::event<delegate_unit_add> event_unit_add;
  // The boss health gauge must show this unit.
  ns_custom::event<delegate_boss_hp_gauge_refresh> event_boss_gauge_hp_refresh;

  static battle_mgr& instance();

  void init() {}

  // Makes my team and the enemy team (and, in the raid scene, the other team) and lets each
  // listen for its units; false while my team or the enemy team exists.
  bool init_team();
  // Disposes and drops every team; true.
  bool dispose_team();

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

  // Raises event_unit_add; false without listeners.
  bool dispatch_unit_add(ns_unit::unit* in_unit) { return event_unit_add.raise(in_unit); }
  // Raises event_boss_gauge_hp_refresh; false for no unit or without listeners.
  bool dispatch_boss_hp_gauge_refresh(ns_unit::unit* in_unit) {
    return in_unit && event_boss_gauge_hp_refresh.raise(in_unit);
  }

  bool is_sleep_mode() const { return is_sleep_mode_; }
  // A change applies the frame rate, raises the hub's sleep-mode event and, going to sleep,
  // stops the background music; setting the current value does nothing.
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
  void reset_for_test() {
    dispose_team();
    is_sleep_mode_ = false;
    is_sleep_mode_reserved_ = false;
  }

 private:
  battle_mgr();
  ~battle_mgr();

  // The scene checks of the lookups.
  static bool is_battle_scene();
  static bool is_raid_scene();

  std::unique_ptr<ns_team::team_abstract> my_team_;
  std::unique_ptr<ns_team::team_abstract> enemy_team_;
  std::unique_ptr<ns_team::team_abstract> other_team_;

  bool is_sleep_mode_ = false;
  bool is_sleep_mode_reserved_ = false;
};
