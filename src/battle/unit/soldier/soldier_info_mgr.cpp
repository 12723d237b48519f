/*
 * Finds a side's roster and grants soldiers to it.
 */
#include "src/battle/unit/soldier/soldier_info_mgr.h"

#include <limits>

#include "src/battle/unit/soldier/soldier_mgr.h"

namespace ns_unit::soldier {

soldier_info_mgr* soldier_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<soldier_info_mgr>(in_team);
}

soldier_info_mgr::info_ptr soldier_info_mgr::get_item(team_type in_team, soldier_enum::index in_index) {
  soldier_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_index) : nullptr;
}

// The row is looked up first, so a soldier without one gets null even if already owned. Three
// grants of a new soldier leave it at level 1 with 2 cards.
soldier_info_mgr::info_ptr soldier_info_mgr::add_item(soldier_enum::index in_index) {
  auto row = soldier_mgr::instance().get_data(in_index);
  if (!row) return nullptr;
  if (info_ptr owned = get_item(in_index)) {
    // At the 64-bit maximum the count stays, as adding one would overflow.
    if (owned->card() < std::numeric_limits<std::int64_t>::max()) owned->set_card(owned->card() + 1);
    return owned;
  }
  auto made = std::make_shared<soldier_info>(in_index, std::move(row));
  add(in_index, made);
  return made;
}

}  // namespace ns_unit::soldier
