#include "src/services/game/play_time_updater.h"

#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/model/player/record_info_mgr.h"

void play_time_updater::on_enable() {
  if (started_) return;
  started_ = true;
  start_routine(count_play_time());
}

engine::routine play_time_updater::count_play_time() {
  while (true) {
    co_await engine::wait_seconds_unscaled{1.0f};
    ns_record::record_info_mgr& record = ns_record::record_info_mgr::instance();
    record.set_play_time(record.play_time() + 1);
    ns_mission::daily::mission_daily_info_mgr::instance().add_value(
        ns_mission::daily::mission_daily_enum::index::PLAY_TIME, 1);
  }
}
