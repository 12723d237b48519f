// ns_unit::soldier::soldier_make_data: the request to make one soldier unit: the unit fields
// (always of type SOLDIER) plus an extra object and the summon damage reduction, which are
// carried for the callers and read by no soldier. Never changed after construction.
#pragma once

#include <any>

#include "src/model/battle/unit/unit_make_data.h"

namespace ns_unit::soldier {

class soldier_make_data : public unit_make_data {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_make_data";

  soldier_make_data(int in_id, int in_index, std::int64_t in_lv, std::int64_t in_awakening_lv,
                    ns_team::team_enum::team_type in_team, unit_enum::make_type in_make_type, int in_maker_id,
                    float in_live_duration, std::any in_additional_info, float in_attack_hurt_damage_reduce_summon)
      : unit_make_data(unit_enum::unit_type::SOLDIER, in_id, in_index, in_lv, in_awakening_lv, in_team, in_make_type,
                       in_maker_id, in_live_duration),
        additional_info_(std::move(in_additional_info)),
        attack_hurt_damage_reduce_summon_(in_attack_hurt_damage_reduce_summon) {}

  const std::any& additional_info() const { return additional_info_; }
  float attack_hurt_damage_reduce_summon() const { return attack_hurt_damage_reduce_summon_; }

 private:
  std::any additional_info_;
  float attack_hurt_damage_reduce_summon_ = 0.0f;
};

}  // namespace ns_unit::soldier
