/*
 * Keeps a trophy's ability in step with its level: set_lv stores the level, then refresh_stat
 * computes the ability from the row through trophy_mgr.
 */
#include "src/features/trophy/trophy_info.h"

#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy {

void trophy_info::set_lv(int in_value) {
  if (in_value < 1) return;
  lv_ = in_value;
  refresh_stat(true);
}

bool trophy_info::refresh_stat(bool) {
  const std::shared_ptr<trophy_data> row = trophy_mgr::instance().get_data(index_);
  if (!row) return false;
  ability_ = trophy_mgr::instance().calc_ability(row.get(), lv_);
  return ability_ != nullptr;
}

bool trophy_info::is_lv_max() const {
  const std::shared_ptr<trophy_data> row = trophy_mgr::instance().get_data(index_);
  if (!row) return true;
  // With a cap of 10, level 9 is not max, 10 and above are.
  if (row->max_lv < 1) return false;
  return lv_ >= row->max_lv;
}

}  // namespace ns_trophy
