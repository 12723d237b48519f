/*
 * Counts real seconds in one routine and reports each to the hooks.
 */
#include "src/core/game/play_time_updater.h"

void play_time_updater::on_enable() {
  // Later enables must not start a second routine, which would count double.
  if (started_) return;
  started_ = true;
  start_routine(count_play_time());
}

engine::routine play_time_updater::count_play_time() {
  while (true) {
    co_await engine::wait_seconds_unscaled{1.0f};
    if (!add_play_second_hook || !add_play_second_hook()) co_return;
    if (mission_daily_add_value_hook) mission_daily_add_value_hook(MISSION_DAILY_PLAY_TIME, 1);
  }
}
