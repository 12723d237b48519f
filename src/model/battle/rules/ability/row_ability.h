// ns_ability::row_ability: the ability a feature table row names by the keys `ab_i` (index),
// `ab_r` (ratio), `ab_p` (probability), `ab_c` (cooltime), `ab_d` (duration), `ab_t_t` (target
// type), `l_t` (level-up type) and `l_v` (value per level), without source stat; null when the
// numbers fail the ability checks, so the row loads without ability.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"

namespace ns_ability {

class row_ability {
 public:
  template <class Json>
  static std::shared_ptr<ability_stat_default_data> make(const Json& in_row) {
    auto ability = std::make_shared<ability_stat_default_data>(
        static_cast<ability_enum::index>(in_row.ab_i), in_row.ab_r, in_row.ab_p, in_row.ab_c, in_row.ab_d,
        static_cast<ns_skill::skill_enum::target_type>(in_row.ab_t_t), ns_unit::stat_enum::index::NONE,
        static_cast<ability_enum::levelup_type>(in_row.l_t), in_row.l_v);
    return ability->check_exception() ? nullptr : ability;
  }
};

}  // namespace ns_ability
