// ns_raid_nightcat::raid_nightcat_user_info: the player's own raid record as the record answer
// tells it (the name is the player's nickname). A rank of 0 or less is unranked; the score is the
// season's total damage, absent until the answer. Plain values.
#pragma once

#include <optional>
#include <string>

#include "src/features/badge/badge_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_raid_nightcat {

struct raid_nightcat_user_info {
  std::string uid;
  int db_index = -1;
  std::string name;
  int rank = 0;
  std::optional<lib_infinity_number::infinity_number> score;
  // Kept; no screen shows it.
  int attack = -1;
  // The hero's level.
  int user_lv = -1;
  int weapon_index = -1;
  int armor_index = -1;
  ns_badge::badge_enum::index badge_index = static_cast<ns_badge::badge_enum::index>(-1);
};

}  // namespace ns_raid_nightcat
