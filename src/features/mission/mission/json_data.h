// ns_mission::mission::json_data: one row of "data/mission" as the file writes it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_mission::mission {

struct json_data {
  int i = -1;     // the mission
  int a_t = -1;   // how a report changes the progress (mission_enum::add_type)
  std::string n;  // language key of the name
  int c_c = -1;   // the progress of one completion
  int r_t = -1;   // reward type
  int r_i = -1;   // reward index
  int r_v = -1;   // reward amount of one completion
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_mission::mission
