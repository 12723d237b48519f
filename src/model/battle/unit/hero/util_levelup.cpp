#include "src/model/battle/unit/hero/util_levelup.h"

#include <algorithm>
#include <climits>

#include "src/services/app/notice/notice_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_unit::hero {

namespace {

using levelup_index = hero_enum::levelup_index;
using goods_type = ns_goods::goods_enum::goods_type;

hero_levelup_info_mgr& roster() { return hero_levelup_info_mgr_my::instance(); }

__extension__ typedef unsigned __int128 u128;

// The price at a level: levels 0 and 1 both cost cost_base, each further level adds cost_add.
// With both below 2^31 and levels below 2^63 every price lies below 2^95: the decimal holds it
// exactly (and so does a 128-bit integer, as does the sum of 10,000 of them).
std::shared_ptr<util_levelup::number> price_number(int in_cost_base, int in_cost_add, std::int64_t in_lv) {
  const std::int64_t steps = in_lv > 1 ? in_lv - 1 : 0;
  auto price = std::make_shared<util_levelup::number>(decimal(in_cost_base) + decimal(in_cost_add) * decimal(steps));
  price->refresh();
  return price;
}

// --- The closed form of a max-buy ---
// Prices rise by the same step from one level to the next, so the sum of any run of them, and
// of any floor of them over a power of the base, has a closed form. The number a level-by-level
// walk adds up shows, in each group, the scale its additions gave it: 11 where a carry ever left
// the group or a price brought a nonzero group at that scale (every group of a price below its
// top has scale 11, as normalisation leaves it), 0 otherwise.

constexpr u128 GROUP_BASE = 10000000000ULL;
constexpr int SUM_GROUPS = 4;  // a sum of 10,000 prices below 2^95 lies below B^4

u128 group_power(int in_g) {
  u128 p = 1;
  for (int i = 0; i < in_g; ++i) p *= GROUP_BASE;
  return p;
}

// The sum over i < n of floor((a * i + b) / m), every term of it and the answer within 2^128
// for the sizes used here (n up to 10,000, a below 2^31, b below 2^96, m up to 10^30).
u128 floor_sum(u128 in_n, u128 in_m, u128 in_a, u128 in_b) {
  u128 answer = 0;
  u128 n = in_n, m = in_m, a = in_a, b = in_b;
  while (n != 0) {
    if (a >= m) {
      answer += n * (n - 1) / 2 * (a / m);
      a %= m;
    }
    if (b >= m) {
      answer += n * (b / m);
      b %= m;
    }
    const u128 y = a * n + b;
    if (y < m) break;
    n = y / m;
    b = y % m;
    std::swap(m, a);
  }
  return answer;
}

// The prices of a run of levels from in_first_lv: the first of level 0 apart (it costs what
// level 1 does), the rest base + step * j for j below count.
struct price_run {
  u128 lone = 0;   // the price of level 0 when the run starts there, else 0
  u128 base = 0;   // the first price after it
  u128 step = 0;
  u128 count = 0;  // prices after the lone one

  price_run(int in_cost_base, int in_cost_add, std::int64_t in_first_lv, std::int64_t in_levels) {
    step = static_cast<u128>(in_cost_add);
    std::int64_t first_step = in_first_lv - 1;
    count = static_cast<u128>(in_levels);
    if (in_first_lv == 0 && in_levels > 0) {
      lone = static_cast<u128>(in_cost_base);
      first_step = 0;
      count -= 1;
    }
    base = static_cast<u128>(in_cost_base) + step * static_cast<u128>(first_step);
  }
  u128 sum() const { return lone + count * base + step * (count * (count - 1) / 2); }
  // The sum of floor(price / m).
  u128 floor_total(u128 in_m) const { return lone / in_m + floor_sum(count, in_m, step, base); }
  // Whether a price of in_g groups or more (at least B^(g + 1)) has a nonzero group g.
  bool marks_group(int in_g) const {
    const u128 low = group_power(in_g), high = low * GROUP_BASE;
    if (lone >= high && (lone / low) % GROUP_BASE != 0) return true;
    // The prices from the first one of at least B^(g + 1): the sum of their groups g.
    const u128 first = base >= high ? 0 : (high - base + step - 1) / step;
    if (first >= count) return false;
    const u128 n = count - first, b = base + step * first;
    return floor_sum(n, low, step, b) != GROUP_BASE * floor_sum(n, high, step, b);
  }
};

// A whole number of groups below B at the given scales (absent for zero groups).
void set_groups(util_levelup::number& out_n, u128 in_value, const std::array<int, SUM_GROUPS>& in_scales) {
  out_n.reset();
  for (int g = 0; g < SUM_GROUPS && in_value != 0; ++g) {
    const u128 v = in_value % GROUP_BASE;
    in_value /= GROUP_BASE;
    if (v == 0) continue;
    u128 c = v;
    for (int i = 0; i < in_scales[static_cast<std::size_t>(g)]; ++i) c *= 10;
    out_n.set_value(g, *decimal::from_bits(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c >> 32),
                                           static_cast<std::uint32_t>(c >> 64),
                                           static_cast<std::uint32_t>(in_scales[static_cast<std::size_t>(g)]) << 16));
  }
}

util_levelup::price_ptr make_price(const util_levelup::number* in_amount) {
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS,
                                                  static_cast<int>(goods_type::GOLD), in_amount);
}

// After a purchase: the team-wide buffs, the hub's report of the levels bought (the missions and
// quests count them) and the hero screens.
void after_purchase(levelup_index in_index, std::int64_t in_levels, bool in_is_max) {
  hero_mgr& heroes = hero_mgr::instance();
  heroes.refresh_global_buff(true, true, false);
  game_event_mgr::instance().dispatch_hero_levelup(static_cast<int>(in_index), in_levels, in_is_max);
  heroes.dispatch_refresh(hero_enum::index::NONE, true);
}

// Pays a price for levels the roster is known to take; a roster that still refuses gets the
// exact price back. False when the wallet refuses or the levels were not added.
bool pay_and_add(levelup_index in_index, std::int64_t in_levels, const ns_reward::reward_data& in_price,
                 const char* in_reason) {
  auto& goods = ns_goods::goods_mgr::instance();
  if (!goods.sub_goods(&in_price, true, false, in_reason)) return false;
  if (roster().add_item(in_index, in_levels)) return true;
  goods.add_goods(in_price.type(), in_price.index(), in_price.value_infinity(), true, in_reason);
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

}  // namespace

void util_levelup::init() {
  items_.reset();
  rules_.fill(memo_rule{});
  for (levelup_index index :
       {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::CRITICAL_PROB, levelup_index::HP}) {
    items_.add(index, std::make_shared<level_table>());
  }
}

util_levelup::level_table* util_levelup::table_of(levelup_index in_index) const {
  const std::shared_ptr<level_table>* table = items_.find(in_index);
  return table ? table->get() : nullptr;
}

util_levelup::memo_rule* util_levelup::rule_of(levelup_index in_index) const {
  const int i = static_cast<int>(in_index);
  if (i < 0 || i >= static_cast<int>(rules_.size())) return nullptr;
  return &rules_[static_cast<std::size_t>(i)];
}

void util_levelup::note_rule(levelup_index in_index, int in_cost_base, int in_cost_add) {
  memo_rule* rule = rule_of(in_index);
  if (!rule) return;
  if (!rule->has_rule) {
    rule->has_rule = true;
    rule->cost_base = in_cost_base;
    rule->cost_add = in_cost_add;
  } else if (rule->cost_base != in_cost_base || rule->cost_add != in_cost_add) {
    rule->foreign = true;
  }
}

void util_levelup::note_span(levelup_index in_index, std::int64_t in_first, std::int64_t in_last) {
  memo_rule* rule = rule_of(in_index);
  if (!rule) return;
  auto& spans = rule->spans;
  // Merged with every span it touches or overlaps, so that repeated max-buys keep one span.
  std::int64_t first = in_first, last = in_last;
  auto it = spans.begin();
  while (it != spans.end() && it->second < first - 1) ++it;
  auto end = it;
  while (end != spans.end() && end->first - 1 <= last) {
    first = std::min(first, end->first);
    last = std::max(last, end->second);
    ++end;
  }
  it = spans.erase(it, end);
  spans.insert(it, {first, last});
}

const util_levelup::number* util_levelup::get_item(levelup_index in_index, std::int64_t in_lv) const {
  level_table* table = in_lv < 0 ? nullptr : table_of(in_index);
  if (!table) return nullptr;
  if (const std::shared_ptr<number>* price = table->find(in_lv)) return price->get();
  // A level a max-buy looked at: its price by the rule of the memo, memoised now.
  const memo_rule* rule = rule_of(in_index);
  if (!rule) return nullptr;
  for (const auto& [first, last] : rule->spans) {
    if (in_lv < first) break;
    if (in_lv > last) continue;
    auto price = price_number(rule->cost_base, rule->cost_add, in_lv);
    const number* held = price.get();
    table->add(in_lv, std::move(price));
    return held;
  }
  return nullptr;
}

bool util_levelup::set_item(levelup_index in_index, std::int64_t in_lv, const number* in_price) {
  level_table* table = table_of(in_index);
  if (!in_price || in_lv < 0 || !table) return false;
  if (memo_rule* rule = rule_of(in_index)) rule->foreign = true;
  return table->add(in_lv, std::make_shared<number>(in_price));
}

const util_levelup::number* util_levelup::price_of(const hero_levelup_data* in_data, std::int64_t in_lv) {
  if (!in_data || in_lv < 0 || in_data->cost_base() < 1 || in_data->cost_add() < 1) return nullptr;
  if (const number* known = get_item(in_data->index(), in_lv)) return known;
  level_table* table = table_of(in_data->index());
  if (!table) return nullptr;
  auto price = price_number(in_data->cost_base(), in_data->cost_add(), in_lv);
  const number* held = price.get();
  note_rule(in_data->index(), in_data->cost_base(), in_data->cost_add());
  table->add(in_lv, std::move(price));
  return held;
}

util_levelup::price_ptr util_levelup::get_cost_gold(const hero_levelup_data* in_data, std::int64_t in_lv) {
  const number* price = price_of(in_data, in_lv);
  return price ? make_price(price) : nullptr;
}

util_levelup::price_ptr util_levelup::get_cost(const hero_levelup_data* in_data, std::int64_t in_lv) {
  if (!in_data || in_lv < 0 || is_lv_max(in_data, in_lv)) return nullptr;
  return get_cost_gold(in_data, in_lv);
}

util_levelup::price_ptr util_levelup::get_cost(levelup_index in_index, std::int64_t in_lv) {
  if (in_index == levelup_index::NONE || in_lv < 0) return nullptr;
  return get_cost(hero_mgr::instance().get_levelup_data(in_index).get(), in_lv);
}

bool util_levelup::is_lv_max(const hero_levelup_data* in_data, std::int64_t in_lv) {
  return in_data && in_data->max_lv() > 0 && in_lv >= in_data->max_lv();
}

bool util_levelup::is_lv_max(levelup_index in_index) const {
  const auto info = roster().get_item(in_index);
  return info && info->is_lv_max();
}

std::int64_t util_levelup::get_lv(levelup_index in_index) const { return roster().get_level(in_index); }

bool util_levelup::get_cost_max(levelup_index in_index, std::int64_t& out_lv, ns_reward::reward_data* io_price) {
  if (in_index == levelup_index::NONE || !io_price) return false;
  const std::shared_ptr<hero_levelup_data> row = hero_mgr::instance().get_levelup_data(in_index);
  if (!row) return false;
  const auto info = roster().get_item(row->index());
  if (!info) return false;
  const int cost_base = row->cost_base(), cost_add = row->cost_add();
  const memo_rule* rule = rule_of(row->index());
  if (!rule || rule->foreign || (rule->has_rule && (rule->cost_base != cost_base || rule->cost_add != cost_add))) {
    return get_cost_max_by_level(in_index, out_lv, io_price);
  }
  const std::int64_t lv = info->lv();
  number affordable;
  if (lv < 0 || cost_base < 1 || cost_add < 1) {  // no price at all: not one level
    out_lv = lv;
    io_price->set_value_infinity(&affordable);
    return true;
  }
  // The levels a walk would look at with gold enough: the round limit, the last level there is,
  // the cap (the first level is always looked at).
  std::int64_t levels = COST_MAX_ROUNDS;
  levels = static_cast<std::int64_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(levels),
                                                             static_cast<std::uint64_t>(INT64_MAX - lv) + 1));
  if (row->max_lv() >= 1) levels = std::min(levels, std::max<std::int64_t>(1, row->max_lv() - lv));
  // The gold pays the first k prices for every k up to some count: found by halving, each test
  // the wallet's own comparison on the closed-form sum.
  auto& wallet = ns_user::user_info_mgr::instance();
  const std::array<int, SUM_GROUPS> plain{};
  number total;
  auto pays = [&](std::int64_t in_k) {
    set_groups(total, price_run(cost_base, cost_add, lv, in_k).sum(), plain);
    return wallet.has_goods(goods_type::GOLD, &total);
  };
  std::int64_t low = 0, high = levels;
  while (low < high) {
    const std::int64_t mid = low + (high - low + 1) / 2;
    if (pays(mid)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  const std::int64_t bought = low;
  if (bought > 0) {
    const price_run run(cost_base, cost_add, lv, bought);
    const u128 sum = run.sum();
    std::array<int, SUM_GROUPS> scales{};
    for (int g = 0; g + 1 < SUM_GROUPS; ++g) {
      const u128 above = group_power(g + 1);
      const bool carried = sum / above > run.floor_total(above);
      scales[static_cast<std::size_t>(g)] = carried || run.marks_group(g) ? 11 : 0;
    }
    set_groups(affordable, sum, scales);
  }
  // The levels looked at: the ones bought and the first one refused.
  const std::int64_t looked = std::min(bought, levels - 1);
  note_rule(row->index(), cost_base, cost_add);
  note_span(row->index(), lv, lv + looked);
  if (bought < levels) {
    out_lv = lv + bought;
  } else {
    out_lv = lv + looked == INT64_MAX ? INT64_MAX : lv + levels;
  }
  io_price->set_value_infinity(&affordable);
  return true;
}

bool util_levelup::get_cost_max_by_level(levelup_index in_index, std::int64_t& out_lv,
                                         ns_reward::reward_data* io_price) {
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
    affordable.clone(total);
    if (lv == INT64_MAX) break;
    ++lv;
    if (row->max_lv() >= 1 && lv >= row->max_lv()) break;
  }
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
  if (!roster().can_add_item(in_index, 1)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  if (!pay_and_add(in_index, 1, *price, "hero_levelup")) return false;
  after_purchase(in_index, 1, false);
  return true;
}

bool util_levelup::do_levelup_max(levelup_index in_index) {
  if (in_index == levelup_index::NONE) return false;
  const std::int64_t lv = get_lv(in_index);
  if (lv < 0 || is_lv_max(in_index)) return false;
  const number zero;
  ns_reward::reward_data price(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods_type::GOLD), &zero);
  std::int64_t next = lv;
  if (!get_cost_max(in_index, next, &price)) return false;
  const std::int64_t gain = next - lv;
  if (gain <= 0) return false;
  if (!roster().can_add_item(in_index, gain)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  // The server logs know max-buys under this tag as it stands.
  if (!pay_and_add(in_index, gain, price, "heve_levelup")) return false;
  after_purchase(in_index, gain, true);
  return true;
}

}  // namespace ns_unit::hero
