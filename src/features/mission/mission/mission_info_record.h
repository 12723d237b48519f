// ns_mission::mission::mission_info: the player's record of one repeatable mission: its level (one
// more than the completions taken so far) and the progress not yet turned into completions; and
// mission_info_mgr_saved_data, the record of save kind MISSION: every mission reported or listed,
// keyed by mission in the order first seen.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/mission/mission/mission_enum.h"
#include "src/framework/core/enum_key_comparer.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_mission::mission {

struct mission_info {
  mission_enum::index index_ = mission_enum::index::NONE;
  std::int32_t level_ = 1;
  std::int32_t progress_value_ = 0;

  static constexpr const char* nrbf_name = "ns_mission.mission.mission_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &mission_info::index_), field("level", &mission_info::level_),
                           field("progress_value", &mission_info::progress_value_));
  }
};

// Key comparer of the missions' table (keys compared by value, hashed to their value).
struct mission_index_comparer : enum_key_comparer<mission_enum::index> {
  static constexpr const char* nrbf_name = "ns_mission.mission.mission_index_comparer";
};

inline constexpr char mission_info_mgr_saved_data_name[] = "ns_mission.mission.mission_info_mgr+saved_data";
using mission_info_mgr_saved_data =
    saved_items<mission_info, mission_info_mgr_saved_data_name, mission_enum::index, mission_index_comparer>;

}  // namespace ns_mission::mission

// The record's codecs are built once, in mission_info_mgr.cpp.
extern template struct serializer::record<ns_mission::mission::mission_info_mgr_saved_data>;
