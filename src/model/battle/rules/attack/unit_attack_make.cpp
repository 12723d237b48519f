/*
 * Restores a maker's default counts, then raises the total to the batch size if the owner has
 * ability data.
 */
#include "src/model/battle/rules/attack/unit_attack_make.h"

#include <algorithm>

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

bool unit_attack_make::refresh_max_count() {
  reset_max_count();
  const unit* u = owner();
  if (u && u->ability_data()) max_count_ = std::max(max_count_, max_count_one_time_);
  return true;
}

}  // namespace ns_unit
