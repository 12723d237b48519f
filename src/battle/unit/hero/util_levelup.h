// ns_unit::hero::util_levelup: the rules of the hero stats the player buys with gold: a level's
// price, one level at a time and as many as the gold allows. Prices are big numbers memoised per
// stat and level for the life of the object (the hero manager's); a memoised price is the same
// value the formula gives. Every purchase checks what could refuse it before any gold is taken.
// Works on the player's roster. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/battle/unit/hero/hero_levelup_data.h"
#include "src/core/data_struct.h"
#include "src/core/infinity_number.h"
#include "src/player/reward_data.h"

namespace ns_unit::hero {

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_levelup";
  // The most levels one max-buy looks at.
  static constexpr int COST_MAX_ROUNDS = 10000;
  using number = lib_infinity_number::infinity_number;
  using price_ptr = std::shared_ptr<ns_reward::reward_data>;

  // An empty memo for each stat.
  util_levelup() { init(); }
  void init();

  // One level; false when refused (nothing paid).
  bool do_levelup(hero_enum::levelup_index in_index);
  // As many levels as the gold pays; false when not one is affordable or the purchase is refused.
  bool do_levelup_max(hero_enum::levelup_index in_index);
  // The player's level of the stat; 0 when not owned.
  std::int64_t get_lv(hero_enum::levelup_index in_index) const;
  // False when the player does not own the stat.
  bool is_lv_max(hero_enum::levelup_index in_index) const;
  // The row has a cap and the level reached it; false for no row.
  static bool is_lv_max(const hero_levelup_data* in_data, std::int64_t in_lv);
  // The price of the next level while at in_lv (a new GOODS / GOLD record); null without a row,
  // below level 0 or at the cap.
  price_ptr get_cost(hero_enum::levelup_index in_index, std::int64_t in_lv);
  price_ptr get_cost(const hero_levelup_data* in_data, std::int64_t in_lv);
  // The same without the cap test: cost_base + cost_add x (in_lv - 1), cost_base at level 0; null
  // for no row, below level 0 or a row whose cost_base or cost_add is below 1.
  price_ptr get_cost_gold(const hero_levelup_data* in_data, std::int64_t in_lv);
  // The levels the gold pays from the owned level on (at most COST_MAX_ROUNDS, never past the
  // cap): out_lv the level after them, io_price's amount their sum (0 and the current level when
  // none). False for NONE, a null record, no row or a stat not owned.
  bool get_cost_max(hero_enum::levelup_index in_index, std::int64_t& out_lv, ns_reward::reward_data* io_price);
  // ATTACK tells the quest of bought attack levels; false for the other stats.
  bool add_quest(hero_enum::levelup_index in_index) const;

  // The memoised price; null when absent, below level 0 or for NONE.
  const number* get_item(hero_enum::levelup_index in_index, std::int64_t in_lv) const;
  // Memoises a price (replacing one); false for a null price, below level 0 or NONE.
  bool set_item(hero_enum::levelup_index in_index, std::int64_t in_lv, const number* in_price);

 private:
  using level_table = data_struct<std::int64_t, std::shared_ptr<number>>;

  // The memoised or newly computed price itself; null as get_cost_gold.
  const number* price_of(const hero_levelup_data* in_data, std::int64_t in_lv);
  level_table* table_of(hero_enum::levelup_index in_index) const;

  data_struct<hero_enum::levelup_index, std::shared_ptr<level_table>> items_;
};

}  // namespace ns_unit::hero
