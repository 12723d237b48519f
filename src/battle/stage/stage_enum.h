// ns_stage::stage_enum: the campaign's fixed sizes: levels (difficulties), chapters of 100 stages,
// stages of 10 waves (the tenth is the boss wave).
#pragma once

namespace ns_stage {

class stage_enum {
 public:
  static constexpr int EXP_DEFAULT = 1;
  static constexpr int MAX_LV = 12;
  static constexpr int BASE_CHAPTER_COUNT = 12;
  static constexpr int NEXT_LV_ENABLE_CHAPTER = 13;
  static constexpr int NEXT_LV_BASE_PREV_CHAPTER = 10;
  static constexpr int MAX_WAVE = 10;
  static constexpr int BOSS_BATTLE_FAIL_COOLTIME = 10;
  static constexpr int MAX_STAGE = 100;
};

}  // namespace ns_stage
