// ns_ability::ability_stat_lv_data: an ability that becomes available from a level on: its numbers
// and the level that enables it. A plain value; unset: no numbers' values (see ability_stat_data)
// and level -1.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class ability_stat_lv_data {
 public:
  static constexpr const char* TAG = "ns_ability.ability_stat_lv_data";
  using target_type_t = ability_stat_data::target_type_t;

  ability_stat_lv_data() = default;
  ability_stat_lv_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       float in_duration, target_type_t in_target_type, ns_unit::stat_enum::index in_src_stat_index,
                       int in_enable_lv)
      : ability_(std::make_shared<ability_stat_data>(in_index, in_ratio, in_probability, in_cooltime, in_duration,
                                                     in_target_type, in_src_stat_index)),
        enable_lv_(in_enable_lv) {}

  // The numbers; null when unset.
  const std::shared_ptr<ability_stat_data>& ability() const { return ability_; }
  int enable_lv() const { return enable_lv_; }

  ability_enum::index index() const { return ability_ ? ability_->index() : ability_enum::index::NONE; }
  float probability() const { return ability_ ? ability_->probability() : -1.0f; }
  float ratio() const { return ability_ ? ability_->ratio() : 0.0f; }
  float cooltime() const { return ability_ ? ability_->cooltime() : 0.0f; }
  float duration() const { return ability_ ? ability_->duration() : 0.0f; }
  target_type_t target_type() const { return ability_ ? ability_->target_type() : target_type_t::NONE; }
  ns_unit::stat_enum::index src_stat_index() const {
    return ability_ ? ability_->src_stat_index() : ns_unit::stat_enum::index::NONE;
  }

 private:
  std::shared_ptr<ability_stat_data> ability_;
  int enable_lv_ = -1;
};

}  // namespace ns_ability
