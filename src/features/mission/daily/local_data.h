// ns_mission::daily::local_data: the daily-mission table "data/mission_daily", rows keyed by their
// position (the row at position k describes daily mission k). Loaded with the other tables by the
// game manager, which also has it rebuild its names after a language change. Lazy process-wide
// singleton, main thread only.
#pragma once

#include "src/framework/core/local_data_abstract.h"
#include "src/features/mission/daily/json_data.h"
#include "src/features/mission/daily/mission_daily_data.h"

namespace ns_mission::daily {

class local_data : public local_json_data::local_data_abstract<mission_daily_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_mission.daily.local_data";

  static local_data& instance();

  // Null for a null record.
  data_ptr make_data(const json_ptr& in_data) override;
  // Every row's display name rebuilt; true when the table has rows.
  bool reset_str();

 private:
  local_data() : local_data_abstract("mission_daily data", "data/mission_daily") {}
};

}  // namespace ns_mission::daily
