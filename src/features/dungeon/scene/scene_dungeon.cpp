/*
 * Runs a dungeon battle's clock and its resets on top of the battle-scene skeleton. Each frame
 * passes from do_update to update_time, which adds to current_time_, sends out the time left and
 * has the controller fail the run at the limit. reset and next_stage both reset the enemy team,
 * but a new stage goes on with the time already used.
 */
#include "src/features/dungeon/scene/scene_dungeon.h"

#include "src/features/berserker/berserker_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/dungeon/scene/controller_dungeon.h"
#include "src/features/dungeon/scene/game_data_dungeon.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_dungeon {

scene_dungeon::~scene_dungeon() = default;

void scene_dungeon::set_background(ns_scene_dungeon::background* in_background) { background_ = in_background; }

ns_scene_dungeon::game_data_dungeon* scene_dungeon::game_data_dungeon() const {
  return dynamic_cast<ns_scene_dungeon::game_data_dungeon*>(game_data());
}

// Null when the scene has no controller or one of another kind, so callers have to check it.
ns_scene_dungeon::controller_dungeon* scene_dungeon::controller_dungeon() const {
  return dynamic_cast<ns_scene_dungeon::controller_dungeon*>(controller());
}

bool scene_dungeon::init_internal() {
  util_mgr::instance().check_null(TAG, background_.get(), "background");
  // The chat's ticker polls at once as the scene starts (the chat listens for it).
  return true;
}

bool scene_dungeon::do_update() {
  // A frame that the skeleton refuses is not counted against the limit.
  if (!scene_ingame_abstract::do_update()) return false;
  update_time();
  return true;
}

bool scene_dungeon::update_time() {
  const ns_scene_ingame::brain_abstract* b = brain();
  const ns_scene_dungeon::game_data_dungeon* data = game_data_dungeon();
  ns_scene_dungeon::controller_dungeon* c = controller_dungeon();
  // Any missing part stops the clock for this frame without an error; false here means only that
  // the run was not failed.
  if (!b || !b->is_battle_mode() || !data || !data->did_game_start() || !c) return false;
  current_time_ += game_mgr::instance().time_elapsed();
  // Sent before the limit is tested, so the last value can be below zero: with a limit of 60,
  // 59.99 plus a 0.02 frame sends about -0.01. Listeners must cope with that.
  game_event_mgr::instance().dispatch_battle_time_refresh(total_time() - current_time_);
  if (current_time_ >= total_time()) return c->set_fail();
  return false;
}

bool scene_dungeon::reset(bool in_use_reset_time) {
  current_time_ = 0.0f;
  ns_berserker::berserker_mgr::instance().reset_berserker(ns_team::team_enum::team_type::MY_TEAM);
  ns_team::util_team_my::instance().reset_units();
  reset_enemy();
  // Without a scene manager there is no scene index to pick the dungeon by: its run counters are
  // left alone and the rest of the reset still runs.
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) {
    ns_dungeon::dungeon_mgr::instance().reset_game_info(scenes->current_scene_index());
  }
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_dungeon::reset_enemy() const {
  ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  return enemy && enemy->reset();
}

bool scene_dungeon::next_stage() {
  // Checked first, so a scene without a controller is left untouched.
  if (!controller_) return false;
  controller_->reset_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  reset_basic_info(true);
  return set_state_after_reset(false);
}

}  // namespace ns_scene_dungeon
