// ns_dungeon::vorun::json_data: one level record of "data/dungeon_vorun" as the file writes it.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ns_dungeon::vorun {

struct json_data {
  int l = -1;    // dungeon level
  int m_l = -1;  // level of the level's vorun
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, json_data& out_data);
void to_json(nlohmann::json& out_json, const json_data& in_data);

}  // namespace ns_dungeon::vorun
