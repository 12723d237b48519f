#include "src/features/skill_hero/util_reset.h"

#include <algorithm>
#include <limits>

#include "src/services/app/notice/util_fail_msg.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_skill_hero {

namespace {

// Wide enough for any sum of 32-bit terms over a 32-bit count.
__extension__ typedef __int128 wide;

// The sum over i = first .. last of (a + i x b), exactly.
wide sum_of_terms(std::int64_t a, std::int64_t b, std::int64_t first, std::int64_t last) {
  if (first > last) return 0;
  const wide n = last - first + 1;
  return n * a + b * (n * (first + last) / 2);
}

// The terms a + i x b above 0 for i = 1 .. n: a run at the low end (b below 0) or the high end.
wide sum_of_positive_terms(std::int64_t a, std::int64_t b, std::int64_t n) {
  if (n < 1) return 0;
  if (b == 0) return a > 0 ? wide{n} * a : 0;
  if (b > 0) {
    // a + i b > 0 from i > -a / b on.
    const std::int64_t first = a > 0 ? 1 : std::max<std::int64_t>(1, -a / b + 1);
    return sum_of_terms(a, b, first, n);
  }
  // a + i b > 0 while i < a / -b.
  if (a <= 0) return 0;
  const std::int64_t last = std::min<std::int64_t>(n, (a - 1) / -b);
  return sum_of_terms(a, b, 1, last);
}

}  // namespace

std::int64_t util_reset::get_reset_value(const skill_hero_info* in_info) const {
  if (!in_info || !in_info->skill_hero_data() || in_info->lv() <= 1) return 0;
  const skill_hero_data& row = *in_info->skill_hero_data();
  const wide total = sum_of_positive_terms(row.cost, row.cost_add, std::int64_t{in_info->lv()} - 1);
  return static_cast<std::int64_t>(std::min<wide>(total, std::numeric_limits<std::int64_t>::max()));
}

bool util_reset::do_reset(skill_hero_enum::index in_index) {
  skill_hero_info_mgr& mine = skill_hero_info_mgr_my::instance();
  const auto info = mine.get_item(in_index);
  if (!info) return set_fail(result::FAIL_UNKNOWN);
  const std::int64_t refund = get_reset_value(info.get());
  if (refund <= 0) return set_fail(result::FAIL_VALUE);
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  if (!wallet.sub_goods(skill_hero_enum::RESET_GOODS_TYPE, std::int64_t{skill_hero_enum::RESET_COST}, true, true,
                        "skill_reset")) {
    return set_fail(result::FAIL_COST);
  }
  if (!wallet.add_goods(skill_hero_enum::RESET_GOODS_TYPE, refund, true, "skill_reset")) {
    wallet.add_goods(skill_hero_enum::RESET_GOODS_TYPE, std::int64_t{skill_hero_enum::RESET_COST}, true,
                     "skill_reset_refund");
    return set_fail(result::FAIL_UNKNOWN);
  }
  info->set_lv(1);
  skill_hero_mgr& rules = skill_hero_mgr::instance();
  rules.refresh_global_buff(true, false);
  mine.save(false);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  rules.dispatch_refresh(in_index, false);
  return true;
}

bool util_reset::show_fail_msg(result in_result) const {
  return ns_notice::util_fail_msg::show(in_result, result::FAIL_VALUE, "SKILL_RESET_FAIL_VALUE");
}

}  // namespace ns_skill_hero
