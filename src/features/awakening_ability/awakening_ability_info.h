// ns_awakening_ability::awakening_ability_info: one awakening-ability slot: its number (0 to 19),
// whether it is locked and the grade rolled (-1 while empty). The rolled ability itself joins
// with the awakening rules. Owned by awakening_ability_info_mgr.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"

namespace ns_awakening_ability {

struct awakening_ability_info {
  std::int32_t slot_ = -1;
  bool is_lock_ = false;
  std::int32_t grade_ = -1;

  static constexpr const char* nrbf_name = "ns_awakening_ability.awakening_ability_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("slot_", &awakening_ability_info::slot_),
                           field("is_lock_", &awakening_ability_info::is_lock_),
                           field("grade_", &awakening_ability_info::grade_));
  }
};

}  // namespace ns_awakening_ability
