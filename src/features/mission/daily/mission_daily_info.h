// ns_mission::daily::mission_daily_info: the player's record of one daily mission today; and
// mission_daily_info_mgr_saved_data, the record of save kind MISSION_DAILY: today's records keyed
// by mission in the order first reported.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/mission/daily/mission_daily_enum.h"
#include "src/framework/core/enum_key_comparer.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_mission::daily {

struct mission_daily_info {
  mission_daily_enum::index index = mission_daily_enum::index::NONE;
  std::int32_t progress_value = 0;
  // Today's reward was taken.
  bool is_receive_reward = false;

  static constexpr const char* nrbf_name = "ns_mission.daily.mission_daily_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = mission_daily_info;
    return std::make_tuple(field("index", &r::index), field("progress_value", &r::progress_value),
                           field("is_receive_reward", &r::is_receive_reward));
  }
};

// Key comparer of the daily missions' table (keys compared by value, hashed to their value).
struct mission_daily_index_comparer : enum_key_comparer<mission_daily_enum::index> {
  static constexpr const char* nrbf_name = "ns_mission.daily.mission_daily_index_comparer";
};

inline constexpr char mission_daily_info_mgr_saved_data_name[] = "ns_mission.daily.mission_daily_info_mgr+saved_data";
using mission_daily_info_mgr_saved_data =
    saved_items<mission_daily_info, mission_daily_info_mgr_saved_data_name, mission_daily_enum::index,
                mission_daily_index_comparer>;

}  // namespace ns_mission::daily

// The record's codecs are built once, in mission_daily_info_mgr.cpp.
extern template struct serializer::record<ns_mission::daily::mission_daily_info_mgr_saved_data>;
