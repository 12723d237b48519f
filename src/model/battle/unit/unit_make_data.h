// ns_unit::unit_make_data: the request to make one unit: kind, id in its team (from the unit
// list), table row, levels, team, how it was made, its maker (-1: the battle itself) and its life
// span in seconds (0 or below: unlimited). The kinds add their own fields in subclasses. Never
// changed after construction.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {

class unit_make_data {
 public:
  unit_make_data(unit_enum::unit_type in_unit_type, int in_id, int in_index, std::int64_t in_lv,
                 std::int64_t in_awakening_lv, ns_team::team_enum::team_type in_team, unit_enum::make_type in_make_type,
                 int in_maker_id, float in_live_duration)
      : unit_type_(in_unit_type),
        id_(in_id),
        index_(in_index),
        lv_(in_lv),
        awakening_lv_(in_awakening_lv),
        team_(in_team),
        make_type_(in_make_type),
        maker_id_(in_maker_id),
        live_duration_(in_live_duration) {}
  virtual ~unit_make_data() = default;
  unit_make_data(const unit_make_data&) = default;
  unit_make_data& operator=(const unit_make_data&) = delete;

  unit_enum::unit_type unit_type() const { return unit_type_; }
  int id() const { return id_; }
  int index() const { return index_; }
  std::int64_t lv() const { return lv_; }
  std::int64_t awakening_lv() const { return awakening_lv_; }
  ns_team::team_enum::team_type team() const { return team_; }
  unit_enum::make_type make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }
  float live_duration() const { return live_duration_; }

 private:
  unit_enum::unit_type unit_type_;
  int id_;
  int index_;
  std::int64_t lv_;
  std::int64_t awakening_lv_;
  ns_team::team_enum::team_type team_;
  unit_enum::make_type make_type_;
  int maker_id_;
  float live_duration_;
};

}  // namespace ns_unit
