// ns_unit::hurt_dps_data: one damage-over-time source on a unit: the attack its ticks come from
// (a copy this record owns), the share dealt per tick, the buff that caused it and the unit that
// did (kind, row, and a weak handle that reads null once that unit is destroyed). Stored on the
// victim's record under the id of the cooldown entry that drives its ticks; never changed.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_unit {

class unit;

class hurt_dps_data {
 public:
  using number = lib_infinity_number::infinity_number;

  // The attack is copied, so later changes of the caller's number do not reach the source.
  hurt_dps_data(const number* in_attack, float in_ratio, ns_buff::buff_enum::index in_buff_index,
                unit_enum::unit_type in_unit_type, int in_unit_index, unit* in_unit);
  // A copy with its own attack number; no source leaves the defaults.
  explicit hurt_dps_data(const hurt_dps_data* in_source);
  hurt_dps_data(const hurt_dps_data& in_source) : hurt_dps_data(&in_source) {}
  hurt_dps_data& operator=(const hurt_dps_data&) = delete;

  // Null when made without one.
  const std::shared_ptr<number>& attack() const { return attack_; }
  float ratio() const { return ratio_; }
  ns_buff::buff_enum::index buff_index() const { return buff_index_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  // The unit that caused it; null once destroyed.
  unit* get_unit() const { return unit_.get(); }

 private:
  std::shared_ptr<number> attack_;
  float ratio_ = 0.0f;
  ns_buff::buff_enum::index buff_index_ = ns_buff::buff_enum::index::NONE;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_index_ = -1;
  engine::ref<unit> unit_;
};

}  // namespace ns_unit
