// ns_unit::util_unit: the shared unit-level utility of the battle side: the critical roll, the
// main unit of a unit, revivals after making and their notice, what a unit does when a disabling
// state ends, the lookup of a unit's current target, the steps along the lane (with the stop at the attack range) and turning
// toward a target. Made on first use; stateless; main thread only.
#pragma once

#include <optional>

#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/rect_center.h"

namespace ns_team {
class util_team_abstract;
}  // namespace ns_team

namespace ns_unit {

class unit;
class unit_list_abstract;
class unit_make_data;
class unit_revival_data;
class unit_stat;
class unit_target_data;

class util_unit {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit";

  static util_unit& instance();

  // A roll against the CRITICAL_PROB stat: always at 1 or above, never at 0 or below; false
  // without stats.
  bool is_critical(const unit_stat* in_unit_stat) const;
  // Every unit is its own main unit.
  unit* get_main_unit(unit* in_unit) const { return in_unit; }

  // A unit made again from a revival record: refused for no unit or record, an invalid record
  // (no hit points) or when the unit's revival refuses (no kind revives); otherwise the notice.
  bool revival_after_make(unit* in_unit, const unit_revival_data* in_revival_data, bool in_is_dispatch) const;
  // The toast "REVIVAL_NOTI" with the unit's name and its name's sub type; false for no unit.
  bool show_revival_notice(const unit* in_unit) const;
  // No unit draws the attacks of others.
  bool is_enable_agro(const unit* in_target) const {
    (void)in_target;
    return false;
  }
  // Units are made by their side's maker; this one makes nothing.
  bool make_unit(unit_list_abstract* in_unit_list, const unit_make_data* in_unit_make_data, float in_pos_x,
                 float in_pos_y, bool in_is_reset_opponent_target, bool in_is_after_process) const {
    (void)in_unit_list, (void)in_unit_make_data, (void)in_pos_x, (void)in_pos_y, (void)in_is_reset_opponent_target,
        (void)in_is_after_process;
    return false;
  }

  // After a stun, dazzle, flattening or hurt: the attack cooldown starts again when it may, and
  // the selected skill is tried 0.01 s later; false for a missing or dead unit.
  bool do_after_buff_state_end(unit* in_unit) const;
  // Kills nothing; true.
  bool dead_all(ns_team::util_team_abstract* in_util_team) const {
    (void)in_util_team;
    return true;
  }

  // The unit's current target: looked up by id among the opponents of the side it searches;
  // null for no unit, no record or no target.
  unit* get_target_unit_using_target_id(unit* in_unit) const;
  // Clears the target of every unit opposing the side; false when there is no such side.
  bool reset_target_opponent_team(ns_team::team_enum::team_type in_team) const;

  // One step toward the target that stops at the attack range: a unit walking right whose reach
  // passes the target's left edge stops (outside PvP it is put exactly at its range); one
  // walking left stops where it is. False when it did not move.
  bool move_x(unit* in_unit, float in_distance, unit* in_target, float in_range) const;
  // The plain step in the facing direction (left when facing LEFT); false when nothing moved.
  bool move_x(unit* in_unit, float in_distance) const;
  // Turns the unit toward the target (LEFT when the target's centre is left of its own); the
  // direction it faces, the current one without target, NONE without unit or record.
  unit_enum::dir refresh_target_dir(unit* in_unit, const unit* in_target) const;
  // In PvP, a unit made within its range of the opposing hero is put back to stand exactly at
  // its range from that hero; true when it was moved.
  bool check_pos_exception_pvp(unit* in_unit) const;
  // A jump to stand against the target when the gap ahead is between 0.3 and the range; false
  // when the two already touch, for a dead unit, or when the gap is out of those bounds.
  bool teleport(unit* in_unit, const unit* in_target, float in_range) const;
  // For a unit facing away from its default direction, the width that mirrors an offset of
  // in_obj_x; 0 while it faces its default direction.
  float get_inverse_width(const unit* in_unit, float in_obj_x) const;
  // No unit of the game teleports.
  bool stop_teleport(unit* in_unit) const {
    (void)in_unit;
    return false;
  }

  // The unit's world hit area; nullopt for no unit.
  std::optional<ns_rect::rect_center> make_hit_rect(const unit* in_unit) const;
  // The target record's hit area (its centre and size); nullopt for no record.
  std::optional<ns_rect::rect_center> make_hit_rect(const unit_target_data* in_target_data) const;

 private:
  util_unit() = default;
};

}  // namespace ns_unit
