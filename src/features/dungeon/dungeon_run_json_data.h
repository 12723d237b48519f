// ns_dungeon::dungeon_run_json_data: one level record of a dungeon table whose run is a line of
// monsters ("data/dungeon_dwarf", "data/dungeon_flame", "data/dungeon_gate") as the file writes
// it. Every key starts at -1.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace ns_dungeon {

struct dungeon_run_json_data {
  int l = -1;              // dungeon level
  int m_c = -1;            // monsters of a run, the boss included
  int m_l = -1;            // level of the first monster
  int m_l_a = -1;          // level added after each normal monster when positive
  std::int64_t r = -1;     // reward per normal monster
  std::int64_t r_b = -1;   // reward for the boss
};

// The record from its JSON row (a missing key keeps the member's default) and back.
void from_json(const nlohmann::json& in_json, dungeon_run_json_data& out_data);
void to_json(nlohmann::json& out_json, const dungeon_run_json_data& in_data);

}  // namespace ns_dungeon
