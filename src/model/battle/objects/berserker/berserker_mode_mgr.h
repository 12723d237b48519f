// ns_berserker::berserker_mode_mgr: the battle sides' berserker mode: its start and end (on that
// side's berserker_cooltime_mgr), what a hero's blow adds to the gauge, the stat ratios the side's
// form gives while the mode runs, and the events the team containers and the HUD hear (gauge,
// countdown, START and END). The side's equipped form and its numbers come from the hero's kit
// (hero_mgr::kit), the bonus seconds and points from the side's team-wide buffs. Plain
// process-wide manager, main thread only.
#pragma once

#include "src/framework/core/event.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_berserker {

class berserker_mode_mgr {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_mode_mgr";
  using team_type = ns_team::team_enum::team_type;

  static berserker_mode_mgr& instance();

  // team, current gauge, maximum.
  ns_custom::event<void(team_type, int, int)> event_gauge_refresh;
  // team, remaining seconds, duration seconds.
  ns_custom::event<void(team_type, float, float)> event_time_refresh;
  ns_custom::event<void(team_type, game_enum::berserker_state)> event_berserker_mode_state_refresh;
  // Each raises its event at once; false when nobody listens.
  bool dispatch_gauge_refresh(team_type in_team, int in_gauge, int in_max) const {
    return event_gauge_refresh.raise(in_team, in_gauge, in_max);
  }
  bool dispatch_time_refresh(team_type in_team, float in_remain_sec, float in_duration) const {
    return event_time_refresh.raise(in_team, in_remain_sec, in_duration);
  }
  bool dispatch_berserker_mode_state_refresh(team_type in_team, game_enum::berserker_state in_state) const {
    return event_berserker_mode_state_refresh.raise(in_team, in_state);
  }

  // Starts that side's form. For MY_TEAM only when in_is_auto matches the player's automatic
  // berserker setting (automatic starts with it on, the HUD button with it off); other sides
  // always ask. False when the mode does not start.
  bool check_berserker_start(team_type in_team, bool in_is_auto);
  bool is_berserker_ing(team_type in_team) const;
  // Seconds left of the side's mode; 0 when none runs.
  float get_berserker_remain_time(team_type in_team) const;
  // Ends that side's mode (gauge 0, END reported); true.
  bool reset_berserker(team_type in_team);
  // The gauge points a hero's blow adds for that side: the equipped form's charge speed, raised
  // by the side's team-wide BERSERKER_GAUGE_BUFF ratio, rounded half to even; -1 without an
  // equipped, owned form.
  int get_gauge_add_value(team_type in_team) const;
  // The attack (at the form's level), attack speed and move speed ratios of the side's equipped,
  // owned form while its mode runs; 0 without one. The abilities are not read.
  float get_buff_attack(team_type in_team, const ns_ability::ability_container* in_ability_data) const;
  float get_buff_attack_speed(team_type in_team, const ns_ability::ability_container* in_ability_data) const;
  float get_buff_move_speed(team_type in_team, const ns_ability::ability_container* in_ability_data) const;

 private:
  berserker_mode_mgr() = default;
};

}  // namespace ns_berserker
