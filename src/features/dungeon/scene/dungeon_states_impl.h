// The bodies of the fourteen dungeon states; read only through brain_dungeon_impl.h by each
// dungeon's brain source, which instantiates them for its scene.
#pragma once

#include "engine/render/camera.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/dungeon/scene/dungeon_run.h"
#include "src/features/dungeon/scene/dungeon_states.h"
#include "src/features/dungeon/scene/game_data_dungeon.h"
#include "src/framework/core/rect.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/scene_ingame/scene_leave.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_dungeon {

namespace states_detail {
using team = ns_team::team_enum::team_type;

inline bool hide_loading() {
  const loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(0.5f);
  loading.hide_indicator();
  return true;
}
}  // namespace states_detail

// ---- BRIDGE

template <class S>
void state_bridge<S>::enter(S* in_scene) {
  if (!in_scene) return;
  total_time_ = 0.0f;
  if (next_state_ == state_type::NONE || time_ <= 0.0f) go_next_state(in_scene);
}

template <class S>
void state_bridge<S>::execute(S* in_scene, float in_time_elapsed) {
  if (!in_scene) return;
  total_time_ += use_origin_time_ ? game_mgr::instance().time_elapsed_origin() : in_time_elapsed;
  if (total_time_ >= time_) go_next_state(in_scene);
}

template <class S>
void state_bridge<S>::exit(S* in_scene) {
  (void)in_scene;
  time_ = 0.0f;
  next_state_ = state_type::NONE;
}

template <class S>
bool state_bridge<S>::go_next_state(S* in_scene) const {
  return in_scene && in_scene->change_state(next_state_, state_type::NONE);
}

// ---- SETTING

template <class S>
void state_setting<S>::enter(S* in_scene) {
  using states_detail::team;
  const auto* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  c->reset_team(team::ENEMY_TEAM);
  for (team side : {team::MY_TEAM, team::ENEMY_TEAM}) {
    // A dungeon's enemies take no team-wide buffs: only PvP recomputes the opponent's.
    if (!c->refresh_global_buff(side)) ns_global_buff::global_buff_mgr::instance().reset(side);
  }
  c->refresh_game_data_after_global_buff_setting();
  in_scene->change_state(enums::state_type::MAKE_MY_TEAM, enums::state_type::SETTING);
}

// ---- MAKE_MY_TEAM

template <class S>
bool state_make_my_team<S>::is_enable_make_reserved_items(const S* in_scene) {
  return in_scene && (in_scene->is_first_game_in_this_session() || game_info_mgr::instance().need_change_ingame());
}

template <class S>
bool state_make_my_team<S>::next_state(S* in_scene) const {
  if (!in_scene) return false;
  const enums::state_type next = in_scene->is_first_game_in_this_session() ? enums::state_type::CHAPTER_LOAD
                                                                            : enums::state_type::MAKE_ENEMY_TEAM;
  return in_scene->change_state(next, enums::state_type::MAKE_MY_TEAM);
}

template <class S>
void state_make_my_team<S>::enter(S* in_scene) {
  if (!in_scene) return;
  if (!is_enable_make_reserved_items(in_scene)) {
    ns_team::util_team_my::instance().reset_units_stat();
    next_state(in_scene);
    return;
  }
  game_info_mgr::instance().set_need_change_ingame(false);
  ns_team::team_abstract* mine = battle_mgr::instance().my_team();
  if (mine && !mine->make_reserved_items(true)) game_mgr::instance().enter_game();
}

template <class S>
void state_make_my_team<S>::execute(S* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene) return;
  if (make_budget(states_detail::team::MY_TEAM, true, 0.0f)) return;
  ns_team::util_team_my::instance().reset_units();
  ns_unit::soldier::soldier_mgr::instance().dispatch_ingame_list_make(states_detail::team::MY_TEAM);
  next_state(in_scene);
}

// ---- CHAPTER_LOAD

template <class S>
bool state_chapter_load<S>::load_chapter(S* in_scene) const {
  ns_scene_dungeon::background* bg = in_scene ? in_scene->background() : nullptr;
  return bg && bg->refresh(game_info_mgr::instance().is_scene_changing());
}

template <class S>
void state_chapter_load<S>::enter(S* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  load_chapter(in_scene);
  if (!in_scene->is_first_game_in_this_session()) {
    ns_team::util_team_my::instance().set_state_move(true);
    game_event_mgr::instance().dispatch_camera_move(true, {0.0f, 0.0f, 0.0f}, 1.0f, 200.0f);
  }
  in_scene->change_state(enums::state_type::CHAPTER_CHANGE, enums::state_type::CHAPTER_LOAD);
}

template <class S>
void state_chapter_load<S>::execute(S* in_scene, float in_time_elapsed) {
  if (in_scene) in_scene->update_game(in_time_elapsed, true);
}

// ---- CHAPTER_CHANGE

template <class S>
bool state_chapter_change<S>::set_buffer_mode(S* in_scene) const {
  ns_scene_dungeon::background* bg = in_scene ? in_scene->background() : nullptr;
  return bg && bg->set_buffer_mode(game_info_mgr::instance().is_scene_changing());
}

template <class S>
bool state_chapter_change<S>::set_camera_move(S* in_scene) const {
  ns_camera::camera_mgr& cameras = ns_camera::camera_mgr::instance();
  const engine::camera* cam = cameras.camera();
  ns_scene_dungeon::background* bg = in_scene ? in_scene->background() : nullptr;
  if (!cam || !bg) return false;
  const engine::vec3 p = cam->transform().local_position();
  const float x = 0.5f * cameras.camera_width() + bg->chapter_next_left() + bg->buffer_bridge_right_width() +
                  CAMERA_MARGIN;
  return game_event_mgr::instance().dispatch_camera_move(false, {x, p.y, p.z}, 1.0f, CAMERA_ACCELERATION);
}

template <class S>
bool state_chapter_change<S>::next_state(S* in_scene) const {
  return in_scene && in_scene->change_state(enums::state_type::MAKE_ENEMY_TEAM, enums::state_type::CHAPTER_CHANGE);
}

template <class S>
void state_chapter_change<S>::enter(S* in_scene) {
  auto* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const float vel = heroes.get_move_vel(states_detail::team::MY_TEAM);
  c->set_hero_vel_reserved(vel);
  heroes.set_move_vel(states_detail::team::MY_TEAM, vel * 2.0f);
  states_detail::hide_loading();
  const bool is_scene_changing = game_info_mgr::instance().is_scene_changing();
  if (!in_scene->is_first_game_in_this_session() || is_scene_changing) {
    set_buffer_mode(in_scene);
    set_camera_move(in_scene);
    ns_team::util_team_my::instance().set_state_move(true);
    // Leaving: the controller goes on when the camera arrives.
    if (is_scene_changing) return;
    next_state(in_scene);
    return;
  }
  c->set_normal_mode(in_scene->background());
  heroes.set_move_vel(states_detail::team::MY_TEAM, c->hero_vel_reserved());
  c->set_hero_vel_reserved(0.0f);
  next_state(in_scene);
}

template <class S>
void state_chapter_change<S>::execute(S* in_scene, float in_time_elapsed) {
  if (in_scene) in_scene->update_game(in_time_elapsed, true);
}

// ---- MAKE_ENEMY_TEAM

template <class S>
float state_make_enemy_team<S>::get_start_pos_x(const S* in_scene) {
  const std::shared_ptr<ns_rect::rect> view = ns_camera::camera_mgr::instance().camera_rect();
  if (!view || !in_scene) return 0.0f;
  if (in_scene->is_first_game_in_this_session()) {
    return (1.0f - START_POS_RATIO) * view->left() + START_POS_RATIO * view->right();
  }
  return view->right() + START_POS_OFFSET;
}

template <class S>
void state_make_enemy_team<S>::enter(S* in_scene) {
  auto* c = in_scene ? in_scene->controller_concrete() : nullptr;
  is_making_ = false;
  if (!c) return;
  if constexpr (requires { c->make_dwarf(0.0f); }) {
    // The dwarfs: the first ten at once (fewer when the level has fewer), the rest one per death.
    in_scene->reset_enemy();
    for (int i = 0; i < DWARF_FIRST_COUNT; ++i) c->make_dwarf(i == 0 ? get_start_pos_x(in_scene) : 0.0f);
    in_scene->change_state(enums::state_type::MAKE_ETC, enums::state_type::MAKE_ENEMY_TEAM);
  } else {
    ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
    if (!enemy) return;
    if (!enemy->make_reserved_items(true)) {
      game_mgr::instance().enter_game();
      return;
    }
    pos_x_ = get_start_pos_x(in_scene);
    is_making_ = true;
  }
}

template <class S>
void state_make_enemy_team<S>::execute(S* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || !is_making_) return;
  const float x = pos_x_;
  pos_x_ = 0.0f;
  if (make_budget(states_detail::team::ENEMY_TEAM, in_scene->is_first_game_in_this_session(), x)) return;
  is_making_ = false;
  ns_team::util_team_enemy::instance().reset_units();
  in_scene->change_state(enums::state_type::MAKE_ETC, enums::state_type::MAKE_ENEMY_TEAM);
}

template <class S>
void state_make_enemy_team<S>::exit(S* in_scene) {
  // The first game's enemies stand in view already; a re-entry's come from beyond its right edge.
  auto* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (c && !in_scene->is_first_game_in_this_session()) c->camera_move();
}

// ---- MAKE_ETC

template <class S>
void state_make_etc<S>::enter(S* in_scene) {
  if (in_scene && in_scene->controller_concrete()) {
    in_scene->change_state(enums::state_type::READY, enums::state_type::MAKE_ETC);
  }
}

// ---- READY

template <class S>
void state_ready<S>::enter(S* in_scene) {
  if (!in_scene) return;
  did_next_scene_ = false;
  time_ = 0.0f;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_game_state_set(game_enum::state::BATTLE);
  states_detail::hide_loading();
}

template <class S>
void state_ready<S>::execute(S* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || did_next_scene_) return;
  time_ += game_mgr::instance().time_elapsed_origin();
  if (time_ < TOTAL_TIME) return;
  did_next_scene_ = true;
  in_scene->change_state(enums::state_type::BATTLE, enums::state_type::READY);
}

// ---- BATTLE

template <class S>
void state_battle<S>::enter(S* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  game_info_mgr::instance().battle_start();
  ns_team::util_team_my::instance().battle_start();
  ns_team::util_team_enemy::instance().battle_start();
  reset_game_end_checker();
  const ns_dungeon::dungeon_enum::index dungeon = S::run().dungeon;
  if (!dungeon_run::spend_key(dungeon)) {
    // No key left: the shortage popup is up; the run is left without counting anything.
    in_scene->change_state(enums::state_type::IDLE, enums::state_type::NONE);
    game_event_mgr::instance().dispatch_scene_change(ns_scene::scene_enum::index::GAME);
    return;
  }
  dungeon_run::count_play(dungeon);
}

template <class S>
void state_battle<S>::execute(S* in_scene, float in_time_elapsed) {
  auto* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  if (update_game_end_checker(in_time_elapsed, c)) return;
  in_scene->update_game(in_time_elapsed, true);
}

template <class S>
void state_battle<S>::exit(S* in_scene) {
  if (in_scene) game_info_mgr::instance().battle_end();
}

// ---- CLEAR and FAIL

template <class S>
bool state_end<S>::end_run(S* in_scene) {
  ns_scene_dungeon::game_data_dungeon* data = in_scene ? in_scene->game_data_dungeon() : nullptr;
  if (!data) return false;
  data->set_did_game_start(false);
  is_time_up_ = false;
  time_ = 0.0f;
  return dungeon_run::do_result(S::run().dungeon);
}

template <class S>
bool state_end<S>::step(float in_target_time) {
  if (is_time_up_) return false;
  time_ += game_mgr::instance().time_elapsed_origin();
  if (time_ < in_target_time) return false;
  is_time_up_ = true;
  return true;
}

template <class S>
void state_clear<S>::enter(S* in_scene) {
  if (!this->end_run(in_scene)) return;
  game_event_mgr::instance().dispatch_text_show(game_enum::text_type::CLEAR);
}

template <class S>
void state_clear<S>::execute(S* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || !this->step(TARGET_TIME)) return;
  // The automatic re-entry resets the scene at once; refused, the result shows.
  if (dungeon_run::enter_auto(S::run().dungeon)) return;
  in_scene->change_state(enums::state_type::RESULT, enums::state_type::CLEAR);
}

template <class S>
void state_fail<S>::enter(S* in_scene) {
  this->end_run(in_scene);
}

template <class S>
void state_fail<S>::execute(S* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || !this->step(TARGET_TIME)) return;
  in_scene->change_state(enums::state_type::RESULT, enums::state_type::FAIL);
}

// ---- RESULT

template <class S>
void state_result<S>::enter(S* in_scene) {
  if (in_scene && in_scene->game_data_dungeon()) dungeon_run::show_result(S::run().dungeon);
}

// ---- SCENE_CHANGE

template <class S>
void state_scene_change<S>::enter(S* in_scene) {
  if (in_scene) time_ = 0.0f;
}

template <class S>
void state_scene_change<S>::execute(S* in_scene, float in_time_elapsed) {
  if (in_scene) ns_scene_ingame::scene_leave::step(*in_scene, time_, in_time_elapsed, MAX_TIME);
}

}  // namespace ns_scene_dungeon
