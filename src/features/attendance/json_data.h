// ns_attendance::json_data: one row of "data/attendance" or "data/attendance_newbie" as the
// file writes it; a missing key keeps -1.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace ns_attendance {

struct json_data {
  int d = -1;             // the attendance day, from 1
  int r_t = -1;           // reward type
  int r_i = -1;           // reward index
  std::int64_t r_v = -1;  // reward count
  int p_i = -1;           // the day's picture in the popup list's pictures (-1: none)
};

void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_attendance
