// ns_stage::json_data: one row of "data/stage" as the file writes it. A key the row leaves out
// keeps its default: -1 for the counts, 0 for the ratios and probabilities.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_stage {

struct json_data {
  int l = -1;         // level
  float g_a = 0.0f;   // gold multiplier
  int e_a_b = -1;     // exp per stage
  int e_a_c = -1;     // exp per chapter
  int e_s = -1;       // equipment: first type order
  int e_m = -1;       //   highest type order
  float e_p_s = 0.0f; //   probability at a block's start
  float e_p_a = 0.0f; //   added per chapter in a block
  float e_p_m = 0.0f; //   cap
  int e_r_c = -1;     //   chapters per block
  int e_r_m = -1;     //   last chapter of the block rule
  int es_s = -1;      // equipment stones: first block's amount
  int es_a = -1;      //   added per block
  int es_m = -1;      //   cap
  float es_p_s = 0.0f;
  float es_p_a = 0.0f;
  float es_p_m = 0.0f;
  int es_r_c = -1;
  int es_r_m = -1;
  int c_s = -1;       // collection items, by laps of twelve chapters
  int c_a = -1;
  int c_m = -1;
  float c_p_s = 0.0f;
  float c_p_a = 0.0f;
  float c_p_m = 0.0f;
  int c_r_c = -1;
  int c_r_m = -1;
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_stage
