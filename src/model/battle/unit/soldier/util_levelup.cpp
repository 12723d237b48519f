#include "src/model/battle/unit/soldier/util_levelup.h"

#include <algorithm>

#include "src/services/app/notice/notice_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_unit::soldier {

std::int64_t util_levelup::get_cost(std::int64_t in_lv, int in_max_card) {
  if (in_lv < 0 || in_max_card < 1) return -1;
  return std::clamp<std::int64_t>(in_lv / 10 + 1, 1, in_max_card);
}

std::int64_t util_levelup::get_cost(soldier_enum::index in_index, std::int64_t in_lv) {
  const std::shared_ptr<soldier_data> row = soldier_mgr::instance().get_data(in_index);
  return row ? get_cost(in_lv, row->max_card) : -1;
}

std::int64_t util_levelup::get_cost(const soldier_info* in_info) {
  if (!in_info || !in_info->soldier_data() || in_info->is_lv_max()) return -1;
  return get_cost(in_info->lv(), in_info->soldier_data()->max_card);
}

int util_levelup::get_need_awakening(std::int64_t in_lv) {
  if (in_lv < 0) return -1;
  return static_cast<int>(std::clamp<std::int64_t>(in_lv / 10, 0, soldier_enum::AWAKENING_MAX));
}

util_levelup::result util_levelup::check(const soldier_info* in_info) {
  if (!in_info) return result::FAIL_UNKNOWN;
  if (!in_info->soldier_data() || in_info->is_lv_max()) return result::FAIL_LV_MAX;
  if (in_info->awakening() < get_need_awakening(in_info->lv())) return result::FAIL_NEED_AWAKENING;
  const std::int64_t cost = get_cost(in_info);
  if (cost <= 0) return result::FAIL_UNKNOWN;
  if (in_info->card() < cost) return result::FAIL_COST;
  if (in_info->lv() == INT32_MAX) return result::FAIL_LV_MAX;
  return result::OK;
}

bool util_levelup::do_levelup(soldier_info* in_info, bool in_is_show_error, bool in_need_after_process) {
  const result checked = check(in_info);
  if (checked != result::OK) return in_is_show_error ? set_fail(checked) : false;
  in_info->set_card(in_info->card() - get_cost(in_info));
  in_info->set_lv(in_info->lv() + 1);
  game_event_mgr::instance().dispatch_soldier_levelup(static_cast<int>(in_info->soldier_index()));
  if (in_need_after_process) {
    soldier_info_mgr_my::instance().save(false);
    soldier_mgr::instance().dispatch_refresh(in_info->soldier_index(), true);
  }
  return true;
}

bool util_levelup::set_fail(result in_result) {
  show_fail_msg(in_result);
  return false;
}

bool util_levelup::show_fail_msg(result in_result) {
  auto& notices = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::FAIL_LV_MAX:
      return notices.show_error_notice("MAX_LV_HELP");
    case result::FAIL_NEED_AWAKENING:
      return notices.show_error_notice("AWAKENING_LV_SHORTAGE");
    case result::FAIL_COST:
      return notices.show_error_notice("CARD_SHORTAGE");
    default:
      return notices.show_error_notice("");
  }
}

}  // namespace ns_unit::soldier
