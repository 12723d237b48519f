// The rows of the BASIC PvP answers, each made once from one answer row and read only after:
// a ranking row, a battle-history row, a hall-of-fame row. An unset string is empty, an unset
// number -1.
#pragma once

#include <cstdint>
#include <string>

#include "src/features/badge/badge_enum.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_pvp_basic {

using soldier_index = ns_unit::soldier::soldier_enum::index;
using badge_index_type = ns_badge::badge_enum::index;

struct ranking_data_pvp_basic {
  std::string uid;
  std::string name;
  int score = -1;
  int rank = -1;
  int db_index = -1;
  bool is_show_party = true;
  std::int64_t hero_lv = -1;
  int weapon_index = -1;
  int armor_index = -1;
  soldier_index soldier1 = soldier_index::NONE;
  soldier_index soldier2 = soldier_index::NONE;
  soldier_index soldier3 = soldier_index::NONE;
  badge_index_type badge_index = badge_index_type::NONE;
};

struct battle_result_data {
  std::string enemy_name;
  std::string left_uid;
  std::string right_uid;
  int left_score = -1;
  int right_score = -1;
  int left_score_diff = -1;
  int right_score_diff = -1;
  // As the server wrote it.
  std::string time;
};

struct hall_of_fame_data {
  int period = -1;
  int score = -1;
  int win = -1;
  int lose = -1;
  std::string name;
  std::int64_t hero_lv = -1;
  int armor_index = -1;
  soldier_index soldier1 = soldier_index::NONE;
  soldier_index soldier2 = soldier_index::NONE;
  soldier_index soldier3 = soldier_index::NONE;
  badge_index_type badge_index = badge_index_type::NONE;
};

}  // namespace ns_pvp_basic
