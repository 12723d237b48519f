// ns_unit::soldier::soldier_ability_data: one owned-ability row while "data/soldier_ability_have"
// is read: the soldier and its ability (null when the row's ability is invalid). It exists only
// while the row is read; the ability lives on in the soldier's row.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/model/battle/unit/soldier/json_ability_data.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_unit::soldier {

class soldier_ability_data {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_ability_data";

  soldier_enum::index soldier_index() const { return soldier_index_; }
  const std::shared_ptr<ns_ability::ability_stat_default_data>& ability_data() const { return ability_data_; }

  // The soldier, and the ability when it names one with a positive ratio and probability and a
  // target, and the ability rules accept it; false for no record.
  bool load(const json_ability_data* in_data) {
    ability_data_.reset();
    if (!in_data) return false;
    soldier_index_ = static_cast<soldier_enum::index>(in_data->s_i);
    if (in_data->a_i == -1 || !(in_data->r > 0.0f) || !(in_data->p > 0.0f) || in_data->t_t == -1) return true;
    auto made = std::make_shared<ns_ability::ability_stat_default_data>(
        static_cast<ns_ability::ability_enum::index>(in_data->a_i), in_data->r, in_data->p, in_data->c, in_data->d,
        static_cast<ns_skill::skill_enum::target_type>(in_data->t_t), ns_unit::stat_enum::index::NONE,
        static_cast<ns_ability::ability_enum::levelup_type>(in_data->l_t), in_data->l_v);
    if (!made->check_exception()) ability_data_ = std::move(made);
    return true;
  }

 private:
  soldier_enum::index soldier_index_ = soldier_enum::index::NONE;
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_data_;
};

}  // namespace ns_unit::soldier
