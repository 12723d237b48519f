// ns_awakening_ability::awakening_ability_info: one awakening-ability slot as it is saved: its
// number (0 to 19), the rolled option's ability (null while the slot is empty), whether it is
// locked and the option's grade (NONE while empty). Owned by awakening_ability_info_mgr.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/awakening_ability/ability_stat_record.h"
#include "src/features/awakening_ability/awakening_ability_enum.h"

namespace ns_awakening_ability {

struct awakening_ability_info {
  std::int32_t slot_ = -1;
  std::shared_ptr<ability_stat_record> ability_stat_data_;
  bool is_lock_ = false;
  std::int32_t grade_ = -1;

  bool is_empty() const { return !ability_stat_data_; }
  awakening_ability_enum::grade grade() const { return static_cast<awakening_ability_enum::grade>(grade_); }
  // The option's live ability record, made anew; null while empty.
  std::shared_ptr<ns_ability::ability_stat_data> ability() const {
    return ability_stat_data_ ? ability_stat_data_->make() : nullptr;
  }
  void set_option(awakening_ability_enum::grade in_grade, const ns_ability::ability_stat_data& in_ability) {
    grade_ = static_cast<std::int32_t>(in_grade);
    ability_stat_data_ = std::make_shared<ability_stat_record>(ability_stat_record::from(in_ability));
  }

  static constexpr const char* nrbf_name = "ns_awakening_ability.awakening_ability_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("slot_", &awakening_ability_info::slot_),
                           field("ability_stat_data_", &awakening_ability_info::ability_stat_data_),
                           field("is_lock_", &awakening_ability_info::is_lock_),
                           field("grade_", &awakening_ability_info::grade_));
  }
};

}  // namespace ns_awakening_ability
