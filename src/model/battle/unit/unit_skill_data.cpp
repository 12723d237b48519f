/*
 * Puts a skill slot back to its empty state, in two variants that differ only in ratio and
 * probability.
 */
#include "src/model/battle/unit/unit_skill_data.h"

namespace ns_unit {

bool unit_skill_data::init() {
  index_ = skill_index::NONE;
  ratio_ = -1.0f;
  probability_ = -1.0f;
  cooltime_ = -1.0f;
  duration_ = -1.0f;
  range_circle_ = -1.0f;
  target_type_ = target_kind::NONE;
  property_ = property_index::NONE;
  remain_cooltime_ = -1.0f;
  use_count_ = 0;
  use_count_max_ = -1;
  mp_ = -1;
  skill_hero_index_ = hero_skill_index::NONE;
  return true;
}

bool unit_skill_data::reset() {
  // Has to come first, since init would overwrite the two zeros with -1.
  init();
  ratio_ = 0.0f;
  probability_ = 0.0f;
  return true;
}

}  // namespace ns_unit
