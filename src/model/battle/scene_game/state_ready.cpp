/*
 * Hands over from wave preparation to the fight. Entering clears the latch and the timer,
 * announces the BATTLE game state, takes down the loading visuals and places the camera; execute
 * then waits out TOTAL_TIME and asks once for BATTLE or BATTLE_BOSS. camera_move is static and
 * works from the managers alone, so it needs no state object.
 */
#include "src/model/battle/scene_game/state_ready.h"

#include "engine/render/camera.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_game {

void state_ready::enter(scene_game* in_scene) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  did_next_scene_ = false;
  time_ = 0.0f;
  game_event_mgr::instance().dispatch_skill_control_refresh();
  game_event_mgr::instance().dispatch_game_state_set(game_enum::state::BATTLE);
  loading_mgr::instance().hide_loading(true);
  loading_mgr::instance().hide_transition_tween(0.5f);
  loading_mgr::instance().hide_indicator();
  c->check_pos_x_reset();
  // Runs after check_pos_x_reset because the target is worked out from the enemy's current x; a
  // position taken before a reset would be stale. The session's first game leaves the camera where
  // it is.
  if (!in_scene->is_first_game_in_this_session()) camera_move(in_scene->did_camera_move_chapter_change());
}

void state_ready::execute(scene_game* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || did_next_scene_) return;
  time_ += game_mgr::instance().time_elapsed_origin();
  // TOTAL_TIME is 0, so even an elapsed time of 0 passes this test and the first execute goes on.
  if (time_ < TOTAL_TIME) return;
  // Set before change_state, so another execute on this state cannot request the change twice.
  did_next_scene_ = true;
  const bool is_boss = ns_stage::stage_info_mgr::instance().is_current_boss_battle();
  in_scene->change_state(is_boss ? enums::state_type::BATTLE_BOSS : enums::state_type::BATTLE, enums::state_type::READY);
}

void state_ready::exit(scene_game* in_scene) { (void)in_scene; }

bool state_ready::camera_move(bool in_did_camera_move_chapter_change) {
  (void)in_did_camera_move_chapter_change;
  const engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  const ns_team::util_team_abstract* enemy = battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  const ns_unit::unit* first = enemy ? enemy->get_alive_unit() : nullptr;
  if (!cam || !first) return false;
  const float w = ns_camera::camera_mgr::instance().camera_width();
  const float e = first->x();
  // Centring at e - w / 2 puts the enemy on the right edge of the view. With e = 10 and w = 6 a
  // vorun gives x = 7; for other enemies the bounds are 7 and 13, and a linear 0.3 blend gives
  // 8.8, which brings them further into view.
  const float x = ns_unit::unit_mgr::instance().is_vorun(first) ? e - w / 2.0f
                                                               : util_mgr::instance().interpolate(e - w / 2.0f, e + w / 2.0f, 0.3f);
  const engine::vec3 p = cam->transform().local_position();
  return game_event_mgr::instance().dispatch_camera_move(false, {x, p.y, p.z}, 0.0f, 0.0f);
}

}  // namespace ns_scene_game
