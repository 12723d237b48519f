/*
 * Validates a table row's ability in three steps, cheapest first, so the ability rules only ever
 * see numbers that exist.
 */
#include "src/model/battle/rules/ability/ability_stat_default_data.h"

#include "src/model/battle/rules/ability/ability_mgr.h"

namespace ns_ability {

bool ability_stat_default_data::check_exception() const {
  if (!ability_stat_data_ || !level_up_data_) return true;
  // The negated comparison also rejects a NaN growth value.
  if (level_up_data_->level_up_type() != ability_enum::levelup_type::NONE && !(level_up_data_->level_up_value() > 0.0f))
    return true;
  return ability_mgr::instance().check_exception(ability_stat_data_.get(), ns_skill::skill_enum::index::NONE);
}

}  // namespace ns_ability
