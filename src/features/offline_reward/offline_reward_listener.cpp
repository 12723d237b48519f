/*
 * Decides which scene refreshes count as a return from time away and asks the server for the
 * seconds on those. The answer reaches the reward rules through the connect manager, not through
 * this listener. Finished adverts are passed on unfiltered, since the rules check the kind
 * themselves.
 */
#include "src/features/offline_reward/offline_reward_listener.h"

#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/offline_reward/offline_mode_connect_mgr.h"
#include "src/features/offline_reward/offline_mode_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_offline_mode {

// One function serves both subscribing and unsubscribing, so the two lists cannot drift apart.
void offline_reward_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &offline_reward_listener::onGameSceneRefresh);
  ns_custom::subscribe(in_add, ns_ad::ad_watch_mgr::instance().event_watch_finished, this,
                       &offline_reward_listener::onAdWatchFinished);
}

void offline_reward_listener::onGameSceneRefresh(bool in_is_init) {
  if (in_is_init) {
    // Only an entry from the login or the data load, not a return from another screen.
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    using scene = ns_scene::scene_enum::index;
    // Without a scene manager the previous scene counts as NONE, which is neither accepted entry,
    // so no request is sent.
    const scene prev = scenes ? scenes->prev_scene_index() : scene::NONE;
    if (prev != scene::LOGIN && prev != scene::DATA_LOAD) return;
  } else if (ns_ad::ad_watch_mgr::instance().is_playing()) {
    // Back from an advert's video, not from time away.
    return;
  }
  offline_mode_connect_mgr::instance().time_get();
}

void offline_reward_listener::onAdWatchFinished(ns_ad::ad_enum::index in_type, bool in_is_granted) {
  offline_mode_mgr::instance().onAdWatchFinished(in_type, in_is_granted);
}

}  // namespace ns_offline_mode
