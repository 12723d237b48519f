/*
 * Turns battle events into state changes of the PvP scene. The handlers go through change_state,
 * which finds the scene and passes on two types: the state wanted and the one that has to be
 * current, with NONE where the change may come from any state. The death of a player's unit is
 * judged here at once, while is_clear and is_failed answer whoever asks.
 */
#include "src/features/pvp/scene/controller.h"

#include "src/features/pvp/scene/game_data.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/features/pvp/scene/util_reward.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_pvp_basic {

void controller::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_pvp_basic::util_reward>();
}

// The cast gives null when there is no scene or it is of another class, so callers check the
// result before using it.
scene_pvp_basic* controller::scene_concrete() const { return dynamic_cast<scene_pvp_basic*>(scene()); }

ns_scene_pvp_basic::game_data* controller::game_data_concrete() const {
  const scene_pvp_basic* s = scene_concrete();
  return s ? s->game_data_concrete() : nullptr;
}

controller::state_type controller::current_state_type() const {
  const scene_pvp_basic* s = scene_concrete();
  const ns_scene_pvp_basic::brain* b = s ? s->brain_concrete() : nullptr;
  return b ? b->current_state_type() : state_type::NONE;
}

bool controller::change_state(state_type in_type, state_type in_check_current_type) const {
  const scene_pvp_basic* s = scene_concrete();
  return s && s->change_state(in_type, in_check_current_type);
}

void controller::onGameStart() {
  game_info_mgr::instance().set_is_pause(false);
  change_state(state_type::READY, state_type::MAKE_ETC);
}

void controller::onGiveup() { change_state(state_type::FAIL, state_type::NONE); }

void controller::onExitYes() { game_mgr::instance().enter_game(); }

// Asking for MOVE as the current state keeps a late arrival from pulling a running battle back to
// READY, whose enter would call pvp_start again.
void controller::onCameraArrived() { change_state(state_type::READY, state_type::MOVE); }

void controller::onSceneChange(ns_scene::scene_enum::index in_scene_index) {
  (void)in_scene_index;
  game_mgr::instance().enter_game();
}

// The base judges the data first, and its false ends the matter. The test then runs with true, so
// a unit still in the course of dying is meant to count.
bool controller::my_unit_dead(const ns_unit::unit_dead_data* in_data) {
  if (!controller_abstract::my_unit_dead(in_data)) return false;
  if (is_failed(true)) set_fail();
  return true;
}

bool controller::set_clear() { return scene_concrete() && change_state(state_type::CLEAR, state_type::NONE); }
bool controller::set_fail() { return scene_concrete() && change_state(state_type::FAIL, state_type::NONE); }

// A missing hero counts as beaten, so the answer is true even before the opponent's hero has been
// made. The argument has no effect here, unlike in is_failed, which passes it on to the base.
bool controller::is_clear(bool in_is_include_dead_ing_unit) const {
  (void)in_is_include_dead_ing_unit;
  if (battle_mgr::instance().dead_all_team() == team_type::ENEMY_TEAM) return true;
  const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team_type::ENEMY_TEAM);
  return !hero || hero->is_dead();
}

bool controller::is_failed(bool in_is_include_dead_ing_unit) const {
  if (battle_mgr::instance().dead_all_team() == team_type::MY_TEAM) return true;
  return controller_abstract::is_failed(in_is_include_dead_ing_unit);
}

}  // namespace ns_scene_pvp_basic
