// ns_unit::game_obj::game_obj_ghost_data: what a ghost copies: the kind and row of the unit it is
// a black copy of, and the share of its record's attack it hits with. A plain value.
#pragma once

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit::game_obj {

class game_obj_ghost_data {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_ghost_data";

  game_obj_ghost_data(unit_enum::unit_type in_unit_type, int in_unit_index, float in_attack_ratio)
      : unit_type_(in_unit_type), unit_index_(in_unit_index), attack_ratio_(in_attack_ratio) {}

  unit_enum::unit_type unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  float attack_ratio() const { return attack_ratio_; }

 private:
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_index_ = -1;
  float attack_ratio_ = 0.0f;
};

}  // namespace ns_unit::game_obj
