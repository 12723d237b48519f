/*
 * Sells one level: the checks come first, then the payment, then the raise, the save and the
 * notifications, so a refusal at any step leaves the level untouched.
 */
#include "src/features/berserker/util_levelup.h"

#include "src/services/app/notice/util_fail_msg.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_berserker {

bool util_levelup::do_levelup(berserker_info* in_info) {
  if (!in_info) return show_fail_msg(result::FAIL_UNKNOWN);
  if (in_info->is_lv_max()) return show_fail_msg(result::FAIL_LV_MAX);
  berserker_mgr& rules = berserker_mgr::instance();
  // Priced from the level before the raise: going from 3 to 4 asks for the price of level 3.
  const auto price = rules.get_levelup_cost(in_info->index(), in_info->lv());
  // Without this a form lacking a price could be raised for nothing.
  if (!price || price->is_empty()) return show_fail_msg(result::FAIL_UNKNOWN);
  if (!ns_user::user_info_mgr::instance().sub_goods(berserker_enum::LEVELUP_COST_TYPE, price.get(), true, true,
                                                    "berserker_levelup")) {
    return show_fail_msg(result::FAIL_COST);
  }
  // Raised before the save, the buff rebuild and the refresh, since those are meant to work from
  // the new level.
  in_info->set_lv(in_info->lv() + 1);
  berserker_info_mgr_my::instance().save(false);
  // The equipped form's ability grows with its level: the player's part is rebuilt.
  rules.refresh_global_buff_delay();
  rules.dispatch_refresh(in_info->index(), true);
  return true;
}

bool util_levelup::show_fail_msg(result in_result) const {
  return ns_notice::util_fail_msg::show(in_result, result::FAIL_LV_MAX, "MAX_LV_HELP");
}

}  // namespace ns_berserker
