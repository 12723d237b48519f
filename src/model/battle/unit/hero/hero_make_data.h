// ns_unit::hero::hero_make_data: the request to make the hero actor: the unit fields plus the
// berserker form it is made in and the armour that picks its template, projectiles, range and
// facing (both -1: none). The factory writes both from the side's state, except that a record of
// the raid's third side keeps the armour its maker chose.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/unit_make_data.h"

namespace ns_unit::hero {

class hero_make_data : public unit_make_data {
 public:
  hero_make_data(int in_id, int in_index, std::int64_t in_lv, std::int64_t in_awakening_lv,
                 ns_team::team_enum::team_type in_team, unit_enum::make_type in_make_type, int in_maker_id,
                 float in_live_duration)
      : unit_make_data(unit_enum::unit_type::HERO, in_id, in_index, in_lv, in_awakening_lv, in_team, in_make_type,
                       in_maker_id, in_live_duration) {}

  // A berserker_enum::index; -1 for none.
  int berserker_index() const { return berserker_index_; }
  void set_berserker_index(int in_value) { berserker_index_ = in_value; }
  // An equipment index; -1 for none.
  int armor_index() const { return armor_index_; }
  void set_armor_index(int in_value) { armor_index_ = in_value; }

 private:
  int berserker_index_ = -1;
  int armor_index_ = -1;
};

}  // namespace ns_unit::hero
