// ns_pvp::pvp_user_info: one player's PvP record as the server last reported it (in memory only),
// and ns_pvp_basic::pvp_basic_user_info, the BASIC mode's with the attack count and whether the
// player shows the party. Plain values; reset puts back what a record holds before any answer
// (the hero level 0, not the -1 it is made with).
#pragma once

#include <cstdint>
#include <string>

#include "src/features/badge/badge_enum.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_pvp {

class pvp_user_info {
 public:
  using soldier_index = ns_unit::soldier::soldier_enum::index;
  using badge_index_type = ns_badge::badge_enum::index;

  virtual ~pvp_user_info() = default;

  std::string uid;
  int db_index = -1;
  std::string name;
  int win = 0;
  int lose = 0;
  int rank = 0;
  int score = 0;
  std::int64_t hero_lv = -1;
  int weapon_index = -1;
  int armor_index = -1;
  badge_index_type badge_index = badge_index_type::NONE;
  soldier_index soldier1 = soldier_index::NONE;
  soldier_index soldier2 = soldier_index::NONE;
  soldier_index soldier3 = soldier_index::NONE;

  std::string str_db_index() const { return std::to_string(db_index); }

  virtual bool reset() {
    uid.clear();
    db_index = -1;
    name.clear();
    win = lose = rank = score = 0;
    hero_lv = 0;
    weapon_index = armor_index = -1;
    badge_index = badge_index_type::NONE;
    soldier1 = soldier2 = soldier3 = soldier_index::NONE;
    return true;
  }
};

}  // namespace ns_pvp

namespace ns_pvp_basic {

class pvp_basic_user_info : public ns_pvp::pvp_user_info {
 public:
  // The attack count as the server reports it.
  int attack = 0;
  bool is_party_show = true;

  bool reset() override {
    pvp_user_info::reset();
    attack = 0;
    is_party_show = true;
    return true;
  }
};

}  // namespace ns_pvp_basic
