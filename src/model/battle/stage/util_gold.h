// ns_stage::util_gold: the gold of a stage clear. The curve follows the hero's ATTACK level-up
// price: a clear at (level, chapter, stage) pays the price of the hero level the curve assumes
// there, divided by the clears one level-up should take, times the level's gold multiplier. A
// level's chapter c is priced as chapter c + 9 of the level below. Stateless; owned by stage_mgr.
#pragma once

#include <cstdint>
#include <memory>

#include "src/framework/core/infinity_number.h"

namespace ns_stage {

class util_gold {
 public:
  static constexpr const char* TAG = "ns_stage.util_gold";

  // ch + 9 x (lv - 1); 0 when either is below 1.
  std::int64_t get_proper_chapter(int in_lv, int in_chapter) const;
  // (proper chapter - 1) x 100 + st; -1 for an argument below 1.
  std::int64_t get_proper_hero_lv(int in_lv, int in_chapter, int in_stage) const;
  // clamp(floor(H / 100) + 5, 5, 50), one less at stage 100.
  int get_play_count_for_levelup(std::int64_t in_hero_lv, int in_stage) const;
  // Null for an argument below 1, no stage row, H below 1 or no price at all. Past the last
  // level the ATTACK line prices, the last priced level is paid (an empty reward would stall the
  // clear).
  std::shared_ptr<lib_infinity_number::infinity_number> get_value(int in_lv, int in_chapter, int in_stage) const;
};

}  // namespace ns_stage
