// ns_raid_nightcat::ranking_data_raid_nightcat: one row of the raid's season ranking, as a ranking
// page brings it. Unset values are "" and -1. Immutable once made.
#pragma once

#include <string>
#include <utility>

#include "src/features/badge/badge_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace ns_raid_nightcat {

class ranking_data_raid_nightcat {
 public:
  using number = lib_infinity_number::infinity_number;
  using badge_index_type = ns_badge::badge_enum::index;

  ranking_data_raid_nightcat() = default;
  ranking_data_raid_nightcat(std::string in_uid, std::string in_name, const number& in_score, int in_rank,
                             int in_db_index, int in_hero_lv, int in_weapon_index, int in_armor_index,
                             badge_index_type in_badge_index)
      : uid_(std::move(in_uid)),
        name_(std::move(in_name)),
        db_index_(in_db_index),
        score_(in_score),
        rank_(in_rank),
        hero_lv_(in_hero_lv),
        weapon_index_(in_weapon_index),
        armor_index_(in_armor_index),
        badge_index_(in_badge_index) {}

  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  // The name as a screen shows it: a nickname is the player's own text, so its rich-text tags are
  // escaped.
  std::string str_name() const { return util_mgr::instance().escape_rich_text(name_); }
  int db_index() const { return db_index_; }
  // The season's total damage.
  const number& score() const { return score_; }
  int rank() const { return rank_; }
  int hero_lv() const { return hero_lv_; }
  int weapon_index() const { return weapon_index_; }
  int armor_index() const { return armor_index_; }
  badge_index_type badge_index() const { return badge_index_; }

 private:
  std::string uid_;
  std::string name_;
  int db_index_ = -1;
  number score_;
  int rank_ = -1;
  int hero_lv_ = -1;
  int weapon_index_ = -1;
  int armor_index_ = -1;
  badge_index_type badge_index_ = static_cast<badge_index_type>(-1);
};

}  // namespace ns_raid_nightcat
