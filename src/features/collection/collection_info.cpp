/*
 * Keeps a collection's level and the ability worked out from it through collection_mgr.
 */
#include "src/features/collection/collection_info.h"

#include "src/features/collection/collection_mgr.h"

namespace ns_collection {

void collection_info::set_lv(int in_value) {
  // A level below 1 is ignored, leaving level and ability unchanged.
  if (in_value < 1) return;
  lv_ = in_value;
  refresh_stat(true);
}

bool collection_info::refresh_stat(bool) {
  const auto row = collection_mgr::instance().get_data(index_);
  // Without a table row the former ability stays.
  if (!row) return false;
  ability_ = collection_mgr::instance().calc_ability(row.get(), lv_);
  return ability_ != nullptr;
}

bool collection_info::is_lv_max() const {
  auto row = collection_mgr::instance().get_data(index_);
  if (!row) return true;
  if (row->max_lv < 1) return false;
  return lv_ >= row->max_lv;
}

}  // namespace ns_collection
