// The opening parameters of the profile popups (popup::with / params_of): the own profile's tab,
// another player's card and the monster card.
#pragma once

#include <string>

#include "src/features/badge/badge_enum.h"
#include "src/framework/core/enum_table.h"

namespace ns_profile {

namespace manage {

// The own profile's tabs.
enum class manage_type : int { NONE = -1, STAT = 0, PROPERTY = 1, BERSERKER = 2, RECORD = 3, BADGE = 4, END = 5 };
inline constexpr auto MANAGE_TYPE_NAMES = make_enum_table<manage_type>({
    TW_ENUM_ROW(manage_type, NONE),
    TW_ENUM_ROW(manage_type, STAT),
    TW_ENUM_ROW(manage_type, PROPERTY),
    TW_ENUM_ROW(manage_type, BERSERKER),
    TW_ENUM_ROW(manage_type, RECORD),
    TW_ENUM_ROW(manage_type, BADGE),
    TW_ENUM_ROW(manage_type, END),
});

// PROFILE_MANAGE: whose profile (only the player's own opens) and the tab shown first.
struct manage_params {
  std::string uid;
  manage_type tab = manage_type::STAT;
};

}  // namespace manage

// PROFILE_BRIEF: what the opening screen knows of another player. A rank, distance, level,
// chapter or stage below 1 is none; an empty rank text is made from the rank.
struct brief_params {
  std::string uid;
  std::string name;
  int rank = -1;
  int armor_index = -1;
  int distance = 0;
  int lv = -1;
  int chapter = -1;
  int stage = -1;
  ns_badge::badge_enum::index badge_index = ns_badge::badge_enum::index::NONE;
  std::string str_rank;
};

// PROFILE_MONSTER: the monster shown.
struct monster_params {
  int monster_index = -1;
};

}  // namespace ns_profile
