/*
 * Asks for the reward only when two things hold: the refresh is an initial one for a known uid,
 * and the scene left behind was the login or data load.
 */
#include "src/features/raid/raid_listener.h"

#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_raid_nightcat {

void raid_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &raid_listener::onGameSceneRefresh);
}

void raid_listener::onGameSceneRefresh(bool in_is_init) {
  if (!in_is_init || game_info_mgr::instance().uid().empty()) return;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  using scene = ns_scene::scene_enum::index;
  // Without a scene manager prev is NONE, which fails the next test, so nothing is asked.
  const scene prev = scenes ? scenes->prev_scene_index() : scene::NONE;
  if (prev != scene::LOGIN && prev != scene::DATA_LOAD) return;
  raid_nightcat_connect_mgr::instance().reward_take();
}

}  // namespace ns_raid_nightcat
