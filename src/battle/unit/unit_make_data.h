// ns_unit::unit_make_data: the record a unit list hands to a unit it makes: kind, id, table index,
// levels, side, how it was made, its maker and its lifetime (a LIVE cooldown when above 0).
// A plain value.
#pragma once

#include <cstdint>

#include "src/battle/unit/unit_enum.h"
#include "src/core/game/team_enum.h"

namespace ns_unit {

class unit_make_data {
 public:
  unit_make_data() = default;
  unit_make_data(unit_enum::unit_type in_unit_type, int in_id, int in_index, std::int64_t in_lv,
                 std::int64_t in_awakening_lv, ns_team::team_enum::team_type in_team, unit_enum::make_type in_make_type,
                 int in_maker_id, float in_live_duration)
      : unit_type(in_unit_type),
        id(in_id),
        index(in_index),
        lv(in_lv),
        awakening_lv(in_awakening_lv),
        team(in_team),
        make_type(in_make_type),
        maker_id(in_maker_id),
        live_duration(in_live_duration) {}

  unit_enum::unit_type unit_type = unit_enum::unit_type::NONE;
  int id = -1;
  int index = -1;
  std::int64_t lv = -1;
  std::int64_t awakening_lv = -1;
  ns_team::team_enum::team_type team = ns_team::team_enum::team_type::NONE;
  unit_enum::make_type make_type = unit_enum::make_type::NONE;
  int maker_id = -1;
  float live_duration = 0.0f;
};

}  // namespace ns_unit
