// The bodies of scene_dungeon_family and controller_dungeon_family; read only by each dungeon's
// scene and controller sources, which instantiate them.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"
#include "src/features/dungeon/scene/dungeon_states.h"
#include "src/features/dungeon/scene/game_data_dungeon.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_mgr.h"

namespace ns_scene_dungeon {

// ---- scene

template <class Self, class Brain, class Controller, class GameData>
Brain* scene_dungeon_family<Self, Brain, Controller, GameData>::brain_concrete() const {
  // Null when the brain is not yet made or belongs to another dungeon; change_state and get_state
  // turn that into false and nullptr.
  return dynamic_cast<Brain*>(brain_.get());
}

template <class Self, class Brain, class Controller, class GameData>
Controller* scene_dungeon_family<Self, Brain, Controller, GameData>::controller_concrete() const {
  return dynamic_cast<Controller*>(controller_.get());
}

template <class Self, class Brain, class Controller, class GameData>
GameData* scene_dungeon_family<Self, Brain, Controller, GameData>::game_data_concrete() const {
  return dynamic_cast<GameData*>(game_data());
}

template <class Self, class Brain, class Controller, class GameData>
bool scene_dungeon_family<Self, Brain, Controller, GameData>::change_state(state_type in_type,
                                                                          state_type in_check_current_type) const {
  const Brain* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

template <class Self, class Brain, class Controller, class GameData>
typename scene_dungeon_family<Self, Brain, Controller, GameData>::state_ptr
scene_dungeon_family<Self, Brain, Controller, GameData>::get_state(state_type in_type) const {
  const Brain* b = brain_concrete();
  return b ? b->get_state(in_type) : nullptr;
}

template <class Self, class Brain, class Controller, class GameData>
bool scene_dungeon_family<Self, Brain, Controller, GameData>::set_bridge_state(state_type in_next_type, float in_time,
                                                                              bool in_use_origin_time) const {
  // The cast holds because make_state builds the BRIDGE entry as state_bridge of the same scene
  // class. A missing entry ends the call before the current state is touched.
  auto bridge = std::dynamic_pointer_cast<state_bridge<Self>>(get_state(state_type::BRIDGE));
  if (!bridge) return false;
  // The time, the next state and the flag go in before the change, since entering a state happens
  // inside change_state and the hop must already know where it leads.
  bridge->set_time(in_time);
  bridge->set_next_state(in_next_type);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(state_type::BRIDGE, state_type::NONE);
}

template <class Self, class Brain, class Controller, class GameData>
bool scene_dungeon_family<Self, Brain, Controller, GameData>::init_internal() {
  scene_dungeon::init_internal();
  // The base's set-up comes first. The brain and the controller then receive this scene and cast
  // it back to the dungeon's own class, so they work only with a scene of type Self.
  brain_ = std::make_unique<Brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<Controller>(this);
  ui_scene_ = ns_custom::callback::CustomCallback::make<ns_scene_ingame::ui_scene_abstract>(true);
  ui_scene_->add_event();
  return true;
}

template <class Self, class Brain, class Controller, class GameData>
bool scene_dungeon_family<Self, Brain, Controller, GameData>::set_state_after_reset(bool in_use_reset_time) {
  (void)in_use_reset_time;
  // NONE as the required state means no check, so a reset is accepted from whichever other state
  // the run is in.
  return change_state(state_type::SETTING, state_type::NONE);
}

template <class Self, class Brain, class Controller, class GameData>
bool scene_dungeon_family<Self, Brain, Controller, GameData>::refresh_sound() {
  ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance();
  // Without a sound manager the answer is false and no music is started.
  return sounds && sounds->play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false);
}

template <class Self, class Brain, class Controller, class GameData>
bool scene_dungeon_family<Self, Brain, Controller, GameData>::dispose_ui_scene() {
  // The pointer is emptied after disposal, so a second call finds nothing and returns false
  // instead of disposing the holder twice.
  if (!ui_scene_) return false;
  ui_scene_->dispose();
  ui_scene_.reset();
  return true;
}

template <class Self, class Brain, class Controller, class GameData>
void scene_dungeon_family<Self, Brain, Controller, GameData>::dispose() {
  scene_dungeon::dispose();
  dispose_ui_scene();
}

// ---- controller

template <class S>
typename controller_dungeon_family<S>::state_type controller_dungeon_family<S>::current_state_type() const {
  const S* s = scene_concrete();
  const auto* b = s ? s->brain_concrete() : nullptr;
  // With NONE as the fallback, is_result_mode is false while the scene or its brain is missing.
  return b ? b->current_state_type() : state_type::NONE;
}

template <class S>
bool controller_dungeon_family<S>::change_state(state_type in_type, state_type in_check_current_type) const {
  const S* s = scene_concrete();
  return s && s->change_state(in_type, in_check_current_type);
}

template <class S>
bool controller_dungeon_family<S>::set_game_start() {
  // The required MAKE_ETC makes a start that comes too early, or a second one after READY, a
  // refused change.
  return change_state(state_type::READY, state_type::MAKE_ETC);
}

template <class S>
bool controller_dungeon_family<S>::set_chapter_load() {
  ns_scene_dungeon::game_data_dungeon* data = game_data_dungeon();
  if (!scene_concrete() || !data) return false;
  // Undoes what onUnitAttack set. It comes before the change because entering CHAPTER_LOAD may run
  // on into further states within the same call.
  data->set_did_game_start(false);
  return change_state(state_type::CHAPTER_LOAD, state_type::NONE);
}

template <class S>
bool controller_dungeon_family<S>::set_scene_change() {
  // A camera arrival in any state other than CHAPTER_CHANGE leaves the run where it is.
  return change_state(state_type::SCENE_CHANGE, state_type::CHAPTER_CHANGE);
}

template <class S>
bool controller_dungeon_family<S>::set_clear() {
  // With 0 kills the run goes to FAIL, with 1 or more to CLEAR. The answer of set_fail is dropped
  // on purpose of the return value: false here means not cleared, even when FAIL was entered.
  if (enemy_kill_count() > 0) return change_state(state_type::CLEAR, state_type::NONE);
  set_fail();
  return false;
}

template <class S>
bool controller_dungeon_family<S>::set_fail() {
  return change_state(state_type::FAIL, state_type::NONE);
}

template <class S>
bool controller_dungeon_family<S>::hide_result() {
  const dungeon_run_def& run = S::run();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // Both popups are hidden without asking which one is open, so the caller need not know how far
  // the run got.
  popups.hide(run.overview, true);
  popups.hide(run.result, true);
  return true;
}

template <class S>
bool controller_dungeon_family<S>::enemy_unit_dead(const ns_unit::unit_dead_data* in_data) {
  if (!in_data || !scene_concrete()) return false;
  // Counted before the clear test, because set_clear reads this number: killing a lone enemy
  // raises it from 0 to 1, which allows CLEAR instead of FAIL.
  set_enemy_kill_count(enemy_kill_count() + 1);
  // Other unit types raise the general count above but leave the dungeon's store unchanged.
  if (in_data->unit_type() == ns_unit::unit_enum::unit_type::MONSTER) count_kill(*in_data);
  // The hook runs before the camera and the clear test, so enemies it adds are already present
  // when those two look at the enemy side.
  after_enemy_dead();
  // The result is ignored: with no living enemy left the camera stays put and the clear test must
  // still run.
  camera_move();
  check_clear(in_data->unit_center_pos(), in_data->unit_pos());
  return true;
}

}  // namespace ns_scene_dungeon
