/*
 * Prices and sells the player's hero level-ups for gold. Prices are computed on first request and
 * kept in items_, one table per stat; init must create those tables first, since price_of and
 * set_item give nothing without them. A purchase reads the level from the player's roster, prices
 * it, asks whether the roster takes the levels, then pays, adds them and announces the change.
 * Single and bulk buying share these last steps through pay_and_add and after_purchase.
 */
#include "src/battle/unit/hero/util_levelup.h"

#include "src/app/notice/notice_mgr.h"
#include "src/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/battle/unit/hero/hero_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/player/goods_mgr.h"
#include "src/player/user_info_mgr.h"

namespace ns_unit::hero {

namespace {

using levelup_index = hero_enum::levelup_index;
using goods_type = ns_goods::goods_enum::goods_type;

// Levels are read from and bought into MY_TEAM's roster, not the opponent's.
hero_levelup_info_mgr& roster() { return hero_levelup_info_mgr_my::instance(); }

util_levelup::price_ptr make_price(const util_levelup::number* in_amount) {
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS,
                                                  static_cast<int>(goods_type::GOLD), in_amount);
}

// After a purchase: the team-wide buffs, the mission of hero level-ups and the hero screens.
void after_purchase(std::int64_t in_levels) {
  hero_mgr& heroes = hero_mgr::instance();
  heroes.refresh_global_buff(true, true, false);
  // The mission counter is given an int, so a larger gain is held at INT32_MAX instead of
  // wrapping.
  ns_mission::mission::mission_info_mgr::instance().update_value(
      ns_mission::mission::mission_enum::index::LEVELUP_HERO,
      static_cast<int>(std::min<std::int64_t>(in_levels, INT32_MAX)));
  heroes.dispatch_refresh(hero_enum::index::NONE, true);
}

// Pays a price for levels the roster is known to take; a roster that still refuses gets the
// exact price back. False when the wallet refuses or the levels were not added.
bool pay_and_add(levelup_index in_index, std::int64_t in_levels, const ns_reward::reward_data& in_price,
                 const char* in_reason) {
  auto& goods = ns_goods::goods_mgr::instance();
  // Payment comes first, so a refusal by the wallet leaves the roster unchanged.
  if (!goods.sub_goods(&in_price, true, false, in_reason)) return false;
  if (roster().add_item(in_index, in_levels)) return true;
  goods.add_goods(in_price.type(), in_price.index(), in_price.value_infinity(), true, in_reason);
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

}  // namespace

void util_levelup::init() {
  items_.reset();
  // Only these four stats get a table; any other index finds none and therefore has no price.
  for (levelup_index index :
       {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::CRITICAL_PROB, levelup_index::HP}) {
    items_.add(index, std::make_shared<level_table>());
  }
}

util_levelup::level_table* util_levelup::table_of(levelup_index in_index) const {
  const std::shared_ptr<level_table>* table = items_.find(in_index);
  return table ? table->get() : nullptr;
}

// Searches the stored prices without computing one. Null means no price is stored, not that the
// level is free.
const util_levelup::number* util_levelup::get_item(levelup_index in_index, std::int64_t in_lv) const {
  const level_table* table = in_lv < 0 ? nullptr : table_of(in_index);
  const std::shared_ptr<number>* price = table ? table->find(in_lv) : nullptr;
  return price ? price->get() : nullptr;
}

// A price stored here wins over the formula, because price_of looks in the table first.
bool util_levelup::set_item(levelup_index in_index, std::int64_t in_lv, const number* in_price) {
  level_table* table = table_of(in_index);
  if (!in_price || in_lv < 0 || !table) return false;
  return table->add(in_lv, std::make_shared<number>(in_price));
}

const util_levelup::number* util_levelup::price_of(const hero_levelup_data* in_data, std::int64_t in_lv) {
  // This test precedes the table lookup, so a row with either cost below 1 has no price even if
  // set_item stored one.
  if (!in_data || in_lv < 0 || in_data->cost_base() < 1 || in_data->cost_add() < 1) return nullptr;
  if (const number* known = get_item(in_data->index(), in_lv)) return known;
  // Levels 0 and 1 both cost cost_base; each further level adds cost_add. The decimal holds
  // cost_add x (2^63 - 1) exactly.
  const std::int64_t steps = in_lv > 1 ? in_lv - 1 : 0;
  // With cost_base 100 and cost_add 20, level 5 has 4 steps and costs 100 + 20 x 4 = 180.
  auto price = std::make_shared<number>(decimal(in_data->cost_base()) + decimal(in_data->cost_add()) * decimal(steps));
  price->refresh();
  // Taken before the move below empties `price`; the table then owns the number, and callers only
  // borrow it.
  const number* held = price.get();
  level_table* table = table_of(in_data->index());
  if (!table) return nullptr;
  table->add(in_lv, std::move(price));
  return held;
}

util_levelup::price_ptr util_levelup::get_cost_gold(const hero_levelup_data* in_data, std::int64_t in_lv) {
  const number* price = price_of(in_data, in_lv);
  return price ? make_price(price) : nullptr;
}

// in_lv is the level held now, so the price buys the step to in_lv + 1. With a cap of 50, level 49
// still has a price and level 50 has none.
util_levelup::price_ptr util_levelup::get_cost(const hero_levelup_data* in_data, std::int64_t in_lv) {
  if (!in_data || in_lv < 0 || is_lv_max(in_data, in_lv)) return nullptr;
  return get_cost_gold(in_data, in_lv);
}

util_levelup::price_ptr util_levelup::get_cost(levelup_index in_index, std::int64_t in_lv) {
  if (in_index == levelup_index::NONE || in_lv < 0) return nullptr;
  return get_cost(hero_mgr::instance().get_levelup_data(in_index).get(), in_lv);
}

// A cap of 0 or less means no cap, and a null row is never at its maximum.
bool util_levelup::is_lv_max(const hero_levelup_data* in_data, std::int64_t in_lv) {
  return in_data && in_data->max_lv() > 0 && in_lv >= in_data->max_lv();
}

// Asks the roster's own record; a stat without one counts as below its cap.
bool util_levelup::is_lv_max(levelup_index in_index) const {
  const auto info = roster().get_item(in_index);
  return info && info->is_lv_max();
}

std::int64_t util_levelup::get_lv(levelup_index in_index) const { return roster().get_level(in_index); }

bool util_levelup::add_quest(levelup_index in_index) const {
  // Only attack level-ups count towards the quest.
  if (in_index != levelup_index::ATTACK) return false;
  return ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::DEVO_LEVELUP_ATK, 1);
}

// Adds up level prices until gold, the cap or the round limit stops it. With prices 10, 13 and 16
// from level 1 and 25 gold, the totals 10 and 23 pass and 39 fails, so out_lv is 3 and the price
// 23. The outputs are written only on success.
bool util_levelup::get_cost_max(levelup_index in_index, std::int64_t& out_lv, ns_reward::reward_data* io_price) {
  if (in_index == levelup_index::NONE || !io_price) return false;
  const std::shared_ptr<hero_levelup_data> row = hero_mgr::instance().get_levelup_data(in_index);
  if (!row) return false;
  const auto info = roster().get_item(row->index());
  if (!info) return false;
  auto& wallet = ns_user::user_info_mgr::instance();
  std::int64_t lv = info->lv();
  number total;
  number affordable;
  for (int round = 0; round < COST_MAX_ROUNDS; ++round) {
    const number* price = price_of(row.get(), lv);
    if (!price) break;
    total.add(price, true);
    if (!wallet.has_goods(goods_type::GOLD, &total)) break;
    // `total` already includes the level being tried, so `affordable` keeps the last sum the
    // wallet could cover and a refused level is not charged.
    affordable.clone(total);
    if (lv == INT64_MAX) break;
    ++lv;
    if (row->max_lv() >= 1 && lv >= row->max_lv()) break;
  }
  // Success does not mean a level can be bought: if the first price is too high, out_lv is the
  // current level and the price stays at its starting value.
  out_lv = lv;
  io_price->set_value_infinity(&affordable);
  return true;
}

bool util_levelup::do_levelup(levelup_index in_index) {
  if (in_index == levelup_index::NONE) return false;
  const std::int64_t lv = get_lv(in_index);
  if (lv < 0 || is_lv_max(in_index)) return false;
  const price_ptr price = get_cost(in_index, lv);
  if (!price) return false;
  // Asked before paying, so a refusal here costs no gold; the refund in pay_and_add covers a
  // roster that refuses later.
  if (!roster().can_add_item(in_index, 1)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  if (!pay_and_add(in_index, 1, *price, "hero_levelup")) return false;
  add_quest(in_index);
  after_purchase(1);
  return true;
}

bool util_levelup::do_levelup_max(levelup_index in_index) {
  if (in_index == levelup_index::NONE) return false;
  const std::int64_t lv = get_lv(in_index);
  if (lv < 0 || is_lv_max(in_index)) return false;
  const number zero;
  ns_reward::reward_data price(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods_type::GOLD), &zero);
  // Bulk buying pays one summed price and adds all levels in one step, so there is no partly
  // finished purchase.
  std::int64_t next = lv;
  if (!get_cost_max(in_index, next, &price)) return false;
  const std::int64_t gain = next - lv;
  // Zero gain means not even the next level is affordable, and the call ends before any payment.
  if (gain <= 0) return false;
  if (!roster().can_add_item(in_index, gain)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  // The server logs know max-buys under this tag as it stands.
  if (!pay_and_add(in_index, gain, price, "heve_levelup")) return false;
  after_purchase(gain);
  return true;
}

}  // namespace ns_unit::hero
