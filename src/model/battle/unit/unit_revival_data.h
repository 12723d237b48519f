// ns_unit::unit_revival_data: a snapshot of a dead hero or soldier from which it can be made
// again: who it was (team, kind, row, id, maker, make kind, levels), where it comes back, the
// share of its maximum HP it comes back with and its seconds of invincibility. Made by the team
// when such a unit dies; a revival refuses a record that is not valid.
#pragma once

#include <cstdint>

#include "engine/core/vec2.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {

class unit;

class unit_revival_data {
 public:
  // Copies the unit's identity, levels and current position; no unit leaves every id and level
  // at -1, the position (0, 0) and the HP ratio 0.
  unit_revival_data(const unit* in_unit, float in_hp_ratio);

  ns_team::team_enum::team_type team() const { return team_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  int unit_id() const { return unit_id_; }
  void set_unit_id(int in_value) { unit_id_ = in_value; }
  int maker_id() const { return maker_id_; }
  unit_enum::make_type make_type() const { return make_type_; }
  std::int64_t lv() const { return lv_; }
  std::int64_t awakening_lv() const { return awakening_lv_; }
  engine::vec2 pos() const { return pos_; }
  void set_pos(engine::vec2 in_value) { pos_ = in_value; }
  float hp_ratio() const { return hp_ratio_; }
  void set_hp_ratio(float in_value) { hp_ratio_ = in_value; }
  float invincible_time() const { return invincible_time_; }
  void set_invincible_time(float in_value) { invincible_time_ = in_value; }

  // An HP ratio above 0.
  bool is_valid() const { return hp_ratio_ > 0.0f; }

 private:
  ns_team::team_enum::team_type team_ = ns_team::team_enum::team_type::NONE;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_index_ = -1;
  int unit_id_ = -1;
  int maker_id_ = -1;
  unit_enum::make_type make_type_ = unit_enum::make_type::NONE;
  std::int64_t lv_ = -1;
  std::int64_t awakening_lv_ = -1;
  engine::vec2 pos_{};
  float hp_ratio_ = 0.0f;
  float invincible_time_ = 0.0f;
};

}  // namespace ns_unit
