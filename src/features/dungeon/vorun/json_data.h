// ns_dungeon::vorun::json_data: one level record of "data/dungeon_vorun" as the file writes it.
#pragma once

#include <nlohmann/json.hpp>

namespace ns_dungeon::vorun {

struct json_data {
  int l = -1;    // dungeon level
  int m_l = -1;  // level of the level's vorun
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_data, l, m_l)
};

}  // namespace ns_dungeon::vorun
