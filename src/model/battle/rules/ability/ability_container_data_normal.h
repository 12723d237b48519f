// ns_ability::ability_container_data_normal: a container entry of a PROB ability: its own copy of
// the ability's numbers (ratio, probability, cooldown, duration), merged by keeping the best of
// each.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_container_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class ability_container_data_normal : public ability_container_data {
 public:
  // Stores a copy of the record (none stays none).
  ability_container_data_normal(team_type in_maker_team, int in_maker_unit_id, const ability_stat_data* in_data)
      : ability_container_data(in_maker_team, in_maker_unit_id),
        data_(in_data ? std::make_shared<ability_stat_data>(in_data) : nullptr) {}
  // The maker and a copy of the other entry's record.
  ability_container_data_normal(const ability_container_data_normal& in_src)
      : ability_container_data(in_src),
        data_(in_src.data_ ? std::make_shared<ability_stat_data>(in_src.data_.get()) : nullptr) {}

  const std::shared_ptr<ability_stat_data>& data() const { return data_; }
  // The record's numbers; 0, -1, 0, 0 without one (writes are then dropped).
  float ratio() const { return data_ ? data_->ratio() : 0.0f; }
  void set_ratio(float in_value) {
    if (data_) data_->set_ratio(in_value);
  }
  float probability() const { return data_ ? data_->probability() : -1.0f; }
  void set_probability(float in_value) {
    if (data_) data_->set_probability(in_value);
  }
  float cooltime() const { return data_ ? data_->cooltime() : 0.0f; }
  void set_cooltime(float in_value) {
    if (data_) data_->set_cooltime(in_value);
  }
  float duration() const { return data_ ? data_->duration() : 0.0f; }
  void set_duration(float in_value) {
    if (data_) data_->set_duration(in_value);
  }

  float get_value_debug() const override { return ratio(); }

 private:
  std::shared_ptr<ability_stat_data> data_;
};

}  // namespace ns_ability
