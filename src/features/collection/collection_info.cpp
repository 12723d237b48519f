#include "src/features/collection/collection_info.h"

#include "src/features/collection/collection_mgr.h"

namespace ns_collection {

bool collection_info::is_lv_max() const {
  auto row = collection_mgr::instance().get_data(index_);
  if (!row) return true;
  if (row->max_lv < 1) return false;
  return lv_ >= row->max_lv;
}

}  // namespace ns_collection
