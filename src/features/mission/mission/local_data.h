// ns_mission::mission::local_data: the repeatable-mission table "data/mission", rows keyed by
// their position (the row at position k describes mission k). Loaded with the other tables by
// the game manager, which also has it re-read its names after a language change. Lazy
// process-wide singleton, main thread only.
#pragma once

#include "src/framework/core/local_data_abstract.h"
#include "src/features/mission/mission/json_data.h"
#include "src/features/mission/mission/mission_data.h"

namespace ns_mission::mission {

class local_data : public local_json_data::local_data_abstract<mission_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_mission.mission.local_data";

  static local_data& instance();

  // Null for a null record.
  data_ptr make_data(const json_ptr& in_data) override;
  // Every row's name re-read; true when the table has rows.
  bool reset_str();

 private:
  local_data() : local_data_abstract("mission data", "data/mission") {}
};

}  // namespace ns_mission::mission
