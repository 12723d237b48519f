/*
 * Keeps the records in a keyed collection that init creates and dispose drops; adding and lookup
 * both test for it first.
 */
#include "src/battle/rules/ability/ability_container.h"

namespace ns_ability {

bool ability_container::init() {
  items_ = std::make_unique<data_struct<ability_enum::index, std::shared_ptr<const ability_stat_data>>>();
  return true;
}

bool ability_container::add_item(const ability_stat_data& in_data) {
  if (!items_ || in_data.index == ability_enum::index::NONE) return false;
  // Each add makes a new const object, so a pointer handed out earlier keeps its old numbers.
  return items_->add(in_data.index, std::make_shared<const ability_stat_data>(in_data));
}

std::shared_ptr<const ability_stat_data> ability_container::get_ability_stat_data(ability_enum::index in_index) const {
  if (!items_ || in_index == ability_enum::index::NONE) return nullptr;
  return items_->get_item(in_index);
}

}  // namespace ns_ability
