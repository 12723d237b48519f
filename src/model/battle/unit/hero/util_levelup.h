// ns_unit::hero::util_levelup: the rules of the hero stats the player buys with gold: a level's
// price, one level at a time and as many as the gold allows. Prices are big numbers memoised per
// stat and level for the life of the object (the hero manager's); a memoised price is the same
// value the formula gives. A max-buy finds its levels from the closed form of the price sum
// (levels it looked at are memoised on demand, as if walked). Every purchase checks what could
// refuse it before any gold is taken. Works on the player's roster. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "src/model/battle/unit/hero/hero_levelup_data.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data.h"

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
  // The same, one level at a time: each price memoised, added to the total and compared with the
  // gold. What get_cost_max does where the memo holds prices off the row's rule (set_item, or a
  // row that changed); the measure the quick path is held to.
  bool get_cost_max_by_level(hero_enum::levelup_index in_index, std::int64_t& out_lv,
                             ns_reward::reward_data* io_price);

  // The memoised price; null when absent, below level 0 or for NONE. A level a max-buy looked at
  // counts as memoised.
  const number* get_item(hero_enum::levelup_index in_index, std::int64_t in_lv) const;
  // Memoises a price (replacing one); false for a null price, below level 0 or NONE.
  bool set_item(hero_enum::levelup_index in_index, std::int64_t in_lv, const number* in_price);

 private:
  using level_table = data_struct<std::int64_t, std::shared_ptr<number>>;
  // What a stat's memo knows beyond its table: the price rule its prices follow, whether it holds
  // a price off that rule, and the level spans a max-buy looked at (their prices are made when
  // first asked for, by that rule).
  struct memo_rule {
    bool has_rule = false;
    bool foreign = false;
    int cost_base = 0;
    int cost_add = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;  // first and last level, ascending
  };

  // The memoised or newly computed price itself; null as get_cost_gold.
  const number* price_of(const hero_levelup_data* in_data, std::int64_t in_lv);
  level_table* table_of(hero_enum::levelup_index in_index) const;
  memo_rule* rule_of(hero_enum::levelup_index in_index) const;
  // Records the rule a memoised price follows (a second rule makes the memo foreign).
  void note_rule(hero_enum::levelup_index in_index, int in_cost_base, int in_cost_add);
  // Levels in_first..in_last looked at by a max-buy under the stat's rule.
  void note_span(hero_enum::levelup_index in_index, std::int64_t in_first, std::int64_t in_last);

  data_struct<hero_enum::levelup_index, std::shared_ptr<level_table>> items_;
  mutable std::array<memo_rule, static_cast<std::size_t>(hero_enum::levelup_index::END)> rules_;
};

}  // namespace ns_unit::hero
