// ns_stage::util_monster: the level of the monsters met at a point of the campaign. Monster
// levels climb by 2 per stage, by 1 between waves 5 and 6, and by 20 x level + 220 per chapter;
// a difficulty level continues from the last wave of chapter 10 of the level below. Stateless;
// owned by stage_mgr.
#pragma once

#include <cstdint>

#include "src/battle/unit/monster_enum.h"

namespace ns_stage {

class util_monster {
 public:
  static constexpr const char* TAG = "ns_stage.util_monster";

  // The monster level at (level, chapter, stage, wave); 0 for any argument below 1.
  static std::int64_t get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave);
  // The wave's share: ceiling(wave / 5); 0 below 1.
  static std::int64_t get_monster_lv_wave(int in_wave);
  // The vorun of a chapter theme (0 STONIA .. 11 MOUNTAIN); VORUN_SLIME outside 0..11.
  static ns_unit::monster::monster_enum::index get_vorun(int in_chapter_index);
};

}  // namespace ns_stage
