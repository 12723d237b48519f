// ns_mission::mission::mission_info_mgr: the player's progress in the repeatable missions, by
// mission. Progress adds up until the mission table names missions whose progress is set instead.
// Lazy process-wide singleton, main thread only.
// least form: no save kind MISSION, mission table or reward taking (they come with the missions).
#pragma once

#include <cstdint>

#include "src/framework/core/data_struct.h"
#include "src/features/mission/mission/mission_enum.h"

namespace ns_mission::mission {

class mission_info_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_info_mgr";

  static mission_info_mgr& instance();

  // Adds the value to the mission's progress (held at the 64-bit maximum); false for NONE or a
  // value of 0 or less.
  bool update_value(mission_enum::index in_index, int in_value);
  // The progress so far; 0 for a mission never reported.
  std::int64_t get_value(mission_enum::index in_index) const;
  // Missions whose reward can be taken; without the mission table no mission has a goal, so 0.
  int take_enable_count() const { return 0; }
  // No progress anywhere.
  void init() { items_.reset(); }

 private:
  mission_info_mgr() = default;
  data_struct<int, std::int64_t> items_;
};

}  // namespace ns_mission::mission
