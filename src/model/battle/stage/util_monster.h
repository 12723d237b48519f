// ns_stage::util_monster: which monster stands in each wave of the campaign and at which level.
// Each of the twelve chapter themes has its vorun, four bosses and a chief boss (stages 5, 10 ...
// 100) and a monster per normal wave; a table entry that is not a monster of the expected kind
// gives way to the default of that kind. Monster levels climb by 2 per stage, by 1 between waves
// 5 and 6, and by 20 x level + 220 per chapter; a difficulty level continues from the last wave
// of chapter 10 of the level below. Stateless; stage_mgr forwards to it.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/monster_enum.h"

namespace ns_stage {

class util_monster {
 public:
  static constexpr const char* TAG = "ns_stage.util_monster";
  using index = ns_unit::monster::monster_enum::index;
  static constexpr index DEFAULT_NORMAL = index::SKELETON;
  static constexpr index DEFAULT_BOSS = index::BOSS_MAHOM;
  static constexpr index DEFAULT_VORUN = index::VORUN_SLIME;

  // The monster of that wave by its kind (stage_mgr::get_stage_type) and the chapter's theme;
  // NONE for any argument below 1.
  static index get_monster_index(int in_lv, int in_chapter, int in_stage, int in_wave);
  // The theme's vorun; DEFAULT_VORUN outside 0..11.
  static index get_vorun(int in_chapter_index);
  // The theme's chief boss on stages 5, 10 ... 100, else its boss (stage mod 5); DEFAULT_BOSS for
  // a stage below 1 or a theme outside 0..11.
  static index get_boss(int in_chapter_index, int in_stage);
  // The theme's monster of wave (wave mod 10); DEFAULT_NORMAL where the theme has none or for a
  // theme outside 0..11.
  static index get_normal(int in_chapter_index, int in_wave);

  // The monster level at (level, chapter, stage, wave); 0 for any argument below 1.
  static std::int64_t get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave);
  // The wave's share: ceiling(wave / 5); 0 below 1.
  static std::int64_t get_monster_lv_wave(int in_wave);
};

}  // namespace ns_stage
