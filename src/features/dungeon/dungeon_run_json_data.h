// ns_dungeon::dungeon_run_json_data: one level record of a dungeon table whose run is a line of
// monsters ("data/dungeon_dwarf", "data/dungeon_flame", "data/dungeon_gate") as the file writes
// it. Every key starts at -1.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace ns_dungeon {

struct dungeon_run_json_data {
  int l = -1;              // dungeon level
  int m_c = -1;            // monsters of a run, the boss included
  int m_l = -1;            // level of the first monster
  int m_l_a = -1;          // level added after each normal monster when positive
  std::int64_t r = -1;     // reward per normal monster
  std::int64_t r_b = -1;   // reward for the boss
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(dungeon_run_json_data, l, m_c, m_l, m_l_a, r, r_b)
};

}  // namespace ns_dungeon
