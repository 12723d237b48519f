/*
 * Turns a placement request into coordinates left of the camera's view. refresh_unit_pos filters
 * the request and passes it on by unit type with the camera rectangle of that moment, while slot
 * numbers and the soldiers' lines come from util_pos_pvp_basic.
 */
#include "src/model/battle/objects/team/util_team_my.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_pos_pvp_basic.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"

namespace ns_team {

util_team_my& util_team_my::instance() {
  static util_team_my util;
  return util;
}

team_abstract* util_team_my::team() const { return battle_mgr::instance().my_team(); }

bool util_team_my::refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) {
  (void)in_x;
  if (!in_unit) return false;
  // Answered before the camera and the unit type are looked at, so a later request succeeds for
  // other kinds too.
  if (!in_is_first) return true;
  const auto camera_rect = ns_camera::camera_mgr::instance().camera_rect();
  if (!camera_rect) return false;
  switch (in_unit->unit_type()) {
    case unit_type::HERO:
      return set_pos_hero(in_unit, *camera_rect);
    case unit_type::SOLDIER:
      return set_pos_soldier(in_unit, *camera_rect);
    default:
      return false;
  }
}

bool util_team_my::set_pos_hero(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const {
  if (!in_unit) return false;
  in_unit->set_x(in_camera_rect.left() - 1.0f);
  in_unit->set_y(game_enum::UNIT_POS_Y_MID());
  in_unit->set_sorting_order(2);
  return true;
}

bool util_team_my::set_pos_soldier(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const {
  if (!in_unit) return false;
  const int slot = util_pos_pvp_basic::get_party_slot(team_type::MY_TEAM, in_unit);
  // Must precede the x below: a slot of -1 would cancel the first 1.5 and put the soldier exactly
  // on the edge.
  if (slot < 0) return false;
  // With the left edge at -5, slots 0, 1 and 2 give -6.5, -8 and -9.5.
  in_unit->set_x(in_camera_rect.left() - 1.5f - 1.5f * static_cast<float>(slot));
  util_pos_pvp_basic::set_soldier_line(in_unit);
  return true;
}

}  // namespace ns_team
