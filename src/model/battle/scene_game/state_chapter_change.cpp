/*
 * Takes the stage from one chapter to the next: enter saves the party's speed, may double it, and
 * then either goes straight to SETTING or puts the background in buffer mode and starts the camera
 * move. execute only keeps the game updating and does not look for the camera's arrival, so the
 * change to the next state has to come from elsewhere. exit undoes what enter set up, and for that
 * it depends on the speed saved there.
 */
#include "src/model/battle/scene_game/state_chapter_change.h"

#include "engine/render/camera.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"

namespace ns_scene_game {

namespace {
using team = ns_team::team_enum::team_type;
}  // namespace

void state_chapter_change::enter(scene_game* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  const bool is_scene_changing = game_info_mgr::instance().is_scene_changing();
  // Read before the doubling below, since exit gives this value back; read later, it would make
  // the doubled speed permanent.
  hero_vel_reserved_ = heroes.get_move_vel(team::MY_TEAM);
  const bool is_transition = is_scene_changing || place.is_chapter_changed() || place.is_prev_vorun_battle();
  // The walk is sped up only when no berserker cooltime remains: a speed of 3 becomes 6, but with
  // 4 seconds left it stays 3.
  if (is_transition && ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM).cooltime_remain_sec() <= 0.0f) {
    heroes.set_move_vel(team::MY_TEAM, hero_vel_reserved_ * 2.0f);
  }
  // Done ahead of the first-game branch, so that both paths uncover the stage.
  loading_mgr::instance().hide_loading(true);
  loading_mgr::instance().hide_transition_tween(0.5f);
  loading_mgr::instance().hide_indicator();
  check_menu_visible();
  // The session's first game skips the camera move, unless a scene change is under way; the flag
  // records for later readers which path was taken.
  if (in_scene->is_first_game_in_this_session() && !is_scene_changing) {
    in_scene->set_did_camera_move_chapter_change(false);
    game_event_mgr::instance().dispatch_stage_name_show();
    in_scene->change_state(enums::state_type::SETTING, enums::state_type::CHAPTER_CHANGE);
    // Without this return, buffer mode and the camera move would still start after the scene was
    // told to go to SETTING.
    return;
  }
  in_scene->set_did_camera_move_chapter_change(true);
  set_buffer_mode(in_scene);
  set_camera_move(in_scene);
  if (auto* mine = battle_mgr::instance().get_util_team(team::MY_TEAM)) mine->set_state_move(true);
}

void state_chapter_change::execute(scene_game* in_scene, float in_time_elapsed) {
  if (in_scene) in_scene->update_game(in_time_elapsed, true);
}

void state_chapter_change::exit(scene_game* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  set_normal_mode(in_scene);
  // During a scene change the saved speed goes out in an event instead of being set on the heroes
  // directly.
  if (game_info_mgr::instance().is_scene_changing()) {
    game_event_mgr::instance().dispatch_hero_vel_accel(0.0f, hero_vel_reserved_, 10.0f);
  } else {
    ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, hero_vel_reserved_);
  }
  // The cast gives null both for a missing helper and for one of another type, and the reset is
  // then skipped.
  if (auto* enemy = dynamic_cast<ns_team::util_team_enemy*>(battle_mgr::instance().get_util_team(team::ENEMY_TEAM))) {
    enemy->reset_prev_unit_pos_using_camera();
  }
  ns_stage::stage_info_mgr::instance().set_prev_chapter_sync();
}

// False when the scene or its background is missing; enter ignores that and goes on to the camera
// move.
bool state_chapter_change::set_buffer_mode(scene_game* in_scene) const {
  background* bg = in_scene ? in_scene->get_background() : nullptr;
  return bg && bg->set_buffer_mode(game_info_mgr::instance().is_scene_changing());
}

bool state_chapter_change::set_normal_mode(scene_game* in_scene) const {
  background* bg = in_scene ? in_scene->get_background() : nullptr;
  return bg && bg->set_normal_mode();
}

// Works out the camera's target from its width and the background's layout and hands it to the
// controller. If background, camera or controller is missing, it returns false and no move is
// started.
bool state_chapter_change::set_camera_move(scene_game* in_scene) const {
  background* bg = in_scene ? in_scene->get_background() : nullptr;
  const engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!bg || !cam || !c) return false;
  const float w = ns_camera::camera_mgr::instance().camera_width();
  const engine::vec3 p = cam->transform().local_position();
  // Without a next chapter (its load was given up) the camera stays where it is and arrives at once.
  const float x = bg->chapter_next() ? ns_scene_ingame::scroll_layout::camera_target_x(w, bg->chapter_next_left(),
                                                                                     bg->buffer_bridge_right_width())
                                     : p.x;
  // Only x can differ from the present local position; height and depth are passed back unchanged.
  return c->set_camera_move(false, {x, p.y, p.z});
}

// Menu and goods follow one flag: both are hidden for a vorun battle and shown for other stages.
// The result is true in either case.
bool state_chapter_change::check_menu_visible() {
  const bool is_visible = !ns_stage::stage_info_mgr::instance().is_current_vorun_battle();
  game_event_mgr::instance().dispatch_menu_visible(is_visible);
  game_event_mgr::instance().dispatch_goods_visible(is_visible, false);
  return true;
}

}  // namespace ns_scene_game
