#include "src/features/collection/collection_reward_taker.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"

namespace ns_collection {

bool collection_reward_taker::can_take(int in_index, std::int64_t in_value, const number*) const {
  return in_value >= 1 && in_index >= 0 &&
         collection_mgr::instance().get_data(static_cast<collection_enum::index>(in_index)) != nullptr;
}

bool collection_reward_taker::take(int in_index, std::int64_t in_value, const number* in_big, bool) {
  if (!can_take(in_index, in_value, in_big)) return false;
  return collection_info_mgr_my::instance().add_item(static_cast<collection_enum::index>(in_index), in_value, true);
}

}  // namespace ns_collection
