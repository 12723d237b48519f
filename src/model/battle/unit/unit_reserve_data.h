// ns_unit::unit_reserve_data: a unit to make later: kind, row, level, reinforcement,
// transcendence, star and any further information. A plain value; no battle rule makes or reads
// one yet.
#pragma once

#include <any>
#include <utility>

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

class unit_reserve_data {
 public:
  unit_reserve_data(unit_enum::unit_type in_type, int in_index, int in_lv, int in_reinforcement_lv,
                    int in_transcedence_lv, int in_star, std::any in_additional_info)
      : type_(in_type),
        index_(in_index),
        lv_(in_lv),
        reinforcement_lv_(in_reinforcement_lv),
        transcedence_lv_(in_transcedence_lv),
        star_(in_star),
        additional_info_(std::move(in_additional_info)) {}

  unit_enum::unit_type type() const { return type_; }
  int index() const { return index_; }
  int lv() const { return lv_; }
  int reinforcement_lv() const { return reinforcement_lv_; }
  int transcedence_lv() const { return transcedence_lv_; }
  int star() const { return star_; }
  const std::any& additional_info() const { return additional_info_; }

 private:
  unit_enum::unit_type type_ = unit_enum::unit_type::NONE;
  int index_ = -1;
  int lv_ = 0;
  int reinforcement_lv_ = 0;
  int transcedence_lv_ = 0;
  int star_ = 0;
  std::any additional_info_;
};

}  // namespace ns_unit
