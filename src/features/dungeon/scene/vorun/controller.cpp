/*
 * Adds each reported death to the kill count in the vorun info store and pushes the camera after
 * the first living enemy. It also instantiates the family controller template for this scene,
 * which is why the family's impl header is included.
 */
#include "src/features/dungeon/scene/vorun/controller.h"

#include "engine/render/camera.h"
#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/vorun/brain.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_dungeon_vorun {

bool controller::count_kill(const ns_unit::unit_dead_data& in_data) {
  (void)in_data;
  ns_dungeon::vorun::dungeon_vorun_info_mgr& store = ns_dungeon::vorun::dungeon_vorun_info_mgr::instance();
  store.set_kill_count(store.kill_count() + 1);
  return true;
}

bool controller::camera_move() {
  ns_camera::camera_mgr& cameras = ns_camera::camera_mgr::instance();
  const engine::camera* cam = cameras.camera();
  const ns_unit::unit* first = ns_team::util_team_enemy::instance().get_alive_unit();
  if (!cam || !first) return false;
  const float target = first->x() - cameras.camera_width() / 2.0f;
  // The camera only moves right: with a view 10 wide and the enemy at x 12 the target is 7, so a
  // camera at 5 is sent there and one at 8 stays put.
  if (target < cameras.camera_local_x()) return false;
  const engine::vec3 p = cam->transform().local_position();
  return game_event_mgr::instance().dispatch_camera_move(false, {target, p.y, p.z}, 0.0f, CAMERA_ACCELERATION);
}
}  // namespace ns_scene_dungeon_vorun

template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_vorun::scene_dungeon_vorun>;
