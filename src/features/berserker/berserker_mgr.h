// ns_berserker::berserker_mgr: the one entry to the berserker forms: table lookups, the
// form's button sprite, the battle side's mode start and end (forwarded to that side's
// berserker_cooltime_mgr) and the events screens and the HUD listen to. It keeps no player state:
// owned forms are in berserker_info_mgr, equipped ones in berserker_equip_info_mgr. Plain process-wide manager.
// least form: no buying, levelling or team buff (they come with the berserker rules).
#pragma once

#include <memory>

#include "engine/render/sprites.h"
#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/core/event.h"
#include "src/core/game/game_enum.h"
#include "src/core/game/team_enum.h"
#include "src/features/berserker/berserker_data.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_berserker {

class berserker_info;

class berserker_mgr {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_mgr";
  using team_type = ns_team::team_enum::team_type;

  static berserker_mgr& instance();

  ns_custom::event<void()> event_brief_hide;
  // team, current gauge, maximum.
  ns_custom::event<void(team_type, int, int)> event_gauge_refresh;
  // team, remaining seconds, duration seconds.
  ns_custom::event<void(team_type, float, float)> event_time_refresh;
  ns_custom::event<void(team_type, game_enum::berserker_state)> event_berserker_mode_state_refresh;

  // Null for NONE or a form without a row.
  std::shared_ptr<berserker_data> get_data(berserker_enum::index in_index) const;
  // "berserker-{0}" of atlas INGAME; null below 0.
  engine::sprites::sprite_ptr get_btn_sprite(berserker_enum::index in_index) const;

  // Starts that side's form. For MY_TEAM only when in_is_auto matches the player's automatic
  // berserker setting (automatic starts with it on, the HUD button with it off); other sides
  // always ask. False when the mode does not start.
  bool check_berserker_start(team_type in_team, bool in_is_auto);
  bool is_berserker_ing(team_type in_team) const;
  // The form's bullet-unit row (-1), facing (0) and range (0); the value in brackets without a row.
  int get_bullet_index(berserker_enum::index in_index) const {
    const auto row = get_data(in_index);
    return row ? row->bullet_index : -1;
  }
  int get_dir(berserker_enum::index in_index) const {
    const auto row = get_data(in_index);
    return row ? row->dir : 0;
  }
  float get_range(berserker_enum::index in_index) const {
    const auto row = get_data(in_index);
    return row ? row->range_offset : 0.0f;
  }
  // The gauge points a hero's blow adds for that side: the equipped form's charge speed, raised
  // by the side's team-wide BERSERKER_GAUGE_BUFF ratio, rounded half to even; -1 without an
  // equipped, owned form.
  int get_gauge_add_value(team_type in_team) const;
  // The attack, attack speed and move speed ratios of the side's equipped, owned form while its
  // mode runs; 0 without one. The abilities are not read.
  float get_buff_attack(team_type in_team, const ns_ability::ability_container* in_ability_data) const;
  float get_buff_attack_speed(team_type in_team, const ns_ability::ability_container* in_ability_data) const;
  float get_buff_move_speed(team_type in_team, const ns_ability::ability_container* in_ability_data) const;
  // Ends that side's mode (gauge 0, END reported); true.
  bool reset_berserker(team_type in_team);

  // Each raises its event at once; false when nobody listens.
  bool dispatch_brief_hide() const { return event_brief_hide.raise(); }
  bool dispatch_gauge_refresh(team_type in_team, int in_gauge, int in_max) const {
    return event_gauge_refresh.raise(in_team, in_gauge, in_max);
  }
  bool dispatch_time_refresh(team_type in_team, float in_remain_sec, float in_duration) const {
    return event_time_refresh.raise(in_team, in_remain_sec, in_duration);
  }
  bool dispatch_berserker_mode_state_refresh(team_type in_team, game_enum::berserker_state in_state) const {
    return event_berserker_mode_state_refresh.raise(in_team, in_state);
  }

  // Rebuilds the team-wide buff part BERSERKER (the equipped form's ability joins with the berserker tables); false
  // (store untouched) for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);

 private:
  berserker_mgr() = default;

  // The side's equipped form when it owns it; null otherwise.
  std::shared_ptr<berserker_info> get_equipped_info(team_type in_team) const;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::BERSERKER};
};

}  // namespace ns_berserker
