/*
 * Links a soldier to its table row and builds its stats from that row.
 */
#include "src/battle/unit/soldier/soldier_info.h"

#include "src/battle/unit/soldier/soldier_mgr.h"

namespace ns_unit::soldier {

bool soldier_info::set_after_load() {
  // Both refusals come before any member changes, so a failed call keeps the former row and stats.
  if (soldier_index_ == soldier_enum::index::NONE) return false;
  std::shared_ptr<ns_unit::soldier::soldier_data> row = soldier_mgr::instance().get_data(soldier_index_);
  if (!row) return false;
  soldier_data_ = std::move(row);
  make_stat();
  return true;
}

void soldier_info::make_stat() {
  if (!soldier_data_) return;
  // Replaces the old object, so pointers taken earlier from stat() dangle.
  stat_ = std::make_unique<unit_stat>();
  stat_->set_unit_name(soldier_enum::index_name(soldier_index_));
  if (soldier_data_->base_stat()) stat_->set_using_base_stat(soldier_data_->base_stat().get());
}

}  // namespace ns_unit::soldier
