/*
 * Turns two game events and one timer into server requests. The general refresh repeats as a
 * chain: each timer turn sends the request and arms the next turn itself, so one turn that does
 * not re-arm ends it. The end of the santa_slime2 count-down takes its own path and leaves the
 * timer alone.
 */
#include "src/features/event/event_listener.h"

#include "src/features/event/event_connect_mgr.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/timer.h"

namespace ns_event {

namespace {

bool is_game_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME;
}

}  // namespace

void event_listener::hook(bool in_add) {
  // The same two lines subscribe or unsubscribe depending on in_add, which keeps both directions
  // matched.
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &event_listener::onGameSceneRefresh);
  ns_custom::subscribe(in_add, event_mgr::instance().event_time_santa_slime2_complete, this,
                       &event_listener::onSantaSlime2Complete);
}

void event_listener::onGameSceneRefresh(bool) {
  event_connect_mgr& connect = event_connect_mgr::instance();
  connect.event_refresh();
  connect.santa_slime2_refresh(false);
  arm_refresh_timer();
}

// Forced, because with the count-down run out an unforced call would be turned away for having
// under 1 s left.
void event_listener::onSantaSlime2Complete() { event_connect_mgr::instance().santa_slime2_refresh(true); }

void event_listener::onEventRefreshTimer() {
  // Leaving without re-arming breaks the chain; onGameSceneRefresh starts a new one.
  if (!is_game_scene()) return;
  event_connect_mgr::instance().event_refresh();
  arm_refresh_timer();
}

bool event_listener::arm_refresh_timer() const {
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // Unique: a refresh while one is armed starts the 600 s again.
  t->remove_items(ns_timer::timer_enum::type::EVENT_REFRESH);
  return t->start_using_sec(
      ns_timer::timer_enum::type::EVENT_REFRESH, EVENT_REFRESH_SEC, true,
      [](const obj_list&) { event_listener::instance().onEventRefreshTimer(); }, nullptr, true);
}

}  // namespace ns_event
