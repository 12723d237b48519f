/*
 * Decides whether a soldier may awaken, and carries it out. check walks the conditions in a fixed
 * order and names the first that fails; do_awakening relies on it, then takes the cards, raises
 * the count and, if asked, saves and informs the player. The get_cost overloads narrow down from
 * entry or index to the plain formula, with -1 meaning that no price exists.
 */
#include "src/model/battle/unit/soldier/util_awakening.h"

#include <algorithm>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_unit::soldier {

std::int64_t util_awakening::get_cost(int in_awakening, int in_max_card) {
  // max_card below 1 must be refused before the clamp, whose behaviour is undefined when the upper
  // bound lies under the lower one.
  if (in_awakening < 0 || in_max_card < 1) return -1;
  // The price rises by one card per awakening until max_card caps it. With max_card 3, counts 0,
  // 1, 2 and 5 cost 1, 2, 3 and 3. Widening before the addition avoids int overflow.
  return std::clamp<std::int64_t>(std::int64_t{in_awakening} + 1, 1, in_max_card);
}

std::int64_t util_awakening::get_cost(soldier_enum::index in_index, int in_awakening) {
  const std::shared_ptr<soldier_data> row = soldier_mgr::instance().get_data(in_index);
  return row && in_awakening >= 0 ? get_cost(in_awakening, row->max_card) : -1;
}

std::int64_t util_awakening::get_cost(const soldier_info* in_info) {
  if (!in_info || !in_info->soldier_data() || in_info->is_lv_max()) return -1;
  return get_cost(in_info->awakening(), in_info->soldier_data()->max_card);
}

std::int64_t util_awakening::get_need_lv(int in_awakening) {
  // The first awakening (count 0) needs level 10, the third (count 2) level 30.
  return in_awakening < 0 ? -1 : 10 * (std::int64_t{in_awakening} + 1);
}

util_awakening::result util_awakening::check(const soldier_info* in_info) {
  if (!in_info) return result::FAIL_UNKNOWN;
  if (!in_info->soldier_data() || in_info->awakening() > soldier_enum::AWAKENING_MAX - 1) return result::FAIL_LV_MAX;
  // Level is tested before cards, so a soldier short of both is reported as FAIL_NEED_LV.
  if (in_info->lv() < get_need_lv(in_info->awakening())) return result::FAIL_NEED_LV;
  const std::int64_t cost = get_cost(in_info);
  // Catches the -1 of get_cost, which the card comparison below would otherwise let through as
  // affordable.
  if (cost <= 0) return result::FAIL_UNKNOWN;
  if (in_info->card() < cost) return result::FAIL_COST;
  return result::OK;
}

bool util_awakening::do_awakening(soldier_info* in_info, bool in_is_show_error, bool in_need_after_process) {
  const result checked = check(in_info);
  if (checked != result::OK) return in_is_show_error ? set_fail(checked) : false;
  // The cards must be taken before the count rises, because get_cost reads the current count: at
  // count 2 the price is 3, but after the raise it would come out as 4 wherever max_card allows.
  in_info->set_card(in_info->card() - get_cost(in_info));
  in_info->set_awakening(in_info->awakening() + 1);
  if (in_need_after_process) {
    soldier_info_mgr_my::instance().save(false);
    // Not direct, so awakenings of several soldiers within one frame reach the screens as a single
    // refresh.
    soldier_mgr::instance().dispatch_refresh(in_info->soldier_index(), false);
    ns_sound::sound_helper::instance().play_effect_levelup();
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("AWAKENING_SUCC_NOTI"));
  }
  return true;
}

// Always false, whatever the notice call answers, so do_awakening can return it directly.
bool util_awakening::set_fail(result in_result) {
  show_fail_msg(in_result);
  return false;
}

bool util_awakening::show_fail_msg(result in_result) {
  auto& notices = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::FAIL_LV_MAX:
      return notices.show_error_notice("MAX_LV_HELP");
    case result::FAIL_NEED_LV:
      return notices.show_error_notice("LV_SHORTAGE");
    case result::FAIL_COST:
      return notices.show_error_notice("CARD_SHORTAGE");
    // FAIL_UNKNOWN has no text of its own and ends up here.
    default:
      return notices.show_error_notice("");
  }
}

}  // namespace ns_unit::soldier
