/*
 * Buys a form in a fixed order: refuse a missing row or an owned form, take the price, add the
 * form, then announce it. Ownership is checked before payment, so a duplicate purchase costs
 * nothing.
 */
#include "src/features/berserker/util_buy.h"

#include <cstdint>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/util_fail_msg.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_berserker {

bool util_buy::buy(const berserker_data* in_data) {
  if (!in_data) return show_fail_msg(result::FAIL_UNKNOWN);
  berserker_info_mgr& mine = berserker_info_mgr_my::instance();
  if (mine.get_item(in_data->index)) return show_fail_msg(result::FAIL_HAVE);
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  // Kept in one variable so that the charge and a possible refund are the same amount.
  const std::int64_t price = in_data->cost;
  if (!wallet.sub_goods(berserker_enum::BUY_COST_TYPE, price, true, true, "berserker_buy")) {
    return show_fail_msg(result::FAIL_COST);
  }
  if (!mine.add_item(in_data->index)) {
    // Paid for nothing: the price goes back.
    wallet.add_goods(berserker_enum::BUY_COST_TYPE, price, true, "berserker_buy_refund");
    return show_fail_msg(result::FAIL_UNKNOWN);
  }
  // Reached only once the form is in the store, so listeners that look it up will find it.
  berserker_mgr::instance().dispatch_refresh(in_data->index, false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("BUY_NOTICE_BRIEF"));
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

bool util_buy::show_fail_msg(result in_result) const {
  // Pairs FAIL_HAVE with its own text key; the shared helper deals with the other results.
  return ns_notice::util_fail_msg::show(in_result, result::FAIL_HAVE, "HAVE_ALREADY");
}

}  // namespace ns_berserker
