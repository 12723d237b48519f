/*
 * Starts the load of the next chapter and keeps the game updating while it waits. enter notes the
 * time, and execute compares against it each frame; only the timeout is handled here, so the
 * change of state after a load that succeeds has to come from elsewhere.
 */
#include "src/model/battle/scene_game/state_chapter_load.h"

#include "engine/core/app.h"
#include "engine/core/debug_log.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

void state_chapter_load::enter(scene_game* in_scene) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  // Unscaled, so that a faster or slower game speed does not alter the wait.
  if (const engine::app* a = engine::app::current()) enter_time_ = a->unscaled_time();
  load_chapter(in_scene);
  // The session's first game only loads: the party is not set walking and no camera move starts.
  if (in_scene->is_first_game_in_this_session()) return;
  if (auto* mine = battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::MY_TEAM)) mine->set_state_move(true);
  c->set_camera_move(true, {0.0f, 0.0f, 0.0f});
  if (ns_stage::stage_info_mgr::instance().is_chapter_changed()) c->set_chapter_change_start();
}

void state_chapter_load::execute(scene_game* in_scene, float in_time_elapsed) {
  if (!in_scene) return;
  in_scene->update_game(in_time_elapsed, true);
  check_time_out(in_scene);
}

bool state_chapter_load::check_time_out(scene_game* in_scene) const {
  const engine::app* a = engine::app::current();
  // Entered at 100.0, the state still waits at 109.9 and gives up at 110.0. Without an app there
  // is no clock to read, and it never times out.
  if (!a || a->unscaled_time() - enter_time_ < LOAD_TIME_OUT) return false;
  engine::debug_log::log_warning("ns_scene_game.state_chapter_load: the next chapter did not load in time; going on without it");
  // Comes before the change of state, so that the chapter change finds no next chapter and leaves
  // the camera in place.
  if (background* bg = in_scene->get_background()) bg->give_up_loading();
  return in_scene->change_state(enums::state_type::CHAPTER_CHANGE, enums::state_type::CHAPTER_LOAD);
}

void state_chapter_load::exit(scene_game* in_scene) { (void)in_scene; }

// False without a scene or background; enter ignores it, and the timeout still moves the loop on.
bool state_chapter_load::load_chapter(scene_game* in_scene) const {
  background* bg = in_scene ? in_scene->get_background() : nullptr;
  return bg && bg->refresh(game_info_mgr::instance().is_scene_changing());
}

}  // namespace ns_scene_game
