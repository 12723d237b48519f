#include "src/features/berserker/util_reset.h"

#include "src/services/app/notice/util_fail_msg.h"
#include "src/framework/core/decimal.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/util_stat.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_berserker {

std::shared_ptr<util_reset::number> util_reset::get_reset_value(const berserker_info* in_info) const {
  if (!in_info || in_info->lv() <= 1) return nullptr;
  auto total = std::make_shared<number>();
  // Every level's price is base + inc x (k - 1) for k = 1 .. lv - 1, or no price at all: the sum
  // is n x base + inc x n (n - 1) / 2 with n = lv - 1, taken at once so that a level read from a
  // save costs no walk over its levels.
  if (!stat_.get_levelup_cost(in_info->index(), 1)) return total;
  const auto row = berserker_mgr::instance().get_data(in_info->index());
  const std::int64_t n = in_info->lv() - 1;
  total->add(decimal(n) * decimal(row->levelup_cost_base), true);
  if (n > 1) {
    // n (n - 1) / 2 with the halving on the even factor, so every step stays whole.
    const std::int64_t a = n % 2 == 0 ? n / 2 : n;
    const std::int64_t b = n % 2 == 0 ? n - 1 : (n - 1) / 2;
    number steps{decimal(a)};
    steps.multiply(decimal(b), true);
    steps.multiply(decimal(row->levelup_cost_inc), true);
    total->add(&steps, true);
  }
  return total;
}

bool util_reset::do_reset(berserker_enum::index in_index) {
  berserker_info_mgr& mine = berserker_info_mgr_my::instance();
  const auto info = mine.get_item(in_index);
  if (!info) return show_fail_msg(result::FAIL_UNKNOWN);
  const auto refund = get_reset_value(info.get());
  if (!refund || refund->is_empty()) return show_fail_msg(result::FAIL_VALUE);
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  if (!wallet.sub_goods(berserker_enum::RESET_GOODS_TYPE, std::int64_t{berserker_enum::RESET_COST}, true, true,
                        "berserker_reset")) {
    return show_fail_msg(result::FAIL_COST);
  }
  if (!wallet.add_goods(berserker_enum::LEVELUP_COST_TYPE, refund.get(), true, "berserker_reset")) {
    // The refund did not go in: the star stones taken for it go back.
    wallet.add_goods(berserker_enum::RESET_GOODS_TYPE, std::int64_t{berserker_enum::RESET_COST}, true,
                     "berserker_reset_refund");
    return show_fail_msg(result::FAIL_UNKNOWN);
  }
  info->set_lv(1);
  mine.save(false);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  berserker_mgr& rules = berserker_mgr::instance();
  // The equipped form's ability falls back to its first level: the player's part is rebuilt.
  rules.refresh_global_buff_delay();
  rules.dispatch_refresh(in_index, false);
  return true;
}

bool util_reset::show_fail_msg(result in_result) const {
  return ns_notice::util_fail_msg::show(in_result, result::FAIL_VALUE, "BERSERKER_RESET_FAIL_VALUE");
}

}  // namespace ns_berserker
