/*
 * Places one enemy at the given x or at the end of the line, then sets its height and depth. The
 * subclasses' three answers steer the calculation.
 */
#include "src/model/battle/objects/team/util_pos_dungeon_line.h"

#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_team {

bool util_pos_dungeon_line::refresh_pos(ns_unit::unit* in_unit, float in_x) {
  if (!in_unit) return false;
  float x = in_x;
  if (x <= 0.0f) x = calc_new_pos_x(get_last_unit_right(in_unit), in_unit);
  in_unit->set_x(x);
  in_unit->set_y(game_enum::UNIT_POS_Y_MID());
  if (!is_use_depth()) {
    in_unit->set_z(0.0f);
    return true;
  }
  in_unit->set_z(pos_z_);
  // Advanced after use, so the first enemy stands at 0 and the second at 0.01; the limits hold the
  // depth at 100.
  pos_z_ = util_mgr::instance().find_value(pos_z_ + 0.01f, 0.0f, 100.0f);
  return true;
}

float util_pos_dungeon_line::get_last_unit_right(const ns_unit::unit* in_unit) const {
  return util_team_enemy::instance().get_unit_best_right(in_unit, is_find_dead_unit());
}

float util_pos_dungeon_line::calc_new_pos_x(float in_start_x, const ns_unit::unit* in_unit) const {
  if (!in_unit) return in_start_x;
  // With a right edge at 4.0, a left extent of 0.5 and a gap of 1.5, x is 6.0 and the unit's left
  // edge 5.5.
  return in_start_x + in_unit->width_left() + gap(*in_unit);
}

}  // namespace ns_team
