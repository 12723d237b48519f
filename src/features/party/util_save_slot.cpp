/*
 * Sells one saved-party slot: checks for room, charges the price through user_info_mgr, adds the
 * slot and shows the notice.
 */
#include "src/features/party/util_save_slot.h"

#include "src/features/party/party_save_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_party {

bool util_save_slot::save_slot_add() const {
  auto& slots = party_save_info_mgr::instance();
  // Checked before the charge, so a player whose slots are full pays nothing.
  if (slots.is_slot_full()) return false;
  if (!ns_user::user_info_mgr::instance().sub_goods(SAVE_SLOT_ADD_COST_TYPE, std::int64_t{SAVE_SLOT_ADD_COST}, true,
                                                     true, "save_slot_add")) {
    return false;
  }
  if (!slots.slot_add()) return false;
  // Reached only after both the payment and the new slot succeeded.
  show_add_notice();
  return true;
}

bool util_save_slot::show_add_notice() const {
  return ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("PARTY_SLOT_ADD_NOTICE"));
}

}  // namespace ns_party
