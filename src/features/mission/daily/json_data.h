// ns_mission::daily::json_data: one row of "data/mission_daily" as the file writes it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ns_mission::daily {

struct json_data {
  int i = -1;     // the daily mission
  std::string n;  // language key of the name
  int c_c = -1;   // the day's goal
  int r_t = -1;   // reward type
  int r_i = -1;   // reward index
  int r_v = -1;   // reward amount
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, i, n, c_c, r_t, r_i, r_v)
};

}  // namespace ns_mission::daily
