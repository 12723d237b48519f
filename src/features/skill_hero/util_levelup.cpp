/*
 * Raises one owned skill by one level for a price that grows with the level. levelup finds the
 * skill, prices the step, charges the wallet and then adds the level, paying the same price back
 * if that last step refuses.
 */
#include "src/features/skill_hero/util_levelup.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_skill_hero {

bool util_levelup::levelup(skill_hero_enum::index in_index) {
  skill_hero_info_mgr& mine = skill_hero_info_mgr_my::instance();
  const auto info = mine.get_item(in_index);
  if (!info) return set_fail(result::FAIL_NOT_HAVE);
  const std::int64_t price = get_levelup_cost(info.get());
  // Catches the -1 of a capped skill and also a row whose sum comes to 0 or less, so the wallet is
  // only ever charged a positive amount.
  if (price < 1) return set_fail(result::FAIL_UNKNOWN);
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  if (!wallet.sub_goods(skill_hero_enum::COST_TYPE, price, true, true, "skill_levelup")) {
    return set_fail(result::FAIL_COST);
  }
  if (!mine.add_lv(in_index)) {
    wallet.add_goods(skill_hero_enum::COST_TYPE, price, true, "skill_levelup_refund");
    return set_fail(result::FAIL_UNKNOWN);
  }
  game_info_mgr::instance().set_need_change_ingame(true);
  return true;
}

std::int64_t util_levelup::get_levelup_cost(const skill_hero_info* in_info) const {
  if (!in_info || in_info->is_lv_max()) return -1;
  return get_levelup_cost(in_info->skill_hero_data().get(), in_info->lv());
}

std::int64_t util_levelup::get_levelup_cost(const skill_hero_data* in_data, int in_lv) const {
  if (!in_data || in_lv < 1) return -1;
  // With cost 100 and cost_add 20, going from level 3 to 4 costs 100 + 3 x 20 = 160, and the first
  // step already costs 120. Widening before the multiplication keeps large products from
  // overflowing 32 bits.
  return std::int64_t{in_data->cost} + std::int64_t{in_lv} * in_data->cost_add;
}

bool util_levelup::show_fail_msg(result in_result) const {
  if (in_result == result::SUCC || in_result == result::FAIL_COST) return false;
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

}  // namespace ns_skill_hero
