// ns_unit::hero::util_awakening: the hero's awakening rules: up to AWAKENING_LV_MAX awakenings,
// each gated by a hero level of 50 x (count + 1) and paid in hero stones from a fixed price
// table; each adds 0.5 to the ATTACK and HP ratio and opens one awakening-ability slot. Works on
// the player's hero; no state.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"

namespace ns_unit::hero {

class util_awakening {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_awakening";
  static constexpr float BUFF_RATIO = 0.5f;

  // The price of the next awakening at this count; null below 0 or at AWAKENING_LV_MAX and above.
  static std::shared_ptr<lib_infinity_number::infinity_number> get_cost(int in_awakening);
  // The hero level the next awakening needs; -1 below 0.
  static int get_need_hero_lv(int in_awakening);
  // Awakens the player's hero once; false (with one notice, or the wallet's shortage popup) when
  // refused, nothing changed.
  bool awakening();
  // Whether the player's hero can awaken now: not at the maximum, at the level needed, and the
  // wallet holds at least the price (exactly the price is enough, as awakening() accepts it).
  static bool is_enable();
  // The "level too low" notice; what the notice answers.
  static bool show_fail_lv(int in_current_lv, int in_need_lv);
  // 0.5 for ATTACK and HP, 0 for every other stat.
  static float get_awakening_buff_ratio(int in_stat_index);
  // The ratio for a count: 0.5 x count for ATTACK and HP, 0 otherwise and for a count of 0 or less.
  static float get_awakening_buff_ratio(int in_stat_index, int in_awakening);
};

}  // namespace ns_unit::hero
