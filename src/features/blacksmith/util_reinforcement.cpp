/*
 * Raises an owned item by one level, paid in equipment stones. The level limit, the awakening and
 * the price are checked first, and the wallet comes last because taking the stones is itself a
 * change. Only then do the level, the mission count, the store and the refresh follow. The outcome
 * is returned as a result, and showing a notice for it is a separate call.
 */
#include "src/features/blacksmith/util_reinforcement.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/framework/core/decimal.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_blacksmith {

using ns_equipment::equipment_enum;

int util_reinforcement::get_need_awakening(int in_lv) const {
  // Whole division: levels 1 to 49 need awakening 0, level 50 needs 1 and level 100 needs 2.
  return in_lv < 0 ? -1 : in_lv / equipment_enum::AWAKENING_NEED_LV;
}

std::shared_ptr<util_reinforcement::number> util_reinforcement::get_cost(const ns_equipment::equipment_data* in_data,
                                                                        int in_lv) const {
  if (!in_data || in_lv < 1 || !in_data->cost) return nullptr;
  auto cost = std::make_shared<number>();
  // The increase is built first in a new number and the base added after it, so the row's own
  // values serve only as operands. With cost 100 and increase 10, level 4 gives 10 x 3 + 100 =
  // 130; level 1, or a row without an increase, gives just the base.
  if (in_lv > 1 && in_data->cost_inc) {
    cost->add(in_data->cost_inc.get(), true);
    cost->multiply(decimal(std::int64_t{in_lv - 1}), true);
  }
  cost->add(in_data->cost.get(), true);
  return cost;
}

util_reinforcement::result util_reinforcement::do_process(int in_equipment_index) const {
  const auto item = in_equipment_index < 0 ? nullptr
                                           : ns_equipment::equipment_info_mgr_my::instance().get_info(in_equipment_index);
  if (!item) return result::FAIL_UNKNOWN;
  if (item->is_lv_max()) return result::FAIL_LV_MAX;
  // The current level is tested, not the one aimed at: an item without awakening may go from 49 to
  // 50, but not from 50 to 51.
  if (item->awakening() < get_need_awakening(item->lv())) return result::FAIL_NEED_AWAKENING;
  const std::shared_ptr<number> cost = get_cost(item->data().get(), item->lv());
  // A missing or empty price is refused, otherwise the level would be given for nothing.
  if (!cost || cost->is_empty()) return result::FAIL_UNKNOWN;
  // The price is for the level the item has now, so the step from 4 to 5 pays the cost of level 4.
  // Nothing after this call can refuse, so stones taken are matched by a level.
  if (!ns_user::user_info_mgr::instance().equipment_stone_sub(cost.get(), true, false, "equipment_levelup")) {
    return result::FAIL_COST;
  }
  item->set_lv(item->lv() + 1);
  ns_mission::mission::mission_info_mgr::instance().update_value(ns_mission::mission::mission_enum::index::LEVELUP_EQUIPMENT, 1);
  ns_equipment::equipment_info_mgr_my::instance().save(false);
  ns_equipment::equipment_mgr& mgr = ns_equipment::equipment_mgr::instance();
  // The level is already raised and saved here, so whoever handles the refresh reads the new
  // value.
  mgr.dispatch_refresh(in_equipment_index, true);
  mgr.refresh_global_buff_delay();
  return result::OK;
}

bool util_reinforcement::show_fail_notice(result in_result) const {
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::OK:
    case result::FAIL_COST: return false;
    case result::FAIL_NEED_AWAKENING: return notice.show_error_notice("AWAKENING_LV_SHORTAGE");
    case result::FAIL_LV_MAX: return notice.show_error_notice("MAX_LV_HELP");
    default: return notice.show_error_notice("");
  }
}

}  // namespace ns_blacksmith
