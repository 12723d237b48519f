/*
 * Places a unit beyond the camera's right edge by its kind, a hero at a fixed offset and a soldier
 * by its party slot. The camera is read once per placement and handed on, and nothing is
 * remembered between calls, so the same camera, party and unit give the same place again.
 */
#include "src/model/battle/objects/team/util_pos_pvp_basic.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_team {

bool util_pos_pvp_basic::refresh_pos(ns_unit::unit* in_unit) const {
  if (!in_unit) return false;
  const auto camera_rect = ns_camera::camera_mgr::instance().camera_rect();
  if (!camera_rect) return false;
  switch (in_unit->unit_type()) {
    case ns_unit::unit_enum::unit_type::SOLDIER:
      return set_pos_soldier(in_unit, *camera_rect);
    case ns_unit::unit_enum::unit_type::HERO:
      return set_pos_hero(in_unit, *camera_rect);
    default:
      return false;
  }
}

bool util_pos_pvp_basic::set_pos_hero(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const {
  if (!in_unit) return false;
  in_unit->set_x(in_camera_rect.right() + OFFSET_X);
  in_unit->set_y(game_enum::UNIT_POS_Y_MID());
  // Lies between the 1 and 3 that set_soldier_line gives to soldiers; changing one of these
  // numbers changes who covers whom.
  in_unit->set_sorting_order(2);
  return true;
}

bool util_pos_pvp_basic::set_pos_soldier(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const {
  if (!in_unit) return false;
  const int slot = get_party_slot(team_enum::team_type::ENEMY_TEAM, in_unit);
  // Tested before the first setter, so a soldier without a slot keeps its old place.
  if (slot < 0) return false;
  // Slot 0 stands at the right edge plus 40.5 and slot 2 at plus 43.5, so even the first soldier
  // is 0.5 behind the hero.
  in_unit->set_x(in_camera_rect.right() + OFFSET_X + 0.5f + 1.5f * static_cast<float>(slot));
  set_soldier_line(in_unit);
  return true;
}

int util_pos_pvp_basic::get_party_slot(team_enum::team_type in_team, const ns_unit::unit* in_unit) {
  if (!in_unit) return -1;
  const ns_party::party_info_mgr* parties = ns_party::party_info_mgr::get_info_mgr(in_team);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!parties || !scenes) return -1;
  const ns_party::party_info* party = parties->get_party_info(scenes->current_scene_index(), -1);
  if (!party) return -1;
  // The unit's table index serves as the soldier index here, so the result has meaning for
  // soldiers only.
  return party->get_party_slot_index(static_cast<ns_party::party_info::soldier_index>(in_unit->index()));
}

void util_pos_pvp_basic::set_soldier_line(ns_unit::unit* in_unit) {
  const bool is_sky = in_unit->pos_type() == ns_unit::unit_enum::pos_type::SKY;
  in_unit->set_y(game_enum::UNIT_POS_Y_MID() + (is_sky ? 1.5f : 0.0f));
  in_unit->set_sorting_order(is_sky ? 3 : 1);
}

}  // namespace ns_team
