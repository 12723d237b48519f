/*
 * Turns battle events into state changes of the main stage, with the scene, brain and game data
 * looked up afresh on each call. A normal chapter change runs from CHAPTER_LOAD through
 * onChapterLoadComplete to CHAPTER_CHANGE, then the camera's half-way and arrival events lead to
 * SETTING. A request for another scene takes the same road but ends in SCENE_CHANGE. Handlers that
 * continue a sequence name the state they expect to leave, while clear, fail and chapter load pass
 * NONE.
 */
#include "src/model/battle/scene_game/controller.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/game_data.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_game/state_battle_boss.h"
#include "src/model/battle/scene_game/util_reward.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"

namespace ns_scene_game {

void controller::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_game::util_reward>();
}

// The two extra listeners follow the base's result, so they are added only when the base has
// registered its own. A listener added here needs its counterpart in remove_event.
bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  game_event_mgr::instance().event_chapter_load_complete.add(this, &controller::onChapterLoadComplete);
  game_event_mgr::instance().event_unit_attack.add(this, &controller::onUnitAttack);
  return true;
}

bool controller::remove_event() {
  if (!controller_abstract::remove_event()) return false;
  game_event_mgr::instance().event_chapter_load_complete.remove(this, &controller::onChapterLoadComplete);
  game_event_mgr::instance().event_unit_attack.remove(this, &controller::onUnitAttack);
  return true;
}

// Gives null when there is no scene or it is of another class; the callers below check for that.
scene_game* controller::scene_concrete() const { return dynamic_cast<scene_game*>(scene()); }

ns_scene_game::game_data* controller::game_data_concrete() const {
  const scene_game* s = scene_concrete();
  return s ? s->game_data_concrete() : nullptr;
}

controller::state_type controller::current_state_type() const {
  const scene_game* s = scene_concrete();
  const ns_scene_game::brain* b = s ? s->brain_concrete() : nullptr;
  return b ? b->current_state_type() : state_type::NONE;
}

// False without a scene, otherwise the scene's own answer, which onSceneChange relies on to choose
// its fallback.
bool controller::change_state(state_type in_type, state_type in_check_current_type) const {
  const scene_game* s = scene_concrete();
  return s && s->change_state(in_type, in_check_current_type);
}

void controller::onChapterLoadComplete() { change_state(state_type::CHAPTER_CHANGE, state_type::CHAPTER_LOAD); }

// No flag is kept here, so every attack event during BATTLE_BOSS reaches battle_start, and that
// method has to cope with repeated calls.
void controller::onUnitAttack() {
  const scene_game* s = scene_concrete();
  if (!s || current_state_type() != state_type::BATTLE_BOSS) return;
  if (auto boss = std::dynamic_pointer_cast<state_battle_boss>(s->get_state(state_type::BATTLE_BOSS))) {
    boss->battle_start();
  }
}

// The pause is lifted first and whatever the state, even if the change from MAKE_ETC to READY is
// then refused.
void controller::onGameStart() {
  game_info_mgr::instance().set_is_pause(false);
  change_state(state_type::READY, state_type::MAKE_ETC);
}

void controller::onGiveup() { set_fail(); }

// The scene change is tested first because its walk must end in SCENE_CHANGE and skip
// set_chapter_change_end.
void controller::onCameraArrived() {
  if (!scene_concrete()) return;
  if (game_info_mgr::instance().is_scene_changing()) {
    change_state(state_type::SCENE_CHANGE, state_type::CHAPTER_CHANGE);
    return;
  }
  // Needed although change_state gets the same expected state: set_chapter_change_end runs before
  // it and would otherwise act on a camera arrival in any other state.
  if (current_state_type() != state_type::CHAPTER_CHANGE) return;
  set_chapter_change_end();
  change_state(state_type::SETTING, state_type::CHAPTER_CHANGE);
}

void controller::onCameraHalfArrived() {
  scene_game* s = scene_concrete();
  if (!s || current_state_type() != state_type::CHAPTER_CHANGE || !s->get_background()) return;
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  // The transition is left out on the way to another scene and when either the previous or the
  // current stage is a vorun fight. The stage name check below still runs in those cases and
  // applies its own conditions.
  if (!game_info_mgr::instance().is_scene_changing() && !place.is_prev_vorun_battle() &&
      !place.is_current_vorun_battle()) {
    s->get_background()->set_chapter_transition();
  }
  check_stage_name_show();
}

bool controller::check_stage_name_show() const {
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  if (game_info_mgr::instance().is_scene_changing() || place.is_current_vorun_battle() || !place.is_chapter_changed()) {
    return false;
  }
  return game_event_mgr::instance().dispatch_stage_name_show();
}

// A second request is ignored while one is under way, so the first target scene stands. The enemy
// team and my team's berserker cooldown are reset before the chapter change starts.
void controller::onSceneChange(ns_scene::scene_enum::index in_scene_index) {
  game_info_mgr& info = game_info_mgr::instance();
  if (in_scene_index == ns_scene::scene_enum::index::NONE || info.is_scene_changing()) return;
  info.set_next_scene_index(in_scene_index);
  reset_team(team_type::ENEMY_TEAM);
  ns_berserker::berserker_cooltime_mgr::get_instance(team_type::MY_TEAM).reset();
  set_chapter_change_start();
  // Normally the chapter load carries the party out and the scene changes later. Only when that
  // state change is refused is the scene manager asked directly.
  if (set_chapter_load()) return;
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) {
    scenes->change_scene(in_scene_index, false, true, true, false);
  }
}

bool controller::set_chapter_load() const { return change_state(state_type::CHAPTER_LOAD, state_type::NONE); }
bool controller::set_clear() { return change_state(state_type::CLEAR, state_type::NONE); }
bool controller::set_fail() { return change_state(state_type::FAIL, state_type::NONE); }

bool controller::set_camera_move(bool in_is_move_force, engine::vec3 in_pos) const {
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  // Any one of the three conditions selects the pair 1.0 and 200.0; for example, a changed chapter
  // does so even with no scene change under way. An ordinary next stage gets 2.0 and 100.0.
  const bool is_transition =
      game_info_mgr::instance().is_scene_changing() || place.is_chapter_changed() || place.is_prev_vorun_battle();
  return game_event_mgr::instance().dispatch_camera_move(in_is_move_force, in_pos, is_transition ? 1.0f : 2.0f,
                                                         is_transition ? 200.0f : 100.0f);
}

}  // namespace ns_scene_game
