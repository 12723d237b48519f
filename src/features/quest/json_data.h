// ns_quest::json_data: one row of "data/quest" as the file writes it.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ns_quest {

struct json_data {
  int i = -1;              // the quest
  std::string n;           // language key of the title
  int s_l = -1;            // stage level of a stage-clear quest
  int s_c = -1;            // its chapter
  int s_s = -1;            // its stage
  int c = -1;              // how many reports complete the quest
  int r_t = -1;            // reward type
  int r_i = -1;            // reward index
  std::int64_t r_v = -1;   // reward amount
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_quest
