/*
 * Pays out collection rewards by passing them to the player's store, after one shared test of
 * index and amount. Names and pictures are forwarded to collection_mgr.
 */
#include "src/features/collection/collection_reward_taker.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"

namespace ns_collection {

namespace {

bool is_grant(int in_index, std::int64_t in_value) {
  // The row lookup matches the one in add_item, so a grant accepted by can_take is not refused
  // later for a missing row. The sign of the index is tested before the cast.
  return in_value >= 1 && in_index >= 0 &&
         collection_mgr::instance().get_data(static_cast<collection_enum::index>(in_index)) != nullptr;
}

}  // namespace

bool collection_reward_taker::can_take(std::span<const grant> in_grants) const {
  // The copies are held at the 64-bit limit: grants never refuse each other.
  for (const grant& g : in_grants) {
    // One bad grant refuses the whole set.
    if (!is_grant(g.index, g.value)) return false;
  }
  return true;
}

bool collection_reward_taker::take(int in_index, std::int64_t in_value, const number*, bool) {
  if (!is_grant(in_index, in_value)) return false;
  return collection_info_mgr_my::instance().add_item(static_cast<collection_enum::index>(in_index), in_value, true);
}

std::string collection_reward_taker::str_name(int in_index) const {
  return collection_mgr::instance().str_name(static_cast<collection_enum::index>(in_index));
}

engine::sprites::sprite_ptr collection_reward_taker::get_pic(int in_index) const {
  return collection_mgr::instance().get_pic(static_cast<collection_enum::index>(in_index));
}

}  // namespace ns_collection
