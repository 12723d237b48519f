/*
 * Ends a battle scene frame by frame: step runs the battle, adds the frame to the caller's timer,
 * and once the party is out of view or the time is over asks the scene manager for the next scene.
 */
#include "src/model/battle/scene_ingame/scene_leave.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_ingame::scene_leave {

bool is_party_past_view() {
  const ns_team::util_team_abstract* mine =
      battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::MY_TEAM);
  if (!mine) return false;
  // The leftmost unit decides for the whole party: with the view's right edge at 10, it must have
  // its left at 11 or more.
  return mine->get_unit_best_left(nullptr, false) - 1.0f >= ns_camera::camera_mgr::instance().camera_right();
}

bool change_to_next_scene() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(game_info_mgr::instance().next_scene_index(), false, true, true, false);
}

bool step(scene_ingame_abstract& in_scene, float& io_time, float in_time_elapsed, float in_max_time) {
  in_scene.update_game(in_time_elapsed, false);
  io_time += in_time_elapsed;
  // The limit itself still waits: with a maximum of 3, a timer of exactly 3 goes on for another
  // frame unless the party is already out.
  if (io_time <= in_max_time && !is_party_past_view()) return false;
  // The answer is dropped, so true from step means the change was asked for, not that it was
  // accepted.
  change_to_next_scene();
  return true;
}

}  // namespace ns_scene_ingame::scene_leave
