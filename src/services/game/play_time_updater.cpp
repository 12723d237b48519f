/*
 * Starts one endless counting routine on the first enable; the mark keeps later enables from
 * adding a second one that would count double.
 */
#include "src/services/game/play_time_updater.h"

#include "src/services/game/game_event_mgr.h"

void play_time_updater::on_enable() {
  if (started_) return;
  started_ = true;
  start_routine(count_play_time());
}

engine::routine play_time_updater::count_play_time() {
  while (true) {
    co_await engine::wait_seconds_unscaled{1.0f};
    game_event_mgr::instance().dispatch_play_second();
  }
}
