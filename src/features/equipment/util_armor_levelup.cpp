/*
 * Prices and performs a single armour level-up; do_levelup relies on get_cost for every check on
 * the item, so a null cost means no level-up.
 */
#include "src/features/equipment/util_armor_levelup.h"

#include "src/framework/core/decimal.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_equipment {

std::shared_ptr<util_armor_levelup::number> util_armor_levelup::get_cost(const equipment_info* in_info) const {
  if (!in_info || in_info->type() != equipment_enum::type::ARMOR || in_info->is_lv_max()) return nullptr;
  const auto armor = local_armor_data::instance().get_data_using_equipment_index(in_info->equipment_index());
  if (!armor || in_info->lv() < 1 || armor->cost_base < 1 || armor->cost_inc < 1) return nullptr;
  // The level used is the current one, before the raise: with cost_inc 30, cost_base 100 and level
  // 5 the step to level 6 costs 30 x 5 + 100 = 250.
  auto cost = std::make_shared<number>(decimal(std::int64_t{armor->cost_inc}));
  cost->multiply(decimal(std::int64_t{in_info->lv()}), true);
  cost->add(decimal(std::int64_t{armor->cost_base}), true);
  return cost;
}

bool util_armor_levelup::do_levelup(equipment_info* in_info) const {
  const std::shared_ptr<number> cost = get_cost(in_info);
  if (!cost) return false;
  // Payment comes before any change to the item, so a refusal leaves the level alone. The save and
  // the refresh follow the raise and therefore see the new level.
  if (!ns_user::user_info_mgr::instance().berserker_stone_sub(cost.get(), true, "armor_levelup")) return false;
  in_info->set_lv(in_info->lv() + 1);
  equipment_info_mgr_my::instance().save(false);
  equipment_mgr& mgr = equipment_mgr::instance();
  mgr.dispatch_refresh(in_info->equipment_index(), true);
  mgr.refresh_global_buff_delay();
  return true;
}

}  // namespace ns_equipment
