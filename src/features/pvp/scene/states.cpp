/*
 * Carries a PvP battle through all its steps except the fight itself: buffs, both teams, the
 * walk-in, the start request, the caption and the result. A state does its set-up in enter, counts
 * or waits in execute, and asks the scene for the next state, mostly naming itself as the one that
 * has to be current. Where a step cannot go on, as with no line-up or a refused start, the player
 * is sent back through enter_game.
 */
#include "src/features/pvp/scene/states.h"

#include "engine/render/camera.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/scene/controller.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/util_make.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_pvp_basic {

namespace {

using team = ns_team::team_enum::team_type;
using type = enums::state_type;

// Can give null, so callers test the result before using it.
const ns_team::util_team_abstract* util_team(team in_team) { return battle_mgr::instance().get_util_team(in_team); }

}  // namespace

// ---- BRIDGE

void state_bridge::enter(scene_pvp_basic* in_scene) {
  if (!in_scene) return;
  total_time_ = 0.0f;
  // With no target or no waiting time there is nothing to count, so the change is asked for at
  // once.
  if (next_state_ == type::NONE || time_ <= 0.0f) in_scene->change_state(next_state_, type::NONE);
}

void state_bridge::execute(scene_pvp_basic* in_scene, float in_time_elapsed) {
  if (!in_scene) return;
  // The wait ends on the first frame that reaches time_: with 1.0 and frames of 0.4 the sum goes
  // 0.4, 0.8, 1.2, and the third frame leaves.
  total_time_ += use_origin_time_ ? game_mgr::instance().time_elapsed_origin() : in_time_elapsed;
  if (total_time_ >= time_) in_scene->change_state(next_state_, type::NONE);
}

void state_bridge::exit(scene_pvp_basic* in_scene) {
  if (!in_scene) return;
  // Clears the request, so a bridge entered again without a new one takes the immediate branch of
  // enter instead of repeating the old wait.
  time_ = 0.0f;
  next_state_ = type::NONE;
}

// ---- SETTING

void state_setting::enter(scene_pvp_basic* in_scene) {
  const controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  for (team side : {team::MY_TEAM, team::ENEMY_TEAM}) {
    // Where the refresh reports false, the side's buffs are reset, so those of an earlier battle
    // do not stay on.
    if (!c->refresh_global_buff(side)) ns_global_buff::global_buff_mgr::instance().reset(side);
  }
  // Has to follow the loop, as it works from the buffs of both sides.
  c->refresh_game_data_after_global_buff_setting();
  c->set_ui_visible(false);
  // The scenery is placed once, at the scene's first battle.
  if (ns_scene_dungeon::background* bg = in_scene->background(); bg && bg->refresh(false)) bg->set_normal_mode();
  in_scene->change_state(type::MAKE_ENEMY_TEAM, type::SETTING);
}

// ---- MAKE_ENEMY_TEAM, MAKE_MY_TEAM

void state_make_team::enter(scene_pvp_basic* in_scene) {
  did_leave_ = false;
  if (!in_scene || !in_scene->controller_concrete()) return;
  ns_team::team_abstract* side = battle_mgr::instance().get_team(team_);
  // A side with nothing reserved cannot fight, so the battle is given up. did_leave_ then keeps
  // execute from making units or changing state while the scene is still being left. A null team
  // skips this test.
  if (side && !side->make_reserved_items(true)) {
    did_leave_ = true;
    game_mgr::instance().enter_game();
  }
}

void state_make_team::execute(scene_pvp_basic* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || did_leave_) return;
  // Makes the team step by step: as long as make_item returns true the state stays and tries again
  // next frame, which spreads the work over several frames.
  if (ns_scene_game::util_make::make_item(team_, true)) return;
  // Reached once nothing is left to make, so the reset covers the whole team. The soldier list is
  // announced for the player's side alone.
  if (const auto* util = util_team(team_)) util->reset_units();
  if (team_ == team::MY_TEAM) ns_unit::soldier::soldier_mgr::instance().dispatch_ingame_list_make(team::MY_TEAM);
  in_scene->change_state(next_, self_);
}

// ---- MAKE_ETC

void state_make_etc::enter(scene_pvp_basic* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  const loading_mgr& loading = loading_mgr::instance();
  // The loading screen goes away after the teams have been made, so the player does not watch them
  // being put together.
  loading.hide_loading(true);
  loading.hide_transition_tween(0.5f);
  loading.hide_indicator();
  in_scene->change_state(type::MOVE, type::MAKE_ETC);
}

// ---- MOVE

void state_move::enter(scene_pvp_basic* in_scene) {
  if (!in_scene) return;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  // Both speeds are saved before either is overwritten; read later, they would give HERO_VEL, and
  // exit would put that back as the heroes' own speed.
  hero_vel_reserved_my_ = heroes.get_move_vel(team::MY_TEAM);
  hero_vel_reserved_enemy_ = heroes.get_move_vel(team::ENEMY_TEAM);
  heroes.set_move_vel(team::MY_TEAM, HERO_VEL);
  heroes.set_move_vel(team::ENEMY_TEAM, HERO_VEL);
  if (const auto* mine = util_team(team::MY_TEAM)) mine->set_state_move(true);
  if (const auto* enemy = util_team(team::ENEMY_TEAM)) enemy->set_state_move(true);
  // The camera's arrival is what leads from here to READY, and execute changes no state itself.
  // Without a camera move the scene would stay in MOVE, so it is left instead.
  if (!camera_move()) game_mgr::instance().enter_game();
}

void state_move::execute(scene_pvp_basic* in_scene, float in_time_elapsed) {
  if (in_scene) in_scene->update_game(in_time_elapsed, false);
}

void state_move::exit(scene_pvp_basic* in_scene) {
  if (!in_scene) return;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  // Done in exit, so the speeds come back on every way out, a give-up during the walk-in included.
  heroes.set_move_vel(team::MY_TEAM, hero_vel_reserved_my_);
  heroes.set_move_vel(team::ENEMY_TEAM, hero_vel_reserved_enemy_);
}

// Sends the camera to the midpoint between the heroes, keeping its height and depth. With heroes
// at 2 and 10 the target is 6: a camera at 3 moves there, one at 7 makes this return false. The
// arrival comes back through controller::onCameraArrived.
bool state_move::camera_move() {
  const engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  const auto& units = ns_unit::unit_mgr::instance();
  const ns_unit::unit* mine = units.get_hero(team::MY_TEAM);
  const ns_unit::unit* enemy = units.get_hero(team::ENEMY_TEAM);
  if (!cam || !mine || !enemy) return false;
  const engine::vec3 p = cam->transform().local_position();
  const float x = util_mgr::instance().interpolate(mine->x(), enemy->x(), 0.5f);
  // The camera only moves forward.
  if (x < p.x) return false;
  return game_event_mgr::instance().dispatch_camera_move(false, {x, p.y, p.z}, 0.0f, CAMERA_ACCELERATION);
}

// ---- READY

void state_ready::enter(scene_pvp_basic* in_scene) {
  did_leave_ = false;
  const controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  // The start is requested before the UI and the opening text appear, so a refusal leaves without
  // showing either. did_leave_ then stops execute from going on to BATTLE.
  if (!ns_pvp_basic::pvp_basic_connect_mgr::instance().pvp_start(ns_pvp_basic::pvp_basic_mgr::instance().enemy_uid())) {
    did_leave_ = true;
    game_mgr::instance().enter_game();
    return;
  }
  time_ = 0.0f;
  c->set_ui_visible(true);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_game_state_set(game_enum::state::BATTLE);
  hub.dispatch_text_show(game_enum::text_type::VS_START);
}

void state_ready::execute(scene_pvp_basic* in_scene, float in_time_elapsed) {
  if (!in_scene || did_leave_) return;
  in_scene->update_game(in_time_elapsed, false);
  // The wait counts time_elapsed_origin while the units move by the time passed in, so a change in
  // the pace of the game need not change its length.
  time_ += game_mgr::instance().time_elapsed_origin();
  if (time_ >= TOTAL_TIME) in_scene->change_state(type::BATTLE, type::READY);
}

// ---- CLEAR, FAIL

void state_caption::enter(scene_pvp_basic* in_scene) {
  if (!in_scene) return;
  time_ = 0.0f;
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(is_win_ ? game_enum::text_type::WIN : game_enum::text_type::LOSE);
}

void state_caption::execute(scene_pvp_basic* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene) return;
  time_ += game_mgr::instance().time_elapsed_origin();
  // Naming self_ as the current state keeps this change from overriding another that came first.
  if (time_ >= DURATION) in_scene->change_state(next_, self_);
}

// ---- CLEAR_RESULT, FAIL_RESULT

void state_clear_result::enter(scene_pvp_basic* in_scene) {
  // The model is told on entering this state and not during the caption, so the result follows
  // once the text has had its time.
  if (in_scene) ns_pvp_basic::pvp_basic_mgr::instance().set_result(ns_pvp::pvp_enum::battle_result::WIN);
}

void state_fail_result::enter(scene_pvp_basic* in_scene) {
  if (in_scene) ns_pvp_basic::pvp_basic_mgr::instance().set_result(ns_pvp::pvp_enum::battle_result::LOSE);
}

}  // namespace ns_scene_pvp_basic
