// ns_mission::daily::mission_daily_info_mgr: the player's progress on today's daily missions, one
// record per mission, made on its first report of the day. The features report what the player
// did through add_value. Plain process-wide manager, main thread only.
// least form: no save kind, day's reset or reward taking (they come with the daily missions' screens).
#pragma once

#include <memory>

#include "src/framework/core/data_struct.h"
#include "src/features/mission/daily/mission_daily_info.h"

namespace ns_mission::daily {

class mission_daily_info_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_info_mgr";
  using table = data_struct<mission_daily_enum::index, std::shared_ptr<mission_daily_info>>;

  static mission_daily_info_mgr& instance();

  // A new empty store.
  void init() { items_ = std::make_unique<table>(); }

  // Adds to a mission's progress. False for a value below 1, no store, NONE or a mission without
  // a table row; the record is made when missing; false, nothing changed, when its reward was
  // taken or its goal already reached. Otherwise adds (the progress may pass the goal), raises
  // the mission's refresh and answers true.
  bool add_value(mission_daily_enum::index in_index, int in_value);
  // Null when the mission has no record.
  std::shared_ptr<mission_daily_info> get_item(mission_daily_enum::index in_index) const;
  int count() const { return items_ ? items_->count() : 0; }
  // Today's missions whose goal is reached and whose reward is not yet taken.
  int take_enable_count() const;

 private:
  mission_daily_info_mgr() { init(); }

  std::unique_ptr<table> items_;
};

}  // namespace ns_mission::daily
